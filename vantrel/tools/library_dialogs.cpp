#include "tools/library_dialogs.h"

namespace {

// A starting folder the dialog cannot take with a file name after it is
// left out: the dialog then starts where the system chooses.
constexpr size_t kRoomForName = 13;

FileDialogOptions Dialog(const char* title, const std::string& folder) {
    FileDialogOptions options;
    options.title = title;
    if (folder.size() + kRoomForName < MAX_PATH) options.initialFolder = folder;
    options.flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    return options;
}

} // namespace

FileDialogOptions DesignDialog(const char* title, const std::string& folder) {
    FileDialogOptions options = Dialog(title, folder);
    options.filters = {{"Plexor Design (*.DDF)", "*.DDF"}, {"All Files (*.*)", "*.*"}};
    return options;
}

FileDialogOptions LibraryDialog(const char* title, const std::string& folder) {
    FileDialogOptions options = Dialog(title, folder);
    options.filters = {{"Plexor Library (*.l55)", "*.l55"}, {"All Files (*.*)", "*.*"}};
    return options;
}

#include "tools/library_dialogs.h"

#include "common/path_limits.h"

namespace {

// A starting folder the dialog cannot take is left out: the dialog then
// starts where the system chooses.
FileDialogOptions Dialog(const char* title, const std::string& folder) {
    FileDialogOptions options;
    options.title = title;
    options.initialFolder = UsableDialogStart(folder).folder;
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

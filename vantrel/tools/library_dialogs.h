#pragma once
// The file dialogs of the library commands.

#include <string>

#include "framework/file_dialog.h"

// Board designs: "Plexor Design (*.DDF)" and all files.
FileDialogOptions DesignDialog(const char* title, const std::string& folder);
// Board libraries: "Plexor Library (*.l55)" and all files.
FileDialogOptions LibraryDialog(const char* title, const std::string& folder);

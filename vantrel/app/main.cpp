// The shell's program entry: the one application object runs the shell.

#include "app/shell_app.h"

namespace {
CShellApp theShellApp;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return theShellApp.Run(instance);
}

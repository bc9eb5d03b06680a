/*
 * Looks for a top-level window by class, whatever its title.
 */
#include "projects/editor_running.h"

#include <windows.h>

bool IsEditorRunning(const char* windowClass) {
    return FindWindowA(windowClass, nullptr) != nullptr;
}

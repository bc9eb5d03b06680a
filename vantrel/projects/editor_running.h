#pragma once
// Whether one of the suite's editors runs.

// True while a top-level window of the class exists on the desktop.
bool IsEditorRunning(const char* windowClass);

#pragma once
// Compiling board designs into a board library with the suite's library
// compiler.

#include <string>

class ShellWindow;
struct SuiteSettings;

// Tools, Library, Compile: the user picks the designs and the library; the
// compiler runs hidden in the suite's program folder and the shell waits.
void OnLibraryCompile(ShellWindow& window, const SuiteSettings& settings);

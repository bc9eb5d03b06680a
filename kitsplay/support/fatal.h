#pragma once
// The program's fatal exit, called by the support library when the console
// cannot be written (code -321) or memory runs out (code -258). Defined by the
// program; it ends the run with exit status 255 whatever the code.
[[noreturn]] void FatalExit(int code);

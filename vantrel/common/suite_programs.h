#pragma once
// What the shell expects of the suite's programs, which lie outside the
// shell: their file names in the suite's program folder, the window classes
// by which the shell sees them running, and the command-line pieces and
// results it relies on.

#include <cstdint>

struct SuiteProgram {
    const char* fileName;
    // Class of the top-level window that exists while the program runs;
    // nullptr when the shell relies on none.
    const char* windowClass;
};

// Started with its path alone or followed by a space and the schematic
// design's path in double quotes.
inline constexpr SuiteProgram kSchematicEditor{"Qlwin32.exe", "qlwin32"};
// The same command-line form with the board design.
inline constexpr SuiteProgram kBoardEditor{"pxwin.exe", "PXWIN32"};
// Started without arguments.
inline constexpr SuiteProgram kLibraryManager{"QlShelf.exe", nullptr};

// Started hidden in the program folder by its short path, followed by these
// options, the designs' short paths joined by "+", a space and the library's
// short path; the shell waits for it without a time limit.
inline constexpr SuiteProgram kLibraryCompiler{"shapepak.exe", nullptr};
inline constexpr char kLibraryCompilerOptions[] = "/n /b ";
inline constexpr char kLibraryCompilerJoin[] = "+";

// The batch file is opened hidden through the system shell with the
// library's short path; it needs the lister beside it and writes the listing
// into the program folder.
inline constexpr char kLibraryListerBatch[] = "shprpt.bat";
inline constexpr SuiteProgram kLibraryLister{"shaperpt.exe", nullptr};
inline constexpr char kLibraryListing[] = "lib.txt";
inline constexpr uint32_t kListingWaitMilliseconds = 15000;

// The system's text editor, followed directly by the listing's full path.
inline constexpr char kTextEditorCommand[] = "notepad.exe ";

// The Design Manager log is written by other programs of the suite, which
// keep it closed between writes: lines of five comma-separated fields, the
// event code in the third and a design path in the fifth (counted from 1).
inline constexpr int kDesignLogFields = 5;
inline constexpr int kDesignLogEventField = 3;
inline constexpr int kDesignLogPathField = 5;

// The update page opens in the user's web browser through the system shell.
inline constexpr char kBrowserVerb[] = "open";

// Support mail goes through the user's mail client by Simple MAPI, loaded
// when it is needed.
inline constexpr char kMailLibrary[] = "MAPI32.DLL";
inline constexpr char kMailSendFunction[] = "MAPISendMail";

#pragma once
// The course every run takes, board or schematic: open the library, take the
// output's files, read the parts and gather their definitions, settle the
// page, write the head, the definitions behind it, the placements and the
// end, put the output in place. What differs between the runs is handed in:
// their message texts and their steps.

#include <cstdio>

#include "model/part_table.h"
#include "model/part_texts.h"
#include "support/library_reader.h"

// Each text takes one path for its %s.
struct RunTexts {
    const char* opening;            // before the library is opened
    const char* cannot_open;        // the library cannot be opened
    const char* creating;           // before the output's files are taken
    const char* temp_extension;     // of the temporary part file, with its dot
    const char* stand_in_extension; // of the output written under another name
    const char* cannot_write;       // the temporary file or the output not stored
};

class RunSteps {
  public:
    virtual ~RunSteps() = default;

    // Opens what the run reads besides the library. False after its message.
    virtual bool OpenSources(const char* library_path);
    // Loads the library's directory into parts and adds the definition of
    // every whole part to definitions, then reports the count. False after
    // its message.
    virtual bool ReadParts(LibraryReader& library, PartTable& parts, PartTexts& definitions) = 0;
    // True once ReadParts has left out a part cut short by the end of the file.
    virtual bool LeftPartsOut() const = 0;
    // Chooses the page once every part is measured.
    virtual void SettlePage(const PartTable& parts) = 0;
    // What comes before the definitions.
    virtual void WriteHead(std::FILE* output) = 0;
    // What comes after them: the placements, when asked for, and the end.
    virtual void WriteTail(const PartTable& parts, std::FILE* output) = 0;
};

// Runs the steps from library_path into output_path. Returns 0 on success;
// 2 when the output is complete but holds only the whole parts, some having
// been left out; 1 after the message of the failure, when an earlier output
// is unchanged.
int RunDecompile(const char* library_path, const char* output_path, PartTable& parts,
                 const RunTexts& texts, RunSteps& steps);

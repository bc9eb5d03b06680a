#pragma once
// The files a run writes beside its design. The temporary part file is held
// locked for the whole run, so that a second run on the same design is
// refused instead of mixing its parts in. The design is written under a
// stand-in name and put in place only once it is complete; whichever way the
// run ends before that, both stand-ins are removed and an earlier design
// keeps its bytes. Nothing is ever written to the library.

#include <cstdio>
#include <memory>
#include <string>

class RunFiles {
  public:
    RunFiles() = default;
    // A run that did not commit discards its files.
    ~RunFiles();
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;

    // Checks that neither the design, the temporary file nor the stand-in is
    // the open library, whatever name reached it, and that an earlier design
    // may be replaced; then takes and empties the temporary file and makes
    // the stand-in. For a design that is a symbolic link, both lie beside the
    // file it points to. False after "Cannot create <path>." naming the file
    // that cannot be created (the design when its folder takes no new file),
    // and the reason on standard error.
    bool Start(std::FILE* library, const char* design_path, const char* temp_path,
               const char* stand_in_path);

    std::FILE* temp() const { return temp_; }
    std::FILE* design() const { return design_; }

    // Closes the design and puts it in place of the earlier one, then removes
    // the temporary file. False when the design could not be stored whole;
    // nothing is replaced then.
    bool Commit();

  private:
    // The platform's part of Start: null when ready, else the refused path,
    // and why in reason.
    const char* Refusal(std::FILE* library, const char* design_path, const char* temp_path,
                        const char* stand_in_path, std::string& reason);
    // stream, just opened on a file of the run, writing through buffer,
    // which it makes; the end of the program for a stream that could not be
    // had.
    std::FILE* Buffered(std::FILE* stream, std::unique_ptr<char[]>& buffer);
    // Closes the design; false when anything written to it was not stored.
    bool CloseDesign();
    void Discard();

    std::FILE* temp_ = nullptr;
    std::FILE* design_ = nullptr;
    // Declared after the streams, so that they go only once the streams are
    // closed.
    std::unique_ptr<char[]> temp_buffer_, design_buffer_;
};

// For the ways out that bypass the run (an interrupt, the fatal exit): removes
// the temporary files of the run in progress. Safe in a signal handler.
void DiscardRunFiles();

// For an interrupt: false once the run has begun to put its design in place,
// when it only has to end; otherwise as DiscardRunFiles, and true.
bool DiscardRunFilesOnInterrupt();

#pragma once
// Keeping the shell's current folder for the length of a command that works
// in another folder.

#include <string>

class KeptCurrentFolder {
  public:
    // Remembers the current folder (up to 260 characters). A command makes
    // one before its file dialogs, which move the current folder to where
    // the user chose a file.
    KeptCurrentFolder();
    // Every way out of the command restores the remembered folder.
    ~KeptCurrentFolder() { Restore(); }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

    // Makes `folder` the current folder until Restore; false, changing
    // nothing, when the system refuses (a missing folder, a path too long).
    [[nodiscard]] bool MoveTo(const std::string& folder);
    // Restores the remembered folder now; later calls do nothing.
    void Restore();

  private:
    std::string remembered_;
    bool restored_ = false;
};

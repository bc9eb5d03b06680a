#pragma once
// A fresh folder under the system's temporary folder, removed with the
// object, and whole-file helpers for the tests.

#include <filesystem>
#include <string>

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::string& path); // empty when missing
void WriteBytes(const std::string& path, const std::string& bytes);
std::string GoldenPage(const std::string& relative); // under tests/kitsplay

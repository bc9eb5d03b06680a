#pragma once
// A file read or written in the platform's text mode: on reading CR LF ends a
// line (a lone CR stays in the line), on writing every LF becomes CR LF.

#include <cstdio>
#include <string>

class CTextFile {
  public:
    enum class Mode { Read, Write };

    CTextFile() = default;
    ~CTextFile() { Close(); }
    CTextFile(const CTextFile&) = delete;
    CTextFile& operator=(const CTextFile&) = delete;

    bool Open(const std::string& path, Mode mode);
    bool IsOpen() const { return file_ != nullptr; }
    // The next line without its line end; false at the end of the file.
    bool ReadLine(std::string& line);
    bool WriteString(const std::string& text);
    // False when the file could not be written completely.
    bool Close();

  private:
    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

#pragma once
// Writing a whole text to an open file.

#include <cstdio>
#include <string>
#include <string_view>

// True when every byte of text was written.
bool WriteText(std::FILE* file, std::string_view text);

// Many short records appended to one text and written to the file 16 KB at
// a time, so that each costs neither a write nor an allocation of its own.
// A failed write shows in the file's error.
class GatheredText {
  public:
    explicit GatheredText(std::FILE* file);

    // What the records are appended to.
    std::string& text() { return text_; }
    // After each record: writes the text once 16 KB have gathered.
    void WriteWhenFull() {
        if (text_.size() >= kWriteSize) Flush();
    }
    // Writes what is left.
    void Flush();

  private:
    static constexpr size_t kWriteSize = 1 << 14;

    std::FILE* file_;
    std::string text_;
};

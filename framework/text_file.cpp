/*
 * Wraps one C stream at a time; Open closes an earlier one first. A failed write stays recorded in
 * failed_ until the next Open, so that Close can report on the file as a whole.
 */
#include "framework/text_file.h"

bool CTextFile::Open(const std::string& path, Mode mode) {
    Close();
    failed_ = false;
    file_ = std::fopen(path.c_str(), mode == Mode::Read ? "rt" : "wt");
    return file_ != nullptr;
}

bool CTextFile::ReadLine(std::string& line) {
    line.clear();
    if (file_ == nullptr) return false;
    int c = std::fgetc(file_);
    // Only an immediate end means no line: an empty line, or a last one without a line end, still
    // gives true.
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        c = std::fgetc(file_);
    }
    return true;
}

bool CTextFile::WriteString(const std::string& text) {
    if (file_ == nullptr) return false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
    return !failed_;
}

bool CTextFile::Close() {
    if (file_ == nullptr) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

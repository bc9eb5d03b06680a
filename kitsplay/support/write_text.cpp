#include "support/write_text.h"

bool WriteText(std::FILE* file, std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

GatheredText::GatheredText(std::FILE* file) : file_(file) {
    // Room for the last record that takes the text past the write size.
    text_.reserve(kWriteSize + 1024);
}

void GatheredText::Flush() {
    WriteText(file_, text_);
    text_.clear();
}

#include "model/part_texts.h"

#include <algorithm>

#include "model/part_table.h"
#include "support/file_copy.h"

PartTexts::PartTexts(LibraryReader& library, std::FILE* temp, size_t memory_bound)
    : library_(library), temp_(temp), memory_bound_(memory_bound),
      library_version_(VersionOfStream(library.file())) {
    // Taken once, so that neither list is copied as it grows: a part's
    // definition is at most three stretches (a text, a stretch of the
    // library, a text), and pages that are never touched cost nothing.
    memory_.reserve(memory_bound_);
    stretches_.reserve(3 * size_t{kPartSlots});
}

void PartTexts::Note(Source source, uint64_t position, uint64_t length) {
    if (length == 0) return;
    if (!stretches_.empty()) {
        Stretch& last = stretches_.back();
        if (last.source == source && last.position + last.length == position) {
            last.length += length;
            return;
        }
    }
    stretches_.push_back({source, position, length});
}

bool PartTexts::Spill() {
    if (memory_.empty()) return true;
    if (std::fwrite(memory_.data(), 1, memory_.size(), temp_) != memory_.size()) {
        temp_failed_ = true;
        return false;
    }
    // The memory's stretches are the last ones that lie in memory, all of
    // them, in the order of their bytes.
    for (Stretch& stretch : stretches_)
        if (stretch.source == Source::kMemory) {
            stretch.source = Source::kTemp;
            stretch.position += temp_size_;
        }
    temp_size_ += memory_.size();
    memory_.clear();
    return true;
}

bool PartTexts::Add(std::string_view text) {
    if (temp_failed_) return false;
    if (memory_.size() + text.size() > memory_bound_) {
        if (!Spill()) return false;
        // A text as large as the memory goes straight on.
        if (text.size() > memory_bound_) {
            if (std::fwrite(text.data(), 1, text.size(), temp_) != text.size()) {
                temp_failed_ = true;
                return false;
            }
            Note(Source::kTemp, temp_size_, text.size());
            temp_size_ += text.size();
            return true;
        }
    }
    Note(Source::kMemory, memory_.size(), text.size());
    memory_.insert(memory_.end(), text.begin(), text.end());
    return true;
}

void PartTexts::AddFromLibrary(uint32_t position, uint32_t length) {
    Note(Source::kLibrary, position, length);
}

void PartTexts::AddRemade(PartRemaker& remaker, uint32_t part) {
    remaker_ = &remaker;
    Note(Source::kRemade, part, 1);
}

bool PartTexts::Finish() {
    if (temp_failed_) return false;
    return temp_size_ == 0 || (std::fflush(temp_) == 0 && !std::ferror(temp_));
}

bool PartTexts::CopyFromLibrary(const Stretch& stretch, std::FILE* output) {
    if (!library_.Seek(static_cast<uint32_t>(stretch.position))) return false;
    uint64_t left = stretch.length;
    const unsigned char* bytes;
    while (left > 0) {
        const size_t ahead = library_.Ahead(bytes);
        if (ahead == 0) return false;
        const size_t take = static_cast<size_t>(std::min<uint64_t>(ahead, left));
        // A failed write shows in the output's error, found by the caller.
        std::fwrite(bytes, 1, take, output);
        library_.Skip(take);
        left -= take;
    }
    return true;
}

PartTextsWritten PartTexts::Remake(const Stretch& stretch, std::FILE* output) {
    for (uint64_t part = stretch.position; part < stretch.position + stretch.length; ++part) {
        const PartTextsWritten written = remaker_->Remake(static_cast<uint32_t>(part), output);
        if (written != PartTextsWritten::kWritten) return written;
    }
    return PartTextsWritten::kWritten;
}

bool PartTexts::LibraryChanged() const {
    return !SameVersion(library_version_, VersionOfStream(library_.file()));
}

PartTextsWritten PartTexts::WriteTo(std::FILE* output) {
    // The temporary file holds its stretches one after the other, in order,
    // so it is read once from its start.
    if (temp_size_ > 0 && std::fseek(temp_, 0, SEEK_SET) != 0) return PartTextsWritten::kTempUnread;
    bool from_library = false;
    for (const Stretch& stretch : stretches_) {
        switch (stretch.source) {
        case Source::kMemory:
            std::fwrite(memory_.data() + stretch.position, 1, stretch.length, output);
            break;
        case Source::kTemp:
            switch (CopyBytes(temp_, output, stretch.length)) {
            case CopyResult::kCopied:
                break;
            case CopyResult::kReadFailed:
                return PartTextsWritten::kTempUnread;
            case CopyResult::kWriteFailed:
                return PartTextsWritten::kOutputFailed;
            }
            break;
        case Source::kLibrary:
            if (!CopyFromLibrary(stretch, output))
                return LibraryChanged() ? PartTextsWritten::kLibraryChanged
                                        : PartTextsWritten::kLibraryUnread;
            from_library = true;
            break;
        case Source::kRemade:
            if (const PartTextsWritten written = Remake(stretch, output);
                written != PartTextsWritten::kWritten)
                return written;
            from_library = true;
            break;
        }
        if (std::ferror(output)) return PartTextsWritten::kOutputFailed;
    }
    if (from_library && LibraryChanged()) return PartTextsWritten::kLibraryChanged;
    return PartTextsWritten::kWritten;
}

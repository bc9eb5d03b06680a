#include "common/win32_file.h"

#include <algorithm>

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    return *this;
}

bool FileHandle::Close() {
    if (!IsOpen()) return true;
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
}

FileHandle OpenFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    return FileHandle(CreateFileA(path.c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool ReadChunk(HANDLE file, char* buffer, DWORD size, DWORD& got) {
    return ReadFile(file, buffer, size, &got, nullptr) != 0;
}

bool ReadWholeFile(HANDLE file, std::string& bytes, ReadChunkFunction read) {
    bytes.clear();
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!read(file, buffer, sizeof buffer, got)) {
            bytes.clear();
            return false;
        }
        if (got == 0) return true;
        bytes.append(buffer, got);
    }
}

bool WriteAllBytes(HANDLE file, const std::string& bytes) {
    std::string::size_type done = 0;
    while (done < bytes.size()) {
        DWORD wrote = 0;
        const auto chunk =
            static_cast<DWORD>(std::min<std::string::size_type>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) || wrote == 0) {
            return false;
        }
        done += wrote;
    }
    return true;
}

bool WriteWholeFile(HANDLE file, const std::string& bytes, WriteAllFunction writeAll) {
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && writeAll(file, bytes) &&
           SetEndOfFile(file) && FlushFileBuffers(file);
}

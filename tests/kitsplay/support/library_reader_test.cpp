/*
 * Checks LibraryReader, which reads a C stream in blocks and can seek, against what the stream or
 * the known bytes give. Line pieces are compared with those of fgets, then lines and single bytes
 * are read after seeks back, ahead and past the end. Several inputs are sized from kBlockSize so
 * that reads cross or meet the edge of a block. With glibc, a stream that counts its reads shows
 * that going back near the end needs nothing more from the system.
 */
#include "support/library_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/bytes_file.h"

namespace {

// What fgets gives for the same bytes and the same piece size, piece by
// piece to the end of the file.
std::vector<std::string> PiecesOfTheStream(const std::string& bytes, size_t size) {
    BytesFile file(bytes);
    std::vector<std::string> pieces;
    std::vector<char> piece(size);
    for (;;) {
        // fgets does not tell how much it read, and the bytes may hold NULs of their own. With the
        // rest filled with line feeds, the last NUL is the terminator: for "\0\n" and size 5 the
        // buffer is NUL, LF, NUL, LF, LF, and the search from the back stops at 2, the piece's
        // length.
        std::fill(piece.begin(), piece.end(), '\n');
        if (!std::fgets(piece.data(), static_cast<int>(size), file.get())) return pieces;
        size_t end = size - 1; // the last NUL is the one fgets put there
        while (piece[end] != '\0')
            --end;
        pieces.emplace_back(piece.data(), end);
    }
}

TEST(LibraryReader, ReadsLinesAsTheStreamDoes) {
    const size_t block = LibraryReader::kBlockSize;
    struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short lines", "a\r\nbb\r\n\r\nccc"},
        {"lines longer than a piece", std::string(200, 'x') + "\n" + std::string(79, 'y') + "\n"},
        {"NUL bytes inside", std::string("ab\0cd\n\0\0\n", 9)},
        {"a line across the end of a block", std::string(block - 5, 'z') + "\n0123456789\n"},
        {"a line feed as the block's last byte", std::string(block - 1, 'z') + "\nnext\n"},
        {"no line end at all", std::string(2 * block + 7, 'q')},
        {"an empty file", ""},
    };
    for (const auto& c : cases) {
        BytesFile file(c.bytes);
        LibraryReader reader(file.get());
        ASSERT_TRUE(reader.Seek(0));
        std::vector<std::string> pieces;
        size_t position = 0;
        // An empty piece means the end of the file; an empty line still brings its line end and is
        // not empty.
        for (std::string_view piece; !(piece = reader.NextPiece(79)).empty();) {
            pieces.emplace_back(piece);
            position += piece.size();
            // Position counts the bytes handed out, not those already read ahead into the block.
            EXPECT_EQ(reader.Position(), position) << c.what;
        }
        EXPECT_EQ(position, c.bytes.size()) << c.what;
        // 79 matches 80 here, because fgets keeps one byte of its size for the NUL. The 200 x's
        // and their line feed come as pieces of 79, 79 and 43 bytes.
        EXPECT_EQ(pieces, PiecesOfTheStream(c.bytes, 80)) << c.what;
    }
}

TEST(LibraryReader, LinesAndBytesAfterSeeksBackAndAhead) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "line " + std::to_string(i) + "\n";
    BytesFile file(bytes);
    LibraryReader reader(file.get());
    for (const uint32_t position : {0u, 7u, 3u, 100000u, 99990u, 5u, 130000u, 65535u, 65536u}) {
        ASSERT_TRUE(reader.Seek(position));
        const size_t line_end = bytes.find('\n', position);
        EXPECT_EQ(reader.NextPiece(79), bytes.substr(position, line_end + 1 - position))
            << position;
        // Get must go on where the piece ended, at the first byte of the next line.
        EXPECT_EQ(reader.Get(), static_cast<unsigned char>(bytes[line_end + 1])) << position;
    }
    // Seeking to the very end succeeds; only the reads after it find nothing.
    ASSERT_TRUE(reader.Seek(static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(reader.Get(), EOF);
    EXPECT_EQ(reader.NextPiece(79), "");
    // 0x80000000 is one more than the largest signed 32-bit offset, and the seek is refused.
    EXPECT_FALSE(reader.Seek(0x80000000u));
}

TEST(LibraryReader, SeeksBackFromTheEndOfTheFile) {
    const size_t block = LibraryReader::kBlockSize;
    std::string bytes;
    for (size_t i = 0; i < 2 * block + 100; ++i)
        bytes += static_cast<char>('a' + i % 23);
    // The size is two blocks and 100 bytes, so counted in whole blocks size - 100 is the first
    // byte of the last one and size - 101 the last byte before it.
    const uint32_t size = static_cast<uint32_t>(bytes.size());
    BytesFile file(bytes);
    LibraryReader reader(file.get());
    EXPECT_FALSE(reader.AtEnd());
    size_t count = 0;
    while (reader.Get() != EOF)
        ++count;
    EXPECT_EQ(count, bytes.size());
    EXPECT_TRUE(reader.AtEnd());
    // Into the last block, before it, at the end, past the end and back.
    for (const uint32_t position :
         {size - 50, size - 100, size - 101, 7u, size - 1, size, size + 10, size - 2}) {
        ASSERT_TRUE(reader.Seek(position));
        std::string rest;
        for (int c = reader.Get(); c != EOF; c = reader.Get())
            rest += static_cast<char>(c);
        // The seeks to size and size + 10 succeed as well, but leave nothing to read.
        EXPECT_EQ(rest, position < size ? bytes.substr(position) : "") << position;
        EXPECT_TRUE(reader.AtEnd()) << position;
    }
}

#ifdef __GLIBC__
// A stream that counts the reads it is asked for.
struct CountedSource {
    std::string bytes;
    size_t at = 0;
    int reads = 0;

    static ssize_t Read(void* cookie, char* out, size_t size) {
        auto& source = *static_cast<CountedSource*>(cookie);
        ++source.reads;
        // A seek may have put at past the end; the inner min then makes the difference 0, where a
        // plain subtraction would wrap round to a huge count.
        const size_t n =
            std::min(size, source.bytes.size() - std::min(source.at, source.bytes.size()));
        std::memcpy(out, source.bytes.data() + source.at, n);
        source.at += n;
        return static_cast<ssize_t>(n);
    }
    // Follows the contract of fopencookie: the new position goes back through offset, 0 means
    // success and -1 a position before the start.
    static int Seek(void* cookie, off64_t* offset, int whence) {
        auto& source = *static_cast<CountedSource*>(cookie);
        const off64_t base = whence == SEEK_SET   ? 0
                             : whence == SEEK_CUR ? static_cast<off64_t>(source.at)
                                                  : static_cast<off64_t>(source.bytes.size());
        if (base + *offset < 0) return -1;
        source.at = static_cast<size_t>(base + *offset);
        *offset = static_cast<off64_t>(source.at);
        return 0;
    }
};

TEST(LibraryReader, AtTheEndReadsNoMoreFromTheSystem) {
    // The texts of a record near the end are read up to the end again and again.
    CountedSource source{std::string(1000, 'x'), 0, 0};
    std::FILE* stream =
        fopencookie(&source, "rb", {CountedSource::Read, nullptr, CountedSource::Seek, nullptr});
    ASSERT_NE(stream, nullptr);
    {
        // The inner scope ends the reader before its stream is closed.
        LibraryReader reader(stream);
        while (reader.Get() != EOF) {
        }
        // The reads of the first full pass are the baseline. Each round then takes the 10 bytes
        // from 990 to 1000 and meets the end again, and the count must not grow in 100 rounds.
        const int reads = source.reads;
        for (int round = 0; round < 100; ++round) {
            ASSERT_TRUE(reader.Seek(990));
            int count = 0;
            while (reader.Get() != EOF)
                ++count;
            EXPECT_EQ(count, 10);
        }
        EXPECT_EQ(source.reads, reads);
    }
    std::fclose(stream);
}
#endif

} // namespace

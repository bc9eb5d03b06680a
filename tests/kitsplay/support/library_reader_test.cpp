#include "support/library_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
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
        std::vector<std::string> pieces;
        char piece[80];
        while (size_t length = reader.ReadLine(piece, sizeof(piece))) {
            EXPECT_EQ(piece[length], '\0') << c.what;
            pieces.emplace_back(piece, length);
        }
        EXPECT_EQ(pieces, PiecesOfTheStream(c.bytes, sizeof(piece))) << c.what;
    }
}

TEST(LibraryReader, LinesAndBytesAfterSeeksBackAndAhead) {
    std::string bytes;
    for (int i = 0; i < 20000; ++i)
        bytes += "line " + std::to_string(i) + "\n";
    BytesFile file(bytes);
    LibraryReader reader(file.get());
    char piece[80];
    for (const uint32_t position : {0u, 7u, 3u, 100000u, 99990u, 5u, 130000u, 65535u, 65536u}) {
        ASSERT_TRUE(reader.Seek(position));
        const size_t line_end = bytes.find('\n', position);
        EXPECT_EQ(std::string(piece, reader.ReadLine(piece, sizeof(piece))),
                  bytes.substr(position, line_end + 1 - position))
            << position;
        EXPECT_EQ(reader.Get(), static_cast<unsigned char>(bytes[line_end + 1])) << position;
    }
    ASSERT_TRUE(reader.Seek(static_cast<uint32_t>(bytes.size())));
    EXPECT_EQ(reader.Get(), EOF);
    EXPECT_EQ(reader.ReadLine(piece, sizeof(piece)), 0u);
    EXPECT_FALSE(reader.Seek(0x80000000u));
}

} // namespace

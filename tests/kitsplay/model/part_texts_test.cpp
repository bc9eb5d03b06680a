#include "model/part_texts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/bytes_file.h"
#include "support/open_file.h"

namespace {

// A library, an empty temporary file and an output, each in the library's
// folder, and the definitions gathered over them.
class Definitions {
  public:
    explicit Definitions(const std::string& library, size_t memory_bound = 64)
        : library_(library, "LIB.LIB"), reader_(library_.get()) {
        EXPECT_TRUE(temp_.Open(library_.folder().File("LIB.D$$").c_str(), "w+b"));
        EXPECT_TRUE(output_.Open(library_.folder().File("LIB.ddf").c_str(), "wb"));
        texts_ = std::make_unique<PartTexts>(reader_, temp_.get(), memory_bound);
    }

    PartTexts& texts() { return *texts_; }
    PartTextsWritten Write() {
        const PartTextsWritten written = texts_->WriteTo(output_.get());
        EXPECT_TRUE(output_.Close());
        return written;
    }
    std::string Output() const { return library_.folder().Read("LIB.ddf"); }
    std::string Temp() const { return library_.folder().Read("LIB.D$$"); }
    std::string LibraryPath() const { return library_.path(); }

  private:
    BytesFile library_;
    LibraryReader reader_;
    OpenFile temp_, output_;
    std::unique_ptr<PartTexts> texts_;
};

TEST(PartTexts, TextsAndLibraryStretchesInTheOrderAdded) {
    const std::string library = "0123456789abcdefghij";
    Definitions definitions(library);
    PartTexts& texts = definitions.texts();
    EXPECT_TRUE(texts.Add("*SA\r\n"));
    texts.AddFromLibrary(3, 4);
    EXPECT_TRUE(texts.Add(";\r\n"));
    EXPECT_TRUE(texts.Add("*SB\r\n"));
    texts.AddFromLibrary(7, 13); // follows the first stretch on in the library
    texts.AddFromLibrary(0, 2);  // goes back
    texts.AddFromLibrary(5, 0);
    EXPECT_TRUE(texts.Add(""));
    EXPECT_TRUE(texts.Finish());
    EXPECT_EQ(definitions.Write(), PartTextsWritten::kWritten);
    EXPECT_EQ(definitions.Output(), "*SA\r\n3456;\r\n*SB\r\n789abcdefghij01");
    EXPECT_EQ(definitions.Temp(), "") << "nothing over the bound, nothing in the file";
}

TEST(PartTexts, TextsBeyondTheBoundGoToTheTemporaryFileInOrder) {
    // A 64-byte bound: small texts fill the memory and move out together, a
    // text larger than the bound goes out by itself, library stretches in
    // between stay stretches.
    const std::string library(100000, 'L');
    Definitions definitions(library, 64);
    PartTexts& texts = definitions.texts();
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        const std::string text = "text " + std::to_string(i) + "\r\n";
        EXPECT_TRUE(texts.Add(text));
        expected += text;
        if (i % 7 == 3) {
            texts.AddFromLibrary(static_cast<uint32_t>(i * 1000), 5);
            expected += "LLLLL";
        }
        if (i == 20) {
            const std::string large(300, 'x');
            EXPECT_TRUE(texts.Add(large));
            expected += large;
        }
    }
    EXPECT_TRUE(texts.Finish());
    EXPECT_GT(definitions.Temp().size(), 300u);
    EXPECT_EQ(definitions.Write(), PartTextsWritten::kWritten);
    EXPECT_EQ(definitions.Output(), expected);
}

TEST(PartTexts, AStretchBeyondTheLibraryIsAReadFailure) {
    Definitions definitions("short");
    definitions.texts().AddFromLibrary(2, 10);
    EXPECT_TRUE(definitions.texts().Finish());
    EXPECT_EQ(definitions.Write(), PartTextsWritten::kLibraryUnread);
}

// Writes more onto the end of the file at path.
void Grow(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "ab");
    std::fputs("more", file);
    std::fclose(file);
}

TEST(PartTexts, ALibraryChangedSinceItWasReadIsRefused) {
    // The stretches are read again when the output is written: a library
    // written to meanwhile would mix two versions, so the output is refused.
    struct Case {
        const char* what;
        void (*change)(const std::string& path);
    } cases[] = {
        {"cut short", [](const std::string& path) { std::filesystem::resize_file(path, 2); }},
        {"grown", Grow},
        {"rewritten in place, same size",
         [](const std::string& path) {
             std::FILE* file = std::fopen(path.c_str(), "r+b");
             std::fputs("XY", file);
             std::fclose(file);
             // Within one step of the file system's clock the times may not
             // move: the write is made to show.
             std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) +
                                                        std::chrono::seconds(2));
         }},
    };
    for (const Case& c : cases) {
        Definitions definitions("0123456789");
        definitions.texts().AddFromLibrary(0, 4);
        c.change(definitions.LibraryPath());
        EXPECT_TRUE(definitions.texts().Finish()) << c.what;
        EXPECT_EQ(definitions.Write(), PartTextsWritten::kLibraryChanged) << c.what;
    }
    // Texts alone need no library.
    Definitions texts_only("0123456789");
    EXPECT_TRUE(texts_only.texts().Add("text"));
    Grow(texts_only.LibraryPath());
    EXPECT_EQ(texts_only.Write(), PartTextsWritten::kWritten);
}

// Makes part N's definition "<N>", until the part that fails, which gives
// its failure; counts the parts made.
class NumberedParts final : public PartRemaker {
  public:
    explicit NumberedParts(uint32_t failing = UINT32_MAX,
                           PartTextsWritten failure = PartTextsWritten::kWritten)
        : failing_(failing), failure_(failure) {}
    PartTextsWritten Remake(uint32_t part, std::FILE* output) override {
        ++made;
        if (part == failing_) return failure_;
        std::fprintf(output, "<%u>", part);
        return PartTextsWritten::kWritten;
    }
    int made = 0;

  private:
    uint32_t failing_;
    PartTextsWritten failure_;
};

TEST(PartTexts, RemadePartsComeInTheOrderAddedAmongTheOtherTexts) {
    Definitions definitions("0123456789", 8);
    PartTexts& texts = definitions.texts();
    NumberedParts parts;
    texts.AddRemade(parts, 0);
    texts.AddRemade(parts, 1); // runs of parts are one stretch
    EXPECT_TRUE(texts.Add("text;"));
    texts.AddFromLibrary(2, 3);
    texts.AddRemade(parts, 2);
    EXPECT_TRUE(texts.Add("over the bound;"));
    texts.AddRemade(parts, 7);
    texts.AddRemade(parts, 3); // going back
    EXPECT_TRUE(texts.Finish());
    EXPECT_EQ(parts.made, 0) << "nothing is made before the writing";
    EXPECT_EQ(definitions.Write(), PartTextsWritten::kWritten);
    EXPECT_EQ(definitions.Output(), "<0><1>text;234<2>over the bound;<7><3>");
}

TEST(PartTexts, APartThatCannotBeMadeAgainEndsTheWriting) {
    for (const PartTextsWritten failure :
         {PartTextsWritten::kLibraryChanged, PartTextsWritten::kOutputFailed}) {
        Definitions definitions("0123456789");
        NumberedParts parts(1, failure);
        for (uint32_t part = 0; part < 4; ++part)
            definitions.texts().AddRemade(parts, part);
        EXPECT_EQ(definitions.Write(), failure);
        EXPECT_EQ(parts.made, 2);
        EXPECT_EQ(definitions.Output(), "<0>");
    }
    // Parts are made from the library: one written to meanwhile is refused.
    Definitions definitions("0123456789");
    NumberedParts parts;
    definitions.texts().AddRemade(parts, 0);
    Grow(definitions.LibraryPath());
    EXPECT_EQ(definitions.Write(), PartTextsWritten::kLibraryChanged);
}

#ifndef _WIN32
TEST(PartTexts, ATemporaryFileThatTakesNoMoreFailsTheTexts) {
    BytesFile library("library", "LIB.LIB");
    LibraryReader reader(library.get());
    OpenFile full;
    ASSERT_TRUE(full.Open("/dev/full", "wb"));
    // Unbuffered, so that the first text over the bound already fails.
    std::setvbuf(full.get(), nullptr, _IONBF, 0);
    PartTexts texts(reader, full.get(), 16);
    EXPECT_TRUE(texts.Add("0123456789"));
    EXPECT_FALSE(texts.Add("0123456789"));
    EXPECT_FALSE(texts.Add("x")) << "once refused, always refused";
    EXPECT_FALSE(texts.Finish());
}
#endif

} // namespace

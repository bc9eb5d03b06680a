/*
 * Checks the text of a support mail in several independent ways. A table of awkward notes, file
 * names and subjects is written out and read back by a Python mail parser, which must return the
 * original values. The same table goes through a line checker that needs no Python, and one fixed
 * message is compared with a stored file byte for byte. Further tests cover the date header and
 * the addresses that are refused.
 */
#include "mail/support_message.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kTestData = VANTREL_TEST_DATA;

// A file that cannot be opened reads as an empty string, so an expected "" also holds when the
// parser wrote no such file.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string AllByteValues() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

SupportMessage Message(std::string note, std::vector<MessageAttachment> attachments) {
    SupportMessage message;
    message.to = "support@tessaron.example";
    message.subject = "Vantrel support question";
    message.note = std::move(note);
    message.attachments = std::move(attachments);
    // Year, month, day, hour, minute, second and the offset from UTC in minutes: 60 is read back
    // as +01:00.
    message.date = {2026, 12, 22, 14, 5, 9, 60};
    return message;
}

// Every line ends with CR LF, is at most 76 characters long, holds only 7-bit
// characters and does not end with a blank, which mail transports may drop;
// returns the first fault found, empty when there is none.
std::string LineFault(const std::string& text) {
    std::size_t lineStart = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte > 127) return "8-bit byte at " + std::to_string(at);
        // A proper pair is skipped as a whole further down, so an LF seen here has no CR before
        // it.
        if (byte == '\n') return "LF without CR at " + std::to_string(at);
        if (byte != '\r') continue;
        if (at + 1 == text.size() || text[at + 1] != '\n') {
            return "CR without LF at " + std::to_string(at);
        }
        // The length leaves out the line end: 76 characters pass, 77 are a fault.
        if (at - lineStart > 76) return "line longer than 76 at " + std::to_string(lineStart);
        if (at > lineStart && (text[at - 1] == ' ' || text[at - 1] == '\t')) {
            return "blank at the end of the line at " + std::to_string(lineStart);
        }
        // The next line begins after the pair. The extra step below, with the loop's own, moves
        // past the LF.
        lineStart = at + 2;
        ++at;
    }
    // After a final CR LF the line start equals the size. Empty text passes too.
    if (lineStart != text.size()) return "no line end after the last line";
    return {};
}

// What a standard mail parser reads from a message: the files that
// message_dump.py writes.
class ParsedMessage {
  public:
    explicit ParsedMessage(const fs::path& folder) : folder_(folder) {}
    std::string operator[](const std::string& item) const { return Bytes(folder_ / item); }
    // Part(0, "type") reads the file "part0.type"; part 0 is the note and the attachments follow
    // from 1.
    std::string Part(int index, const std::string& item) const {
        return Bytes(folder_ / ("part" + std::to_string(index) + "." + item));
    }

  private:
    fs::path folder_;
};

struct ParseCase {
    const char* name;
    SupportMessage message;
    std::string note; // as the parser decodes it
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// raw bytes of the message.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << c.name;
}

// Each name becomes part of a test name and of a folder name, so it must be unique and made of
// letters and digits only.
std::vector<ParseCase> ParseCases() {
    std::vector<ParseCase> cases;
    cases.push_back({"NoAttachmentAndEmptyNote", Message("", {}), ""});
    cases.push_back({"BinaryAttachment",
                     Message("See the board.", {{"BOARD1.DDF", AllByteValues()}}),
                     "See the board."});
    // Far beyond the 76 characters a line may have, so the writer has to break it in a way the
    // parser can undo.
    const std::string longLine(1000, 'w');
    // A lone LF or lone CR in the note comes back as CR LF, while blanks before a line end
    // survive. The literal is split after \x9F because the following "e" would be read as another
    // hex digit.
    cases.push_back({"NonAsciiNoteWithVeryLongLineAndEveryLineEnd",
                     Message("Gr\xC3\xBC\xC3\x9F"
                             "e, \xE2\x82\xAC 5 = cheap? a=41\r\n" +
                                 longLine + "\nlone CR\rtrailing blank \n-- \nFrom here\n",
                             {}),
                     "Gr\xC3\xBC\xC3\x9F"
                     "e, \xE2\x82\xAC 5 = cheap? a=41\r\n" +
                         longLine + "\r\nlone CR\r\ntrailing blank \r\n-- \r\nFrom here\r\n"});
    cases.push_back({"FileNameWithBlanks", Message("x", {{"my board  rev 2 .ddf", "board"}}), "x"});
    cases.push_back(
        {"FileNameWithQuotesAndBackslash", Message("x", {{"say \"hi\" \\ bye;.ddf", "q"}}), "x"});
    // The line breaks must come back as part of the name; written raw they would end the header
    // and start new ones.
    cases.push_back({"FileNameWithLineBreaksAndQuotes",
                     Message("x", {{"a\"b\\c\r\nX-Evil: 1\r\n\r\n--=_.sch", "evil"}}), "x"});
    // The name takes 164 bytes in UTF-8, too many for one line, and mixes a two-byte character
    // with a long plain run.
    cases.push_back({"LongNonAsciiFileName",
                     Message("x", {{"Sch\xC3\xA9ma " + std::string(150, 'n') + ".tssch", "s"}}),
                     "x"});
    std::string accents;
    // Sixty two-byte characters make 120 bytes, or 360 characters once each byte is written as
    // %XX.
    for (int i = 0; i < 60; ++i)
        accents += "\xC3\xA9";
    // Three alignments, so that some section ends next to every byte of a %XX.
    cases.push_back({"FileNamesOfManyNonAsciiCharacters",
                     Message("x", {{accents, "a"}, {"x" + accents, "b"}, {"xx" + accents, "c"}}),
                     "x"});
    cases.push_back(
        {"LongAsciiFileName", Message("x", {{std::string(120, 'L') + ".ddf", "l"}}), "x"});
    // Covers contents of very different sizes, with the empty file last: it still has to count as
    // a part.
    cases.push_back({"AttachmentsKeepTheirOrder",
                     Message("three", {{"design.log", "1,2,3,4,C:\\amp.tssch\r\n"},
                                       {"amp.tssch", std::string(5000, '\x7F')},
                                       {"empty.ddf", ""}}),
                     "three"});
    SupportMessage subject = Message("x", {});
    // The long runs of "q" and "z" contain no blank, so the subject cannot be folded at blanks
    // alone.
    subject.subject = "Frage zur Schaltung \xC3\xA4\xC3\xB6\xC3\xBC " + std::string(90, 'q') +
                      " and a word that is longer than any line " + std::string(100, 'z');
    // The case takes a copy, so the same message can be given another subject for the next one.
    cases.push_back({"LongNonAsciiSubject", subject, "x"});
    // Folding or trimming must not swallow the outer blanks or merge the double one.
    subject.subject = " two  blanks ";
    cases.push_back({"SubjectWithBlanksAtEndsAndDoubled", subject, "x"});
    subject.subject = "";
    cases.push_back({"EmptySubject", subject, "x"});
    return cases;
}

class SupportMessageParseTest : public testing::TestWithParam<ParseCase> {
  protected:
    void SetUp() override {
        // Being static, the check starts Python once per test program, not once per case.
        static const bool pythonRuns = std::system("python3 -c \"\"") == 0;
        if (!pythonRuns) {
            GTEST_SKIP() << "python3 cannot be run here: the message is not checked "
                            "against a standard parser";
        }
        // Several builds run these cases at once: each folder gets a name of its own.
        folder_ =
            fs::temp_directory_path() / ("vantrel_support_message_" + std::string(GetParam().name) +
                                         "_" + std::to_string(std::random_device{}()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // The path is still empty when SetUp skipped the test, and then there is nothing to
        // remove.
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    ParsedMessage Parse(const std::string& text) {
        const fs::path file = folder_ / "message.eml";
        // The temporary stream closes at the end of the statement, so the script finds the
        // complete file.
        std::ofstream(file, std::ios::binary) << text;
        const std::string command = "python3 \"" + kTestData + "/mail/message_dump.py\" \"" +
                                    file.string() + "\" \"" + folder_.string() + "\"";
        // Not an ASSERT, which cannot be used in a function that returns a value. After a failed
        // script the test goes on and compares whatever was written.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ParsedMessage(folder_);
    }

    fs::path folder_;
};

TEST_P(SupportMessageParseTest, ParserReadsHeadersNoteAndAttachmentsIntact) {
    const ParseCase& c = GetParam();
    const std::optional<std::string> text = WriteSupportMessage(c.message);
    ASSERT_TRUE(text.has_value());
    const ParsedMessage parsed = Parse(*text);
    EXPECT_EQ(parsed["defects"], "");
    EXPECT_EQ(parsed["To"], c.message.to);
    EXPECT_EQ(parsed["Subject"], c.message.subject);
    EXPECT_EQ(parsed["Date"], "2026-12-22T14:05:09+01:00");
    EXPECT_EQ(parsed["MIME-Version"], "1.0");
    EXPECT_EQ(parsed["X-Unsent"], "1");
    EXPECT_EQ(parsed["type"], "multipart/mixed");
    // The note counts as one part besides the attachments. A wrong count stops the test here,
    // before parts are compared one by one.
    ASSERT_EQ(parsed["parts"], std::to_string(1 + c.message.attachments.size()));

    EXPECT_EQ(parsed.Part(0, "type"), "text/plain");
    EXPECT_EQ(parsed.Part(0, "charset"), "utf-8");
    EXPECT_EQ(parsed.Part(0, "disposition"), "");
    // Compared with the expected text of the case, not with the note passed in, because line ends
    // are unified.
    EXPECT_EQ(parsed.Part(0, "body"), c.note);
    for (std::size_t index = 0; index < c.message.attachments.size(); ++index) {
        const MessageAttachment& attachment = c.message.attachments[index];
        // Shifted by one because part 0 is the note: attachment 0 is part 1.
        const int part = static_cast<int>(index) + 1;
        EXPECT_EQ(parsed.Part(part, "type"), "application/octet-stream") << part;
        EXPECT_EQ(parsed.Part(part, "disposition"), "attachment") << part;
        EXPECT_EQ(parsed.Part(part, "filename"), attachment.name) << part;
        EXPECT_EQ(parsed.Part(part, "name"), attachment.name) << part;
        EXPECT_EQ(parsed.Part(part, "body"), attachment.bytes) << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, SupportMessageParseTest, testing::ValuesIn(ParseCases()),
                         [](const testing::TestParamInfo<ParseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(WriteSupportMessageTest, NoLineCanBeBrokenByANoteOrFileName) {
    // Uses the parser's cases again, so the line rules are checked even where Python cannot be
    // run.
    for (const ParseCase& c : ParseCases()) {
        const std::optional<std::string> text = WriteSupportMessage(c.message);
        ASSERT_TRUE(text.has_value()) << c.name;
        EXPECT_EQ(LineFault(*text), "") << c.name;
    }
}

TEST(WriteSupportMessageTest, FixedMessageIsWrittenByteForByte) {
    // The zero byte in the second attachment is why its length is given: without the 3 the string
    // would end before its first byte.
    SupportMessage message = Message("Hello support,\r\nthe board will not route.\r\n"
                                     "Gr\xC3\xBC\xC3\x9F"
                                     "e",
                                     {{"Design Manager.log", "1,0,12,0,C:\\d\\amp.ddf\r\n"},
                                      {"amp\xC3\xA9.ddf", std::string("\0\x01\xFF", 3)}});
    message.date = {2027, 1, 3, 9, 0, 0, -330};
    const std::optional<std::string> text = WriteSupportMessage(message);
    ASSERT_TRUE(text.has_value());
    // An exact comparison requires the same input to give the same bytes on each run, so nothing
    // in the text may depend on the clock or on chance. A deliberate change of the format needs a
    // new stored file.
    EXPECT_EQ(*text, Bytes(kTestData + "/mail/golden/support_question.eml"));
}

TEST(WriteSupportMessageTest, DateNamesTheWeekdayAndTheOffsetFromUtc) {
    struct DateCase {
        MessageDate date;
        const char* header;
    };
    // The weekday is not among the fields and has to be worked out. The offset turns minutes into
    // hours and minutes: -330 is 5 * 60 + 30 to the west, so -0530, and 840 gives +1400. The dates
    // include a leap day, 1 March 2100 after a February of 28 days, a second of 60 and days
    // without a leading zero.
    const DateCase cases[] = {
        {{2026, 12, 22, 14, 5, 9, 60}, "Date: Tue, 22 Dec 2026 14:05:09 +0100\r\n"},
        {{2024, 2, 29, 0, 0, 0, -330}, "Date: Thu, 29 Feb 2024 00:00:00 -0530\r\n"},
        {{2000, 1, 1, 23, 59, 60, 0}, "Date: Sat, 1 Jan 2000 23:59:60 +0000\r\n"},
        {{2100, 3, 1, 12, 0, 0, 840}, "Date: Mon, 1 Mar 2100 12:00:00 +1400\r\n"},
    };
    for (const DateCase& c : cases) {
        SupportMessage message = Message("", {});
        message.date = c.date;
        const std::optional<std::string> text = WriteSupportMessage(message);
        ASSERT_TRUE(text.has_value());
        // The searched text includes the line end, so nothing may follow the offset.
        EXPECT_NE(text->find(c.header), std::string::npos) << c.header;
    }
}

TEST(WriteSupportMessageTest, RefusesAnAddressThatIsNotPlain) {
    struct AddressCase {
        const char* address;
        bool plain;
    };
    // Plain means one bare address: a single "@" with text on both sides, no display name, blank,
    // line break or non-ASCII byte. A dot may not lead or be doubled in the part before the "@",
    // and an underscore is refused after it. The address with CR LF would otherwise add a Bcc
    // header of its own.
    const AddressCase cases[] = {
        {"support@tessaron.example", true},
        {"first.last+tag@mail-1.tessaron.example", true},
        {"o'brien@x.example", true},
        {"", false},
        {"support", false},
        {"@tessaron.example", false},
        {"support@", false},
        {"a@b@c.example", false},
        {"support@tessaron.example\r\nBcc: all@x.example", false},
        {"Support <support@tessaron.example>", false},
        {"sup port@x.example", false},
        {".support@x.example", false},
        {"sup..port@x.example", false},
        {"support@x_y.example", false},
        {"s\xC3\xBCpport@x.example", false},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(IsPlainMailAddress(c.address), c.plain) << c.address;
        // An empty note without attachments is accepted elsewhere, so the address alone decides
        // here.
        SupportMessage message = Message("", {});
        message.to = c.address;
        // The writer must agree with the predicate: it returns no text for an address that is not
        // plain, so callers have to test the result.
        EXPECT_EQ(WriteSupportMessage(message).has_value(), c.plain) << c.address;
    }
}

} // namespace

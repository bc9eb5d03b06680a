// The sender against the tests' own mail library (MAPI32.dll beside the
// test program, used in place of the system's), which writes down what it
// receives.
#include "mail/mapi_mail.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Passes settings to the fake library through environment variables and reads back the file it
// writes. Each test begins without a record and without a forced result, so nothing carries over
// from the test before.
class MapiMailTest : public testing::Test {
  protected:
    void SetUp() override {
        // Without this a test whose call never reached the library could read an older record.
        DeleteFileA(record_.c_str());
        SetEnvironmentVariableA("FAKE_MAPI_RECORD", record_.c_str());
        // A null value removes the variable; the tests that leave it unset expect Sent.
        SetEnvironmentVariableA("FAKE_MAPI_RESULT", nullptr);
    }
    void TearDown() override {
        DeleteFileA(record_.c_str());
        SetEnvironmentVariableA("FAKE_MAPI_RECORD", nullptr);
        SetEnvironmentVariableA("FAKE_MAPI_RESULT", nullptr);
    }
    // Binary mode keeps the CR LF pairs that the expected texts contain. A missing record reads as
    // an empty string.
    std::string Record() const {
        std::ifstream in(record_, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    const std::string record_ =
        (std::filesystem::temp_directory_path() / "vantrel_mapi_record.txt").string();
};

TEST_F(MapiMailTest, HandsOverTheMessageAsSimpleMapiWantsIt) {
    CMapiMail mail;
    const MailResult result = mail.SendMail(
        "support@example.com", "Vantrel support question",
        {{"C:\\Suite\\dmlog.txt", "dmlog.txt"}, {"C:\\Designs\\amp.tssch", "amp.tssch"}},
        "Line one\r\nLine \"two\"");
    EXPECT_EQ(result, MailResult::Sent);
    // The whole record is compared, so a changed field, count or order shows up. The record itself
    // escapes quotes, backslashes and line ends, and the C++ literal escapes them again: one
    // backslash of a path is two in the record and four here.
    EXPECT_EQ(Record(),
              "MAPISendMail session=0 parent=0 flags=9 reserved=0\r\n"
              "message reserved=0 flags=0 subject=\"Vantrel support question\" "
              "note=\"Line one\\r\\nLine \\\"two\\\"\" type=null date=null conversation=null "
              "originator=null recipients=1 files=2\r\n"
              "recipient reserved=0 class=1 name=null address=\"support@example.com\" "
              "entry=0:null\r\n"
              "file reserved=0 flags=0 position=-1 path=\"C:\\\\Suite\\\\dmlog.txt\" "
              "name=\"dmlog.txt\" type=null\r\n"
              "file reserved=0 flags=0 position=-1 path=\"C:\\\\Designs\\\\amp.tssch\" "
              "name=\"amp.tssch\" type=null\r\n"
              "end\r\n");
}

TEST_F(MapiMailTest, NoAttachmentsAndLongTextsCut) {
    CMapiMail mail;
    const std::string note(300, 'n');
    // Three different lengths, 270, 260 and 300, must all come out as 259.
    EXPECT_EQ(mail.SendMail(std::string(270, 'a'), std::string(260, 's'), {}, note),
              MailResult::Sent);
    const std::string record = Record();
    // The closing quote is part of the searched text: with a 260th character the quote would not
    // follow the 259th, and the search would fail.
    EXPECT_NE(record.find("subject=\"" + std::string(259, 's') + "\" "), std::string::npos);
    EXPECT_NE(record.find("note=\"" + std::string(259, 'n') + "\" "), std::string::npos);
    EXPECT_NE(record.find("address=\"" + std::string(259, 'a') + "\" "), std::string::npos);
    EXPECT_NE(record.find("recipients=1 files=0\r\n"), std::string::npos);
}

TEST_F(MapiMailTest, MailClientResultsBecomeResults) {
    const struct {
        const char* mapiResult;
        MailResult expected;
    } cases[] = {{"1", MailResult::Cancelled},
                 {"2", MailResult::SendFailed},
                 {"3", MailResult::Cancelled},
                 {"0", MailResult::Sent}};
    // One sender serves all the cases, and success comes last, so a failure or a cancelled sending
    // must not stick to the object.
    CMapiMail mail;
    for (const auto& c : cases) {
        SetEnvironmentVariableA("FAKE_MAPI_RESULT", c.mapiResult);
        EXPECT_EQ(mail.SendMail("a@example.com", "s", {}, "n"), c.expected) << c.mapiResult;
    }
}

} // namespace

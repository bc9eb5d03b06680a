/*
 * Checks that a draft naming files on disk becomes a message holding their bytes, and that a
 * single unreadable file prevents the whole message. The fixture writes real files to a folder of
 * its own, and each test reads them through the same draft.
 */
#include "mail/support_mail_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

namespace {

class ReadSupportMessageTest : public testing::Test {
  protected:
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        // The temporary path already ends with a backslash. The process id keeps test programs
        // that run at the same time apart.
        folder_ = std::string(temp) + "mail_file_" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(folder_.c_str(), nullptr);
        // Binary mode keeps the bytes as listed, and each temporary stream closes its file at the
        // end of the statement, before a test opens it.
        for (const auto& [name, bytes] : kFiles)
            std::ofstream(folder_ + name, std::ios::binary) << bytes;
    }
    void TearDown() override {
        for (const auto& file : kFiles)
            DeleteFileA((folder_ + file.first).c_str());
        // Works only on an empty folder, so the files have to go first.
        RemoveDirectoryA(folder_.c_str());
    }

    SupportMailDraft Draft() const {
        return {"support@example.com",
                "Vantrel support question",
                {{folder_ + "dmlog.txt", "dmlog.txt"}, {folder_ + "amp.ddf", "amp.ddf"}},
                "a note"};
    }

    // The contents are C strings, so they may hold control bytes but no zero byte, which would end
    // them early.
    static inline const std::pair<const char*, const char*> kFiles[] = {
        {"dmlog.txt", "Quillon,1,1,u,C:\\a.tssch\r\n"}, {"amp.ddf", "board bytes\x01\x02"}};
    std::string folder_;
};

// Each attachment keeps its own name and its own file's bytes, in order.
TEST_F(ReadSupportMessageTest, EachAttachmentCarriesItsNameAndItsBytes) {
    std::string unreadable;
    const auto message = ReadSupportMessage(Draft(), unreadable);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(unreadable, "");
    EXPECT_EQ(message->to, "support@example.com");
    ASSERT_EQ(message->attachments.size(), 2u);
    EXPECT_EQ(message->attachments[0].name, "dmlog.txt");
    EXPECT_EQ(message->attachments[0].bytes, kFiles[0].second);
    EXPECT_EQ(message->attachments[1].name, "amp.ddf");
    EXPECT_EQ(message->attachments[1].bytes, kFiles[1].second);
}

// A file another program holds without sharing stops the message: nothing
// is returned, and the file is named.
TEST_F(ReadSupportMessageTest, AFileThatCannotBeReadStopsTheMessage) {
    const std::string held = folder_ + "amp.ddf";
    // Share mode 0 makes any other attempt to open the file fail while this handle is open. The
    // log file, first in the draft, stays readable, so the failure comes after a good attachment.
    const HANDLE file = CreateFileA(held.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::string unreadable;
    const auto message = ReadSupportMessage(Draft(), unreadable);
    // Closed before the checks, so that TearDown can delete the file whatever they find.
    CloseHandle(file);
    EXPECT_FALSE(message.has_value());
    // The full path is reported, not the attachment's short name.
    EXPECT_EQ(unreadable, held);
}

} // namespace

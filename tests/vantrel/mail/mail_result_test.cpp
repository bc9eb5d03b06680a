/*
 * Pins down how result codes of a mail client become mail results, which message each result
 * shows, which results mean that no client was reached, and where long texts are cut. The
 * functions are called directly, without a mail library.
 */
#include "mail/mail_result.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MailResultTest, MailClientResultsAreQuietOnlyForSuccessAbortAndLogon) {
    EXPECT_EQ(MailResultOf(0), MailResult::Sent);
    EXPECT_EQ(MailResultOf(1), MailResult::Cancelled);
    EXPECT_EQ(MailResultOf(3), MailResult::Cancelled);
    // Samples from both sides of the quiet code 3, up to the largest 32-bit value: an unknown code
    // must count as a failure, not as sent.
    for (unsigned long other : {2ul, 4ul, 11ul, 26ul, 0xFFFFFFFFul})
        EXPECT_EQ(MailResultOf(other), MailResult::SendFailed) << other;
}

TEST(MailResultTest, EachFailureHasItsMessage) {
    // The quiet results give no message at all, which is not the same as an empty one.
    EXPECT_EQ(MailResultMessage(MailResult::Sent), std::nullopt);
    EXPECT_EQ(MailResultMessage(MailResult::Cancelled), std::nullopt);
    EXPECT_EQ(MailResultMessage(MailResult::NoMailClient),
              "You should have a MAPI mail client installed before you can send mail");
    EXPECT_EQ(MailResultMessage(MailResult::CannotLoad), "Unable to load mail system support.");
    EXPECT_EQ(MailResultMessage(MailResult::InvalidLibrary), "Mail system DLL is invalid.");
    EXPECT_EQ(MailResultMessage(MailResult::SendFailed), "Send Mail failed to send message.");
}

TEST(MailResultTest, UnavailableMeansNoMailClientReached) {
    EXPECT_TRUE(MailClientUnavailable(MailResult::NoMailClient));
    EXPECT_TRUE(MailClientUnavailable(MailResult::CannotLoad));
    EXPECT_TRUE(MailClientUnavailable(MailResult::InvalidLibrary));
    // A cancelled or failed sending still counts as a client that was reached.
    EXPECT_FALSE(MailClientUnavailable(MailResult::Sent));
    EXPECT_FALSE(MailClientUnavailable(MailResult::Cancelled));
    EXPECT_FALSE(MailClientUnavailable(MailResult::SendFailed));
}

TEST(MailResultTest, TextsAreCutAt259Bytes) {
    EXPECT_EQ(MailText(""), "");
    // Exactly 259 bytes pass unchanged; 261 bytes lose the final "bc".
    EXPECT_EQ(MailText(std::string(259, 'a')), std::string(259, 'a'));
    EXPECT_EQ(MailText(std::string(259, 'a') + "bc"), std::string(259, 'a'));
    EXPECT_EQ(MailText(std::string(300, 'x')).size(), 259u);
}

} // namespace

/*
 * Sorts the outcome of a send into a few results and decides which of them call for a message or
 * for another way to send, without touching a window.
 */
#include "mail/mail_result.h"

namespace {

// Results of the mail client's send function that end a send quietly.
constexpr unsigned long kSuccess = 0;
constexpr unsigned long kUserAbort = 1;
constexpr unsigned long kLogonFailure = 3;

} // namespace

MailResult MailResultOf(unsigned long mapiResult) {
    switch (mapiResult) {
    case kSuccess:
        return MailResult::Sent;
    case kUserAbort:
    case kLogonFailure:
        return MailResult::Cancelled;
    default:
        return MailResult::SendFailed;
    }
}

// SendFailed is left out, because there the send function was found and called.
bool MailClientUnavailable(MailResult result) {
    return result == MailResult::NoMailClient || result == MailResult::CannotLoad ||
           result == MailResult::InvalidLibrary;
}

std::optional<std::string> MailResultMessage(MailResult result) {
    switch (result) {
    case MailResult::NoMailClient:
        return "You should have a MAPI mail client installed before you can send mail";
    case MailResult::CannotLoad:
        return "Unable to load mail system support.";
    case MailResult::InvalidLibrary:
        return "Mail system DLL is invalid.";
    case MailResult::SendFailed:
        return "Send Mail failed to send message.";
    case MailResult::Sent:
    case MailResult::Cancelled:
        break;
    }
    return std::nullopt;
}

// A text of 300 bytes keeps its first 259, which with the closing null fill the 260-byte buffer; a
// shorter one comes back whole.
std::string MailText(std::string_view text) {
    return std::string(text.substr(0, kMailTextLimit));
}

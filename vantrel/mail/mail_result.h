#pragma once
// What became of a support mail, and what the user is told about it.
// Window-free: the sender returns a result, the command words the message,
// and a caller can take other ways for the results where no mail client
// could be used.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

enum class MailResult {
    Sent,
    Cancelled,      // the user cancelled in the mail client, or its log-on failed
    NoMailClient,   // the system has no mail client configured
    CannotLoad,     // the mail library could not be loaded
    InvalidLibrary, // the mail library has no send function
    SendFailed,     // any other error of the mail client
};

// The result of the mail client's send function.
MailResult MailResultOf(unsigned long mapiResult);

// True for the results where no mail client could be reached at all.
bool MailClientUnavailable(MailResult result);

// The message box text for a result; nothing for the quiet ones.
std::optional<std::string> MailResultMessage(MailResult result);

// Every text the mail library is handed (addresses, subject, note, paths,
// file names) goes in a buffer of 260 bytes: longer texts are cut to 259.
inline constexpr std::size_t kMailTextLimit = 259;
std::string MailText(std::string_view text);

#pragma once
// The support question as a standard Internet message: the note and the
// attached files in one multipart message marked as unsent, so that desktop
// mail programs open the saved file as a draft ready to send. The caller
// reads the files and converts the shell's texts to UTF-8; this only writes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The local time of writing and its distance from UTC, for the Date header.
struct MessageDate {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int utcOffsetMinutes = 0; // east of UTC is positive
};

struct MessageAttachment {
    std::string name;  // the file name the recipient sees, UTF-8
    std::string bytes; // the file's contents
};

struct SupportMessage {
    std::string to;      // the support address
    std::string subject; // UTF-8
    std::string note;    // UTF-8; CR LF, a lone CR and a lone LF each end a line
    std::vector<MessageAttachment> attachments; // in this order
    MessageDate date;
};

// True for an address the To header can carry as it is: local part and
// domain of printable ASCII without blanks or specials, joined by one "@".
bool IsPlainMailAddress(std::string_view address);

// The whole message with CR LF line ends; nullopt when `to` is not a plain
// address. The note is text/plain in UTF-8, each attachment a base64 part.
std::optional<std::string> WriteSupportMessage(const SupportMessage& message);

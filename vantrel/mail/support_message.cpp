/*
 * Builds the text of an Internet message: the headers, then a multipart body with the note first
 * and one base64 part for each attachment. The address goes into its header as it stands, so it
 * has to pass a strict check first. The subject, note, file names and file bytes go through the
 * encoders of mime_encoding instead.
 */
#include "mail/support_message.h"

#include <cstdio>
#include <cstdlib>

#include "mail/mime_encoding.h"

namespace {

// "=_" cannot occur in base64 or quoted-printable lines, so no body line can
// ever be taken for this boundary.
constexpr const char* kBoundary = "=_Vantrel_support_question_=";

bool IsAddressChar(char c, bool domain) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    if (c == '.' || c == '-') return true;
    if (domain) return false;
    for (const char allowed : std::string_view("!#$%&'*+/=?^_`{|}~")) {
        if (c == allowed) return true;
    }
    return false;
}

bool IsDotAtom(std::string_view text, bool domain) {
    // Dots may only stand between other characters, and an empty side of the address is refused.
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    if (text.find("..") != std::string_view::npos) return false;
    for (const char c : text) {
        if (!IsAddressChar(c, domain)) return false;
    }
    return true;
}

// Days of the week from Sunday, by Sakamoto's rule for the Gregorian calendar.
int Weekday(int year, int month, int day) {
    static constexpr int kMonthShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, so a leap day comes last in its counting
    // year.
    if (month < 3) year -= 1;
    // For 1 March 2024 this is 2024 + 506 - 20 + 5 + 2 + 1 = 2518, and 2518 % 7 = 5, a Friday.
    const int days = year + year / 4 - year / 100 + year / 400 + kMonthShift[month - 1] + day;
    return (days % 7 + 7) % 7;
}

std::string DateText(const MessageDate& date) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 becomes January, since it indexes both this table and the one in
    // Weekday.
    const int month = date.month >= 1 && date.month <= 12 ? date.month : 1;
    // The sign is written separately: -330 minutes gives '-', 330 / 60 = 5 and 330 % 60 = 30, so
    // -0530.
    const int offset = std::abs(date.utcOffsetMinutes);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %d %s %04d %02d:%02d:%02d %c%02d%02d",
                  kDays[Weekday(date.year, month, date.day)], date.day, kMonths[month - 1],
                  date.year, date.hour, date.minute, date.second,
                  date.utcOffsetMinutes < 0 ? '-' : '+', offset / 60 % 100, offset % 60);
    return text;
}

std::string Delimiter() {
    return std::string("--") + kBoundary + "\r\n";
}

std::string AttachmentPart(const MessageAttachment& attachment) {
    std::string type = "Content-Type: application/octet-stream";
    // The name is written twice, here in the form older mail programs read and below as the
    // standard file name parameter.
    AppendEncodedWordParameter(type, "name", attachment.name);
    std::string disposition = "Content-Disposition: attachment";
    AppendParameter(disposition, "filename", attachment.name);
    return Delimiter() + type + "\r\nContent-Transfer-Encoding: base64\r\n" + disposition +
           "\r\n\r\n" + Base64Lines(attachment.bytes);
}

} // namespace

bool IsPlainMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    if (at == std::string_view::npos) return false;
    // The split is at the first '@'; a second one lands in the domain, where IsAddressChar refuses
    // it.
    return IsDotAtom(address.substr(0, at), false) && IsDotAtom(address.substr(at + 1), true);
}

std::optional<std::string> WriteSupportMessage(const SupportMessage& message) {
    if (!IsPlainMailAddress(message.to)) return std::nullopt;
    std::string out = "To: " + message.to + "\r\n";
    out += UnstructuredHeader("Subject", message.subject);
    out += "Date: " + DateText(message.date) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "X-Unsent: 1\r\n";
    // The quotes are required because the boundary contains '=', which an unquoted parameter value
    // may not hold.
    out += std::string("Content-Type: multipart/mixed;\r\n boundary=\"") + kBoundary + "\"\r\n";
    out += "\r\n";
    out += Delimiter();
    out += "Content-Type: text/plain; charset=utf-8\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n"
           "\r\n";
    out += QuotedPrintableLines(message.note);
    for (const MessageAttachment& attachment : message.attachments) {
        out += AttachmentPart(attachment);
    }
    // The two extra hyphens mark the end of the last part, even when that is the note alone.
    out += std::string("--") + kBoundary + "--\r\n";
    return out;
}

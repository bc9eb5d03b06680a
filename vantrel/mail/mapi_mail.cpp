#include "mail/mapi_mail.h"

#include <mapi.h>

#include <optional>

#include "common/suite_programs.h"
#include "framework/modeless_windows.h"

namespace {

// Decided once per run: installing a mail client takes effect at the next start.
std::optional<bool> gMailAvailable;

bool MailClientConfigured() {
    if (GetProfileIntA("MAIL", "MAPI", 0) == 0) return false;
    char found[MAX_PATH] = {};
    return SearchPathA(nullptr, kMailLibrary, nullptr, MAX_PATH, found, nullptr) != 0;
}

// The texts as the mail library gets them, kept alive for the call.
struct MailTexts {
    std::string recipient;
    std::string subject;
    std::string note;
    std::vector<MailAttachment> attachments;
};

} // namespace

CMapiMail::CMapiMail() {
    if (!gMailAvailable) gMailAvailable = MailClientConfigured();
}

CMapiMail::~CMapiMail() {
    if (library_ != nullptr) FreeLibrary(library_);
}

MailResult CMapiMail::SendMail(const std::string& recipient, const std::string& subject,
                               const std::vector<MailAttachment>& attachments,
                               const std::string& note) {
    if (!*gMailAvailable) return MailResult::NoMailClient;
    if (library_ == nullptr) library_ = LoadLibraryA(kMailLibrary);
    if (library_ == nullptr) return MailResult::CannotLoad;
    const FARPROC function = GetProcAddress(library_, kMailSendFunction);
    if (function == nullptr) return MailResult::InvalidLibrary;
    // Through the generic function type, which converts to any other.
    const auto send = reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void (*)()>(function));

    MailTexts texts{MailText(recipient), MailText(subject), MailText(note), {}};
    for (const MailAttachment& attachment : attachments)
        texts.attachments.push_back({MailText(attachment.path), MailText(attachment.name)});

    std::vector<MapiFileDesc> files(texts.attachments.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Every bit set: the file is not placed in the note text.
        files[i].nPosition = static_cast<ULONG>(-1);
        files[i].lpszPathName = texts.attachments[i].path.data();
        files[i].lpszFileName = texts.attachments[i].name.data();
    }
    MapiRecipDesc to{};
    to.ulRecipClass = MAPI_TO;
    to.lpszAddress = texts.recipient.data();
    MapiMessage message{};
    message.lpszSubject = texts.subject.data();
    message.lpszNoteText = texts.note.data();
    message.nRecipCount = 1;
    message.lpRecips = &to;
    message.nFileCount = static_cast<ULONG>(files.size());
    message.lpFiles = files.empty() ? nullptr : files.data();

    ULONG result = 0;
    {
        const CModelessWindowsDisabled disabled;
        result = send(0, 0, &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    }
    return MailResultOf(result);
}

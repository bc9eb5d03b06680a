#pragma once
// The way out for a support question when no mail client can be reached
// through Simple MAPI: the message is saved with its attachments as an
// e-mail file, which desktop mail programs open as a draft ready to send,
// and the system is asked to open that file.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "mail/mail_attachment.h"
#include "mail/support_message.h"

// The message as the send collected it; texts in the ANSI code page.
struct SupportMailDraft {
    std::string recipient;
    std::string subject;
    std::vector<MailAttachment> attachments; // in attachment order
    std::string note;
};

inline constexpr char kSupportMailFileName[] = "Vantrel support question.eml";

// Asks whether to save the message as an e-mail file. On Yes the user picks
// the file (starting in `folder`, named kSupportMailFileName), the file is
// written whole or not at all, and the system's "open" is asked to show it.
// Every failure is shown in a message box and leaves no file behind.
// The draft as an Internet message dated now, each attachment's file read
// whole (sharing it with a program that still writes it). Nothing when a
// file cannot be read; `unreadable` then names it.
std::optional<SupportMessage> ReadSupportMessage(const SupportMailDraft& draft,
                                                 std::string& unreadable);

void OfferSupportMailFile(HWND owner, const std::string& folder, const SupportMailDraft& draft);

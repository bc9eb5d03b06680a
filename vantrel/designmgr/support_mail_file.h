#pragma once
// The way out for a support question when no mail client can be reached
// through Simple MAPI: the message is saved with its attachments as an
// e-mail file, which desktop mail programs open as a draft ready to send,
// and the system is asked to open that file.

#include <windows.h>

#include <string>
#include <vector>

// The message as the send collected it; texts in the ANSI code page.
struct SupportMailDraft {
    std::string recipient;
    std::string subject;
    std::vector<std::string> paths; // in attachment order
    std::vector<std::string> names; // what the mail shows for each file
    std::string note;
};

inline constexpr char kSupportMailFileName[] = "Vantrel support question.eml";

// Asks whether to save the message as an e-mail file. On Yes the user picks
// the file (starting in `folder`, named kSupportMailFileName), the file is
// written whole or not at all, and the system's "open" is asked to show it.
// Every failure is shown in a message box and leaves no file behind.
void OfferSupportMailFile(HWND owner, const std::string& folder, const SupportMailDraft& draft);

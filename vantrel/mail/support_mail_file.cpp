/*
 * Turns a support question that could not be mailed into an e-mail file. Once the user agrees, the
 * address is checked, a place is picked, the attachments are read into memory and
 * WriteSupportMessage builds the whole text; only then is the target file replaced. A refusal, a
 * cancelled dialog or a failed read therefore ends the work before the target is touched. The ANSI
 * subject, note and file names become UTF-8 on the way.
 */
#include "mail/support_mail_file.h"

#include <shellapi.h>

#include "common/exclusive_file.h"
#include "common/file_system.h"
#include "common/path_limits.h"
#include "common/win32_file.h"
#include "framework/file_dialog.h"
#include "framework/message_box.h"

namespace {

constexpr char kOfferText[] =
    "Save the message with its attachments as an e-mail file, to send from any mail program?";

// The shell's texts are in the ANSI code page; the message carries UTF-8.
std::string Utf8FromAnsi(const std::string& text) {
    // An empty text has to return here, because MultiByteToWideChar fails on a length of 0.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Windows converts by way of UTF-16, and each step first asks for the length and then fills
    // the buffer. The input length is passed explicitly, so no closing null is counted. In code
    // page 1252 the byte E9 becomes one UTF-16 unit and then the two bytes C3 A9.
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), wideLength);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

MessageDate LocalMessageDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    TIME_ZONE_INFORMATION zone;
    const DWORD kind = GetTimeZoneInformation(&zone);
    LONG bias = 0; // minutes west of UTC
    if (kind != TIME_ZONE_ID_INVALID) {
        bias = zone.Bias;
        // The seasonal bias comes on top of the general one. Central European summer time has -60
        // and -60, which gives -120 here and, with the sign turned for the message, +120 minutes
        // or +0200.
        if (kind == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
        if (kind == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;
    }
    return {now.wYear,
            now.wMonth,
            now.wDay,
            now.wHour,
            now.wMinute,
            now.wSecond,
            static_cast<int>(-bias)};
}

// The whole file, opened so that a program still writing it (the Design
// Manager log's writers) is not disturbed.
bool ReadSharedFile(const std::string& path, std::string& bytes) {
    const FileHandle file = OpenFile(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
    return file.IsOpen() && ReadWholeFile(file.Get(), bytes);
}

} // namespace

std::optional<SupportMessage> ReadSupportMessage(const SupportMailDraft& draft,
                                                 std::string& unreadable) {
    SupportMessage message;
    // Not converted: WriteSupportMessage accepts only addresses of plain ASCII characters.
    message.to = draft.recipient;
    message.subject = Utf8FromAnsi(draft.subject);
    message.note = Utf8FromAnsi(draft.note);
    message.date = LocalMessageDate();
    for (const MailAttachment& file : draft.attachments) {
        MessageAttachment attachment;
        attachment.name = Utf8FromAnsi(file.name);
        // One unreadable file gives up the whole message, so no attachment is dropped without the
        // user knowing.
        if (!ReadSharedFile(file.path, attachment.bytes)) {
            unreadable = file.path;
            return std::nullopt;
        }
        message.attachments.push_back(std::move(attachment));
    }
    return message;
}

void OfferSupportMailFile(HWND owner, const std::string& folder, const SupportMailDraft& draft) {
    if (AskYesNo(kOfferText, owner) != IDYES) return;
    // Asked before the dialog, so that nobody picks a file for a message WriteSupportMessage would
    // refuse to build.
    if (!IsPlainMailAddress(draft.recipient)) {
        ShowMessage("The support address \"" + draft.recipient +
                        "\" is not a plain e-mail address, so no e-mail file can be saved. It "
                        "is set as SupportAddress in the section [Common] of Tessaron.ini.",
                    owner);
        return;
    }

    FileDialogOptions options;
    options.title = "Save e-mail file";
    // The dialog can only start in a folder that exists and leaves room for the name.
    const FileDialogStart start =
        UsableDialogStart(PathExists(folder) ? folder : std::string(), kSupportMailFileName);
    options.initialFolder = start.folder;
    options.initialName = start.name;
    options.filters = {{"E-mail Files (*.eml)", "*.eml"}, {"All Files (*.*)", "*.*"}};
    options.defaultExtension = "eml";
    // Browsing in the dialog must not change the current directory, on which relative paths in the
    // whole process depend.
    options.flags |= OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    std::string path;
    if (!ShowSaveFileDialog(owner, options, path)) return;

    std::string unreadable;
    // Reading waits until a file is picked, so a cancelled dialog costs nothing, and comes before
    // the replacing, so an existing file survives a failed read.
    const std::optional<SupportMessage> message = ReadSupportMessage(draft, unreadable);
    if (!message) {
        ShowMessage("Could not read " + unreadable + ", so the e-mail file was not saved.", owner);
        return;
    }
    const std::optional<std::string> text = WriteSupportMessage(*message);
    if (!text || ReplaceFileExclusive(path, *text) != ReplaceResult::Replaced) {
        ShowMessage("Could not save the e-mail file " + path + ".", owner);
        return;
    }
    // Whether a program opens it is the system's affair: the file is saved.
    ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

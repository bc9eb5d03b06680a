// The user's mail client, played for trying the shell by hand and for the
// demo's tour. Registered as the system's default mail client (the value
// DLLPath of its key under HKLM\Software\Clients\Mail), it receives the
// Simple MAPI calls that the system's MAPI32.DLL passes on. MAPISendMail
// shows the message it is handed in a window of its own, as a mail
// client's compose window would: OK sends it (nothing leaves the machine)
// and returns success, Cancel discards it and returns MAPI_USER_ABORT.

#include <windows.h>

#include <mapi.h>

#include <string>

namespace {

std::string Text(const char* text) {
    return text == nullptr ? std::string() : std::string(text);
}

std::string Describe(const MapiMessage& message) {
    std::string out;
    for (ULONG i = 0; message.lpRecips != nullptr && i < message.nRecipCount; ++i)
        out += "To: " + Text(message.lpRecips[i].lpszAddress) + "\n";
    out += "Subject: " + Text(message.lpszSubject) + "\n";
    if (message.nFileCount == 0 || message.lpFiles == nullptr) out += "No attachments\n";
    for (ULONG i = 0; message.lpFiles != nullptr && i < message.nFileCount; ++i)
        out += "Attached: " + Text(message.lpFiles[i].lpszFileName) + " (" +
               Text(message.lpFiles[i].lpszPathName) + ")\n";
    return out + "\n" + Text(message.lpszNoteText) +
           "\n\nOK sends the message; Cancel discards it. (This mail client is a stand-in:"
           " nothing leaves the machine.)";
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE, ULONG_PTR parent, lpMapiMessage message, FLAGS, ULONG) {
    if (message == nullptr) return MAPI_E_FAILURE;
    HWND owner = parent != 0 ? reinterpret_cast<HWND>(parent) : GetActiveWindow();
    const int answer =
        MessageBoxA(owner, Describe(*message).c_str(), "New message - mail client (stand-in)",
                    MB_OKCANCEL | MB_ICONINFORMATION);
    return answer == IDOK ? SUCCESS_SUCCESS : MAPI_USER_ABORT;
}

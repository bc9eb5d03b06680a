// A mail library for tests and demos, loaded in place of the system's
// MAPI32.DLL from beside the program once Wine is told to prefer it: by
// WINEDLLOVERRIDES="mapi32=n" in the environment Wine starts with (a child
// process does not take it over), or for one program by the value
// mapi32=native under HKCU\Software\Wine\AppDefaults\<program>\DllOverrides. Its
// MAPISendMail writes down everything it receives, appending one block per
// call to the file named by FAKE_MAPI_RECORD (default: MAPI32.log beside the
// DLL), and returns the number in FAKE_MAPI_RESULT (default 0, success).
//
// Block format, one item a line: texts in double quotes with \\, \", \r, \n
// and other control bytes as \xNN; a null pointer as null.
//   MAPISendMail session=0 parent=0 flags=9 reserved=0
//   message reserved=0 flags=0 subject="..." note="..." type=null date=null
//           conversation=null originator=null recipients=1 files=2
//   recipient reserved=0 class=1 name=null address="..." entry=0:null
//   file reserved=0 flags=0 position=-1 path="..." name="..." type=null
//   end

#include <windows.h>

#include <mapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

HMODULE gModule = nullptr;

std::string Quoted(const char* text) {
    if (text == nullptr) return "null";
    std::string out = "\"";
    for (const char* c = text; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '\\' || *c == '"') {
            out += '\\';
            out += *c;
        } else if (*c == '\r') {
            out += "\\r";
        } else if (*c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        } else {
            out += *c;
        }
    }
    return out + "\"";
}

std::string Pointer(const void* pointer) {
    return pointer == nullptr ? "null" : "set";
}

std::string Number(unsigned long long value) {
    return std::to_string(value);
}

std::string EnvironmentValue(const char* name) {
    char value[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length > 0 && length < sizeof value ? std::string(value, length) : std::string();
}

std::string RecordPath() {
    std::string path = EnvironmentValue("FAKE_MAPI_RECORD");
    if (!path.empty()) return path;
    char module[MAX_PATH] = {};
    GetModuleFileNameA(gModule, module, MAX_PATH);
    path = module;
    return path.substr(0, path.find_last_of("\\/") + 1) + "MAPI32.log";
}

std::string Recipient(const MapiRecipDesc& r) {
    return "recipient reserved=" + Number(r.ulReserved) + " class=" + Number(r.ulRecipClass) +
           " name=" + Quoted(r.lpszName) + " address=" + Quoted(r.lpszAddress) +
           " entry=" + Number(r.ulEIDSize) + ":" + Pointer(r.lpEntryID) + "\r\n";
}

std::string File(const MapiFileDesc& f) {
    // The position is a ULONG whose every bit set means "not placed": shown as -1.
    return "file reserved=" + Number(f.ulReserved) + " flags=" + Number(f.flFlags) +
           " position=" + std::to_string(static_cast<LONG>(f.nPosition)) +
           " path=" + Quoted(f.lpszPathName) + " name=" + Quoted(f.lpszFileName) +
           " type=" + Pointer(f.lpFileType) + "\r\n";
}

std::string Describe(LHANDLE session, ULONG_PTR parent, const MapiMessage* m, FLAGS flags,
                     ULONG reserved) {
    std::string out = "MAPISendMail session=" + Number(session) + " parent=" + Number(parent) +
                      " flags=" + Number(flags) + " reserved=" + Number(reserved) + "\r\n";
    if (m == nullptr) return out + "message null\r\nend\r\n";
    out += "message reserved=" + Number(m->ulReserved) + " flags=" + Number(m->flFlags) +
           " subject=" + Quoted(m->lpszSubject) + " note=" + Quoted(m->lpszNoteText) +
           " type=" + Quoted(m->lpszMessageType) + " date=" + Quoted(m->lpszDateReceived) +
           " conversation=" + Quoted(m->lpszConversationID) +
           " originator=" + Pointer(m->lpOriginator) + " recipients=" + Number(m->nRecipCount) +
           " files=" + Number(m->nFileCount) + "\r\n";
    if (m->lpRecips != nullptr)
        for (ULONG i = 0; i < m->nRecipCount; ++i)
            out += Recipient(m->lpRecips[i]);
    if (m->lpFiles != nullptr)
        for (ULONG i = 0; i < m->nFileCount; ++i)
            out += File(m->lpFiles[i]);
    return out + "end\r\n";
}

void Append(const std::string& path, const std::string& text) {
    const HANDLE file = CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(file);
}

} // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMail(LHANDLE session, ULONG_PTR parent, lpMapiMessage message, FLAGS flags,
                 ULONG reserved) {
    Append(RecordPath(), Describe(session, parent, message, flags, reserved));
    const std::string result = EnvironmentValue("FAKE_MAPI_RESULT");
    return result.empty() ? SUCCESS_SUCCESS : std::strtoul(result.c_str(), nullptr, 10);
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) gModule = instance;
    return TRUE;
}

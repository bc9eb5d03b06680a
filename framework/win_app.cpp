#include "framework/win_app.h"

#include "framework/ansi_path.h"

#include <vector>

namespace {

// The most recently constructed application; null before there is one and after its destructor has
// run.
CWinApp* theApp = nullptr;

enum class KeyAccess { Read, Change, Create };

// Only Create makes a missing key; Read and Change give null for it. The caller must close the key
// it receives.
HKEY OpenSectionKey(const std::string& path, KeyAccess access) {
    HKEY key = nullptr;
    LONG status =
        access == KeyAccess::Create
            ? RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE,
                              nullptr, &key, nullptr)
            : RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0,
                            access == KeyAccess::Read ? KEY_READ : KEY_READ | KEY_WRITE, &key);
    return status == ERROR_SUCCESS ? key : nullptr;
}

} // namespace

CWinApp* CurrentApp() {
    return theApp;
}

CWinApp::CWinApp() {
    theApp = this;
}

CWinApp::~CWinApp() {
    if (theApp == this) theApp = nullptr;
}

int CWinApp::Run(HINSTANCE instance) {
    instance_ = instance;
    // The files beside the program are reached through this path, also from
    // a folder whose name the ANSI code page cannot hold.
    programPath_ = ProgramFilePath();
    size_t nameStart = programPath_.find_last_of("\\/:");
    programName_ = programPath_.substr(nameStart == std::string::npos ? 0 : nameStart + 1);
    size_t dot = programName_.rfind('.');
    if (dot != std::string::npos) programName_.erase(dot);

    InitInstance();
    return ExitInstance();
}

std::string CWinApp::LoadString(unsigned id) const {
    // A string resource holds at most 4095 characters.
    std::vector<char> buffer(4096, '\0');
    // A missing string has length 0 and gives an empty result.
    int length = ::LoadStringA(instance_, id, buffer.data(), static_cast<int>(buffer.size()));
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

HICON CWinApp::LoadIcon(int id) const {
    // LoadIconA returns a shared icon, which the caller must not destroy.
    return ::LoadIconA(instance_, MAKEINTRESOURCEA(id));
}

void CWinApp::SetRegistryKey(const std::string& key) {
    registryKey_ = key;
}

std::string CWinApp::SectionKey(const std::string& section) const {
    // Key Vendor, program app and section Settings give Software\Vendor\app\Settings. The program
    // name is taken from the executable's file name, so a renamed executable uses different
    // settings.
    return "Software\\" + registryKey_ + "\\" + programName_ + "\\" + section;
}

int32_t CWinApp::GetProfileInt(const std::string& section, const std::string& entry,
                               int32_t defaultValue) const {
    HKEY key = OpenSectionKey(SectionKey(section), KeyAccess::Read);
    if (key == nullptr) return defaultValue;
    DWORD value = 0;
    DWORD size = sizeof(value);
    DWORD type = 0;
    LONG status = RegQueryValueExA(key, entry.c_str(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    // An entry of another type or size is treated like a missing one.
    if (status != ERROR_SUCCESS || type != REG_DWORD || size != sizeof(value)) return defaultValue;
    return static_cast<int32_t>(value);
}

std::string CWinApp::GetProfileString(const std::string& section, const std::string& entry,
                                      const std::string& defaultValue) const {
    HKEY key = OpenSectionKey(SectionKey(section), KeyAccess::Read);
    if (key == nullptr) return defaultValue;
    DWORD type = 0;
    DWORD size = 0;
    std::string value = defaultValue;
    // The first query fetches just type and size, so that the buffer can be made to fit before the
    // second one reads the data.
    if (RegQueryValueExA(key, entry.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        type == REG_SZ) {
        // The additional zero byte ends the text even when the stored data has no terminator of
        // its own.
        std::vector<char> buffer(size + 1, '\0');
        if (RegQueryValueExA(key, entry.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &size) == ERROR_SUCCESS)
            value.assign(buffer.data());
    }
    RegCloseKey(key);
    return value;
}

bool CWinApp::WriteProfileInt(const std::string& section, const std::string& entry, int32_t value) {
    HKEY key = OpenSectionKey(SectionKey(section), KeyAccess::Create);
    if (key == nullptr) return false;
    // The bits pass through unchanged: -1 is stored as 4294967295, and GetProfileInt turns it back
    // into -1.
    DWORD number = static_cast<DWORD>(value);
    LONG status = RegSetValueExA(key, entry.c_str(), 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&number), sizeof(number));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool CWinApp::WriteProfileString(const std::string& section, const std::string& entry,
                                 const std::string& value) {
    HKEY key = OpenSectionKey(SectionKey(section), KeyAccess::Create);
    if (key == nullptr) return false;
    // REG_SZ data includes its terminating NUL, hence one byte more than the text.
    LONG status =
        RegSetValueExA(key, entry.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool CWinApp::DeleteProfileEntry(const std::string& section, const std::string& entry) {
    // Change rather than Create, so that deleting an entry does not bring its section into being.
    // An entry that is already absent counts as deleted.
    HKEY key = OpenSectionKey(SectionKey(section), KeyAccess::Change);
    if (key == nullptr) return true;
    LONG status = RegDeleteValueA(key, entry.c_str());
    RegCloseKey(key);
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

void CWinApp::LoadStdProfileSettings(size_t maxRecent) {
    // Until this has run there is no list, and adding a path or leaving the program touches no
    // recent-file entry.
    recentFiles_ = std::make_unique<CRecentFileList>(maxRecent);
    std::vector<std::string> stored;
    for (size_t n = 0; n < maxRecent; ++n)
        stored.push_back(GetProfileString(kRecentFileSection, CRecentFileList::EntryName(n)));
    recentFiles_->ReadList(stored);
}

void CWinApp::AddToRecentFileList(const std::string& path) {
    if (recentFiles_) recentFiles_->Add(path);
}

int CWinApp::ExitInstance() {
    SaveRecentFileList();
    return 0;
}

void CWinApp::SaveRecentFileList() {
    // An unchanged list stays as it is in the store, gaps and all.
    if (!recentFiles_ || !recentFiles_->Changed()) return;
    const std::vector<std::string> stored = recentFiles_->StoredList();
    for (size_t n = 0; n < stored.size(); ++n) {
        const std::string entry = CRecentFileList::EntryName(n);
        if (stored[n].empty())
            DeleteProfileEntry(kRecentFileSection, entry);
        else
            WriteProfileString(kRecentFileSection, entry, stored[n]);
    }
}

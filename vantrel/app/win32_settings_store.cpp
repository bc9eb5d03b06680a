/*
 * Carries out the reads and writes of the settings on the real system. User values go through the
 * application's profile functions, registry texts come straight from HKEY_CURRENT_USER, and ini
 * texts use the private-profile calls. Apart from the application reference it keeps no state, and
 * the writes report no result.
 */
#include "app/win32_settings_store.h"

#include <vector>

#include "common/file_system.h"
#include "framework/win_app.h"

int32_t Win32SettingsStore::GetUserInt(const std::string& section, const std::string& entry,
                                       int32_t defaultValue) const {
    return app_.GetProfileInt(section, entry, defaultValue);
}

std::string Win32SettingsStore::GetUserString(const std::string& section,
                                              const std::string& entry) const {
    return app_.GetProfileString(section, entry);
}

void Win32SettingsStore::WriteUserInt(const std::string& section, const std::string& entry,
                                      int32_t value) {
    app_.WriteProfileInt(section, entry, value);
}

void Win32SettingsStore::WriteUserString(const std::string& section, const std::string& entry,
                                         const std::string& value) {
    app_.WriteProfileString(section, entry, value);
}

// A missing key, a missing value and a text that does not fit all give nullopt. The size counts a
// stored NUL: with maxBytes at 4, "abc" and its NUL fit, while "abcd" with one needs five bytes
// and is refused. The value's type is not checked.
std::optional<std::string> Win32SettingsStore::ReadRegistryText(const std::string& key,
                                                                const std::string& value,
                                                                size_t maxBytes) const {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    // One byte more than allowed, so that a terminating NUL always fits.
    std::vector<char> buffer(maxBytes + 1, '\0');
    DWORD size = static_cast<DWORD>(maxBytes);
    LONG status = RegQueryValueExA(handle, value.c_str(), nullptr, nullptr,
                                   reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS) return std::nullopt;
    // Built up to the first NUL, so a stored terminator does not become part of the text.
    return std::string(buffer.data());
}

std::string Win32SettingsStore::ProgramPath() const {
    return app_.ProgramPath();
}

// A result as large as the buffer or larger is the size needed, not a path, and gives an empty
// string like a failure.
std::string Win32SettingsStore::WindowsFolder() const {
    char folder[MAX_PATH + 1] = {};
    UINT length = GetWindowsDirectoryA(folder, sizeof(folder));
    return length > 0 && length < sizeof(folder) ? std::string(folder, length) : std::string();
}

bool Win32SettingsStore::PathExists(const std::string& path) const {
    return ::PathExists(path);
}

// A longer text is cut, not refused: with maxChars at 3, "abcdef" comes back as "abc". The extra
// byte in the buffer is for the NUL.
std::string Win32SettingsStore::ReadIniText(const std::string& file, const std::string& section,
                                            const std::string& entry, size_t maxChars) const {
    std::vector<char> buffer(maxChars + 1, '\0');
    DWORD length = GetPrivateProfileStringA(section.c_str(), entry.c_str(), "", buffer.data(),
                                            static_cast<DWORD>(buffer.size()), file.c_str());
    return std::string(buffer.data(), length);
}

// An empty value leaves the entry in the file with nothing after the equals sign; only a null
// pointer would remove it.
void Win32SettingsStore::WriteIniText(const std::string& file, const std::string& section,
                                      const std::string& entry, const std::string& value) {
    WritePrivateProfileStringA(section.c_str(), entry.c_str(), value.c_str(), file.c_str());
}

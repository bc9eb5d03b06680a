#pragma once
// The places the shell's settings come from and go to: the shell's per-user
// profile, the per-user registry, the suite's INI file, the program's path
// and the Windows folder. The settings rules work against this interface so
// that they can be tested with a store of the tests' own.

#include <cstdint>
#include <optional>
#include <string>

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual int32_t GetUserInt(const std::string& section, const std::string& entry,
                               int32_t defaultValue) const = 0;
    virtual std::string GetUserString(const std::string& section,
                                      const std::string& entry) const = 0;
    virtual void WriteUserInt(const std::string& section, const std::string& entry,
                              int32_t value) = 0;
    virtual void WriteUserString(const std::string& section, const std::string& entry,
                                 const std::string& value) = 0;

    // Value of a per-user registry key, cut at its first NUL byte; nothing
    // when the key does not open, the value is missing or it does not fit
    // into maxBytes bytes with its terminating NUL.
    virtual std::optional<std::string>
    ReadRegistryText(const std::string& key, const std::string& value, size_t maxBytes) const = 0;

    virtual std::string ProgramPath() const = 0;
    virtual std::string WindowsFolder() const = 0;
    virtual bool PathExists(const std::string& path) const = 0;

    // An INI entry cut to maxChars characters; empty when missing.
    virtual std::string ReadIniText(const std::string& file, const std::string& section,
                                    const std::string& entry, size_t maxChars) const = 0;
    virtual void WriteIniText(const std::string& file, const std::string& section,
                              const std::string& entry, const std::string& value) = 0;
};

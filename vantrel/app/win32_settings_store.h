/*
 * Stands between the settings rules and Windows, so that those rules need only the SettingsStore
 * interface. Nothing is cached: a read asks the system anew, and a store can be made for a single
 * operation.
 */
#pragma once
// The settings stores of a real run: the application's per-user profile,
// the per-user registry, Tessaron.ini through the private-profile calls.

#include "app/settings_store.h"

class CWinApp;

class Win32SettingsStore : public SettingsStore {
  public:
    explicit Win32SettingsStore(CWinApp& app) : app_(app) {}

    int32_t GetUserInt(const std::string& section, const std::string& entry,
                       int32_t defaultValue) const override;
    std::string GetUserString(const std::string& section, const std::string& entry) const override;
    void WriteUserInt(const std::string& section, const std::string& entry, int32_t value) override;
    void WriteUserString(const std::string& section, const std::string& entry,
                         const std::string& value) override;
    // nullopt keeps an absent value apart from one that is present but empty.
    std::optional<std::string> ReadRegistryText(const std::string& key, const std::string& value,
                                                size_t maxBytes) const override;
    std::string ProgramPath() const override;
    std::string WindowsFolder() const override;
    bool PathExists(const std::string& path) const override;
    // A missing entry and an empty one both give an empty string.
    std::string ReadIniText(const std::string& file, const std::string& section,
                            const std::string& entry, size_t maxChars) const override;
    void WriteIniText(const std::string& file, const std::string& section, const std::string& entry,
                      const std::string& value) override;

  private:
    // Borrowed, not owned: the application object has to outlive the store.
    CWinApp& app_;
};

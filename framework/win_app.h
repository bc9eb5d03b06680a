#pragma once
// The application object: instance handle, resources, the per-user profile
// under HKCU\Software\<key>\<program>\<section> and the recent-file list.

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "framework/recent_file_list.h"

class CDialog;

class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Runs InitInstance and ExitInstance; the result is the process exit code.
    int Run(HINSTANCE instance);

    HINSTANCE Instance() const { return instance_; }
    std::string LoadString(unsigned id) const;
    HICON LoadIcon(int id) const;
    // Full path of the program file (the short form of a folder that the
    // ANSI code page cannot hold) and its name without folder and extension.
    const std::string& ProgramPath() const { return programPath_; }
    const std::string& ProgramName() const { return programName_; }

    void SetRegistryKey(const std::string& key);
    int32_t GetProfileInt(const std::string& section, const std::string& entry,
                          int32_t defaultValue) const;
    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = std::string()) const;
    bool WriteProfileInt(const std::string& section, const std::string& entry, int32_t value);
    bool WriteProfileString(const std::string& section, const std::string& entry,
                            const std::string& value);
    bool DeleteProfileEntry(const std::string& section, const std::string& entry);

    // Creates the recent-file list with room for maxRecent entries and loads it.
    void LoadStdProfileSettings(size_t maxRecent);
    void AddToRecentFileList(const std::string& path);
    CRecentFileList& RecentFiles() { return *recentFiles_; }
    // Writes the recent-file list to the profile when it changed.
    void SaveRecentFileList();

    CDialog* mainWindow = nullptr;

  protected:
    virtual bool InitInstance() { return false; }
    // Saves the recent-file list; the result is the exit code.
    virtual int ExitInstance();

  private:
    std::string SectionKey(const std::string& section) const;

    HINSTANCE instance_ = nullptr;
    std::string programPath_;
    std::string programName_;
    std::string registryKey_;
    std::unique_ptr<CRecentFileList> recentFiles_;
};

// The one application object of the process.
CWinApp* CurrentApp();

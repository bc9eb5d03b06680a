#pragma once
// Runs the real kitsplay program, as a user would, in a folder of the test's
// choosing, and captures the bytes it writes to standard output and to
// standard error.

#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
    int status = -1;
    std::string output;
    std::string errors; // standard error, kept apart from the console texts
};

// What the program writes first on every run.
extern const std::string kBanner;

// The program, beside the test binary.
std::filesystem::path KitsplayPath();

// Runs kitsplay (found beside the test binary) with args in folder. With
// stdout_path set, standard output goes to that file instead of the capture.
ProgramResult RunKitsplay(const std::string& folder, const std::vector<std::string>& args,
                          const std::string& stdout_path = "");

#ifdef _WIN32
constexpr bool kWindowsBuild = true;
#else
constexpr bool kWindowsBuild = false;
#endif

// What the build at hand gives: windows on Windows, linux on Linux.
inline const char* ByBuild(const char* windows, const char* linux) {
    return kWindowsBuild ? windows : linux;
}

// A path as the program shows it in its messages, written with "\\": so on
// Windows; on Linux with "/" for every "\\".
std::string Shown(std::string path);

// Standard error as the program writes lines ended by "\n": on Windows its
// text stream ends them with CR LF.
std::string ErrorLines(std::string lines);

// A fresh empty folder for one test, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string File(const std::string& relative) const; // path_ + "/" + relative
    void Write(const std::string& relative, const std::string& bytes) const; // makes folders
    std::string Read(const std::string& relative) const;                     // empty when missing
    bool Exists(const std::string& relative) const;

  private:
    std::string path_;
};

#pragma once
// Catches what this process writes to its standard output (file descriptor
// 1) while the object lives, so that tests can look at console messages.

#include <string>

class StdoutCapture {
  public:
    StdoutCapture();
    ~StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    // Ends the capture (once) and returns the bytes written meanwhile.
    std::string Finish();

  private:
    std::string path_;
    int saved_ = -1;
};

#pragma once
// A picture or catalog that replaces only the file it is named by, and only
// when it is complete. It is written to a stand-in that is created anew,
// exclusively and never through a link, under a name no other file has, in
// the folder of the file it becomes; it is renamed into place when complete
// and removed on every failure, and on the signals that end the program
// (on Windows, the console's interrupts). A picture named by a link is
// written where the link points; an earlier file keeps its mode bits; a
// read-only file, or one that is not a plain file, is refused. Two runs at
// once each rename a complete file, so one complete file remains.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

class OutputFile {
  public:
    OutputFile();
    ~OutputFile(); // removes a stand-in that was not put in place
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Resolves links and checks the file the output becomes, then creates
    // the stand-in. False with error set when the output cannot be written.
    bool Open(const std::filesystem::path& name, std::string& error);

    std::ostream& stream() { return stream_; }

    // Flushes the stream and puts the stand-in in place of the file. False
    // with error set when anything failed; the stand-in is then gone.
    bool Commit(std::string& error);

  private:
    class Buffer : public std::streambuf {
      public:
        explicit Buffer(OutputFile& file);

      protected:
        int_type overflow(int_type c) override;
        int sync() override;

      private:
        bool Drain();
        OutputFile& file_;
        char block_[1 << 16];
    };

    // The platform's part (output_file_posix.cpp, output_file_win32.cpp).
    bool CheckTarget(std::string& error);
    bool CreateStandIn(std::string& error);
    bool WriteRaw(const char* bytes, std::size_t size);
    bool PutInPlace(std::string& error);
    void Discard();

    // The portable part of the stand-in's name: a hidden name beside the
    // target, its file name cut to kKeptName, and a random tag.
    std::filesystem::path StandInName(std::uint64_t tag) const;

    // As much of the file's name as the stand-in's name takes, so that it
    // stays within the 255 characters a name may have.
    static constexpr std::size_t kKeptName = 200;

    std::filesystem::path target_;   // the file the output becomes
    std::filesystem::path stand_in_; // while it is written
    std::intptr_t handle_ = -1;      // of the open stand-in
    bool replaces_ = false;          // an earlier file is there
    unsigned mode_ = 0;              // the earlier file's mode bits
    bool failed_ = false;            // a write failed
    std::unique_ptr<Buffer> buffer_;
    std::ostream stream_;
};

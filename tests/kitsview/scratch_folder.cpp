/*
 * Makes and removes a test's temporary folder and moves whole files as raw bytes.
 */
#include "scratch_folder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
    std::mt19937_64 random{std::random_device{}()};
    // create_directory returns false when the folder already exists, so a taken number leads to
    // another draw; other failures throw.
    do {
        path_ =
            fs::temp_directory_path() / ("kitsview-test-" + std::to_string(random() % 1000000000));
    } while (!fs::create_directory(path_));
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string GoldenPage(const std::string& relative) {
    return ReadBytes(std::string(KITSPLAY_GOLDEN_DATA) + "/" + relative);
}

/*
 * Reads an expected file in binary; a missing one is reported as a failure and then compares as
 * empty bytes.
 */
#include "common/golden.h"

#include <cstdio>
#include <gtest/gtest.h>

#include "common/file_bytes.h"

std::string Golden(const std::string& folder, const std::string& name) {
    const std::string path = std::string(KITSPLAY_TEST_DATA) + "/" + folder + "/" + name;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr) << folder << "/" << name << " is missing";
    return ReadAndClose(file);
}

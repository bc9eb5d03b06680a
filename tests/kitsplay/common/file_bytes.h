#pragma once
// Reading whole files back in tests.

#include <cstdio>
#include <string>

// The bytes from the current position of file to its end; closes the file.
// Empty when file is null, so that a failed open shows as a mismatch.
std::string ReadAndClose(std::FILE* file);

// The bytes of the file at path; empty when it cannot be opened.
std::string FileBytes(const std::string& path);

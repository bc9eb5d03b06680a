#pragma once
// The few file-system questions and clean-ups that several shell modules share.

#include <string>

// True for an existing file or folder or the root of an existing drive;
// a name with a wildcard matches nothing.
bool PathExists(const std::string& path);

// Deletes the Design Manager log file named logFile, ignoring every failure;
// an empty name deletes nothing.
void DeleteDesignLog(const std::string& logFile);

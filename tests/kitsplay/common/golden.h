#pragma once
// Expected output files kept in the test tree.

#include <string>

// The bytes of <folder>/<name> under the test data; a failure when missing.
std::string Golden(const std::string& folder, const std::string& name);

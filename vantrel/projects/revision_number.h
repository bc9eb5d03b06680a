#pragma once
// The revision number's text rules.

#include <string>

// Adds one to the number's last digit, carrying over "9"s and skipping
// anything that is not a digit; "1" goes in front when the carry runs off the
// start or there is no digit at all.
std::string IncrementVersion(const std::string& text);

// Keeps only digits and points, and makes each run of points a single point.
std::string CleanRevisionNumber(const std::string& text);

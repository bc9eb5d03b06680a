#pragma once
// The text of the message that reports a program which could not be started.

#include <cstdint>
#include <optional>
#include <string>

// Names the program (its whole command line, or with `parameters` given its
// path, followed by the parameters on a line of their own) and the system's
// error code.
std::string LaunchFailureMessage(const std::string& program, uint32_t errorCode,
                                 const std::optional<std::string>& parameters = std::nullopt);

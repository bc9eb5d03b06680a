#pragma once
// Texts of the messages that report a program which could not be started.

#include <cstdint>
#include <string>

std::string LaunchFailureMessage(const std::string& commandLine, uint32_t errorCode);

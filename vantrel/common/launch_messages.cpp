/*
 * Builds the failure text; the code is cast to signed, so 0xFFFFFFFF is shown as -1.
 */
#include "common/launch_messages.h"

std::string LaunchFailureMessage(const std::string& commandLine, uint32_t errorCode) {
    if (commandLine.empty()) return "Failed to execute because the path was empty";
    return "Failed to execute : " + commandLine + " \nError code " +
           std::to_string(static_cast<int32_t>(errorCode));
}

#include "common/launch_messages.h"

std::string LaunchFailureMessage(const std::string& program, uint32_t errorCode,
                                 const std::optional<std::string>& parameters) {
    if (program.empty()) return "Failed to execute because the path was empty";
    std::string text = "Failed to execute : " + program + " \n";
    if (parameters) text += "\nParameters : " + *parameters + "\n";
    return text + "Error code " + std::to_string(static_cast<int32_t>(errorCode));
}

#include "common/launch_program.h"

#include "common/child_process.h"

uint32_t LaunchProgram(const std::string& commandLine) {
    ChildProcess program;
    return program.Start(commandLine);
}

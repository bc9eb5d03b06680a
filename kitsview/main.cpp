/*
 * Passes the arguments after the program's name to RunKitsview.
 */
#include <iostream>
#include <string>
#include <vector>

#include "kitsview/command.h"

int main(int argc, char** argv) {
    return RunKitsview(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

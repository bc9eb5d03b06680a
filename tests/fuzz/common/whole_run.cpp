#include "whole_run.h"

#include "front/decompiler.h"

namespace {

template <int kCount> void Run(const char* const (&args)[kCount]) {
    RunDecompiler(kCount, args);
}

} // namespace

void RunOnePlacement(const char* mode, const std::string& library, size_t input_size) {
    const char* path = library.c_str();
    switch (input_size % 3) {
    case 0: {
        const char* const unplaced[] = {"kitsplay", mode, path};
        Run(unplaced);
        break;
    }
    case 1: {
        const char* const searched[] = {"kitsplay", mode, "/P", path};
        Run(searched);
        break;
    }
    default: {
        const char* const given[] = {"kitsplay", mode, "/P", "/X:3000", "/Y:2000", path};
        Run(given);
        break;
    }
    }
}

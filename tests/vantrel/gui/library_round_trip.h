#pragma once
// The library round trip on the rig machine: a board library becomes a
// design with the decompiler, the design a library again with the shell's
// Compile, and that library a design again, which holds the same shapes.
// Used by its GUI test and by the demo.

#include <functional>
#include <string>

namespace rig {

struct RoundTrip {
    std::string failure; // empty when every step worked
    std::string firstDesign;
    std::string library;
    std::string secondDesign; // paths on the rig machine
};

// In `work` (emptied first): the library of the fixture `description` as
// FIRST\SAMPLE.LIB, decompiled to FIRST\SAMPLE.ddf, which goes into the
// board folder as SAMPLE.DDF; the shell's Compile (the real Vantrel.exe,
// driven from outside) makes SAMPLE.l55 in the library folder (an earlier
// one is deleted first); that goes to
// SECOND\SAMPLE.LIB and is decompiled to SECOND\SAMPLE.ddf. Needs the
// prepared machine (PrepareMachine) with the Tip of the Day off. `step`
// hears what is being done.
RoundTrip RunLibraryRoundTrip(const std::string& description, const std::string& work,
                              const std::function<void(const std::string&)>& step);

} // namespace rig

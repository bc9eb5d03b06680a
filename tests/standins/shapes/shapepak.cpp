// Stand-in for the suite's library compiler, for tests and demos: puts the
// shapes of board designs into a board library that the board decompiler
// reads (command line in compile_job.h). Messages go to standard error.
// Exit status 0 when the library was written; 1 when it was not, which
// leaves it as it was; 2 for a command line it cannot follow. Besides its
// start (standin_record.h) it notes the library's size as it found it.
//
// SHAPEPAK_FAULT plays a compiler that goes wrong: "part" writes the first
// half of the library and exits 1 (a full disk), "nothing" exits 0 without
// writing anything.

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "compile_job.h"
#include "library_shapes.h"
#include "standin_record.h"

namespace {

int Fail(const std::string& message, int status = 1) {
    std::cerr << "shapepak: " << message << "\n";
    return status;
}

} // namespace

int main(int argc, char** argv) {
    RecordStart();
    CompileJob job;
    std::string error;
    if (!ParseCompileArguments(std::vector<std::string>(argv + 1, argv + argc), job, error))
        return Fail(error, 2);

    std::vector<NamedShape> shapes;
    std::string bytes;
    RecordNote(ReadWholeFile(job.library, bytes)
                   ? std::to_string(bytes.size()) + " bytes in " + job.library
                   : "no file " + job.library);
    if (!job.newLibrary && ReadWholeFile(job.library, bytes) && !bytes.empty() &&
        !ReadLibraryShapes(bytes, shapes))
        return Fail(job.library + " is no board library; give /n to write it anew");
    for (const std::string& source : job.sources) {
        if (!ReadWholeFile(source, bytes)) return Fail("cannot read " + source);
        const std::vector<NamedShape> found = DesignShapes(bytes);
        if (!CheckShapeNames(found, source, error)) return Fail(error);
        MergeShapes(shapes, found);
    }
    if (shapes.empty()) return Fail("the designs hold no shapes; " + job.library + " is unchanged");

    bytes = LibraryBytes(shapes);
    const char* fault = std::getenv("SHAPEPAK_FAULT");
    const std::string played = fault != nullptr ? fault : "";
    if (played == "nothing") return 0;
    if (played == "part") bytes.resize(bytes.size() / 2);
    std::ofstream out(job.library, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return Fail("cannot write " + job.library);
    if (played == "part") return Fail("the disk is full; " + job.library + " is cut short");
    std::cout << shapes.size() << (shapes.size() == 1 ? " shape" : " shapes") << " written to "
              << job.library << "\n";
    return 0;
}

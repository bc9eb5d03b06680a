#include "board/shape_scans.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>

#include "support/file_identity.h"
#include "support/interrupts.h"
#include "support/open_file.h"

namespace {

// Library bytes that make one more thread worth its start.
constexpr uint64_t kBytesPerThread = uint64_t{1} << 20;
constexpr unsigned kMaxThreads = 8;

// The further readers a library of size bytes is worth. The processors are
// counted only for a library that is worth one: the count reads a file of
// the system.
unsigned HelpersFor(uint64_t size) {
    const uint64_t by_size = size / kBytesPerThread;
    if (by_size == 0) return 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<uint64_t>({by_size, cores - 1, kMaxThreads - 1}));
}

// A further reader of the library on a stream of its own.
struct Helper {
    OpenFile file;
    std::unique_ptr<LibraryReader> reader;
};

} // namespace

std::vector<ShapeScan> ScanShapes(const PartTable& parts, int count, LibraryReader& library,
                                  const char* library_path) {
    std::vector<ShapeScan> scans(static_cast<size_t>(count));
    std::atomic<int> next{0};
    auto scan_shapes = [&](LibraryReader& reader) {
        for (int slot; (slot = next.fetch_add(1)) < count;) {
            reader.Seek(parts[slot].offset);
            scans[static_cast<size_t>(slot)] = ScanShape(reader);
        }
    };

    const unsigned wanted = count > 1 ? HelpersFor(VersionOfStream(library.file()).size) : 0;
    const FileIdentity source = wanted > 0 ? IdentityOfStream(library.file()) : FileIdentity{};
    std::vector<Helper> helpers(wanted);
    std::vector<std::thread> threads;
    threads.reserve(wanted);
    {
        // Interrupts are taken on this thread alone: the helpers start with
        // them held and keep them so.
        InterruptsHeld held;
        for (Helper& helper : helpers) {
            if (!helper.file.Open(library_path, "rb") ||
                !SameFile(IdentityOfStream(helper.file.get()), source))
                break;
            helper.reader = std::make_unique<LibraryReader>(helper.file.get());
            try {
                threads.emplace_back(scan_shapes, std::ref(*helper.reader));
            } catch (const std::system_error&) {
                break; // no thread to be had: the others do the work
            }
        }
    }
    scan_shapes(library);
    for (std::thread& thread : threads)
        thread.join();
    return scans;
}

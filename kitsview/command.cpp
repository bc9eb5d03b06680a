/*
 * Takes a page from file to picture in fixed steps: read its bytes, parse them into a Picture,
 * draw the SVG text in memory and store it. Each step reports failure through a shared error
 * string and ends the run with status 1. The output file is not touched until parsing and drawing
 * have succeeded, which is why a bad page leaves an existing picture alone.
 */
#include "command.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "page_reader.h"
#include "svg_writer.h"

namespace fs = std::filesystem;

namespace {

// Far beyond any page kitsplay writes; guards against reading a wrong file
// whole.
constexpr std::uintmax_t kLargestPage = 64u << 20;

const char kUsage[] = "usage: kitsview <design.ddf | sheet.sch> [<picture.svg>]\n"
                      "Draws a board design or schematic sheet written by kitsplay as an SVG\n"
                      "picture; without a picture name it goes beside the page as <name>.svg.\n";

bool ReadWhole(const fs::path& path, std::string& bytes, std::string& error) {
    std::error_code failure;
    // Folders and missing files are turned away here, before a size is asked for.
    if (!fs::is_regular_file(path, failure)) {
        error = "cannot open " + path.string();
        return false;
    }
    if (fs::file_size(path, failure) > kLargestPage) {
        error = path.string() + " is too large to be a decompiled page";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    return true;
}

// The new picture is written beside the old one and replaces it only when
// complete.
bool WriteWhole(const fs::path& path, const std::string& bytes, std::string& error) {
    // The suffix is appended to the full name, "a.svg" giving "a.svg.tmp", so the file lies in the
    // same folder and can be renamed into place. A file already under that name is overwritten.
    fs::path partial = path;
    partial += ".tmp";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing writes out buffered bytes and can fail itself, for instance on a full disk, so
        // the state is tested only afterwards. The file must also be closed before the rename.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(partial, ignored);
            error = "cannot write " + path.string();
            return false;
        }
    }
    std::error_code failure;
    fs::rename(partial, path, failure);
    if (failure) {
        fs::remove(partial, failure);
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// Asks the file system instead of comparing names, so links and other spellings of one path are
// recognised. A picture that does not exist yet counts as different.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code failure;
    return fs::equivalent(a, b, failure) && !failure;
}

} // namespace

int RunKitsview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Requested help goes to the normal output with status 0; a wrong number of arguments sends
    // the same text to the error output with status 1.
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "/?")) {
        out << kUsage;
        return 0;
    }
    if (args.empty() || args.size() > 2) {
        err << kUsage;
        return 1;
    }
    const fs::path page = args[0];
    fs::path picture_path =
        args.size() == 2 ? fs::path(args[1]) : fs::path(page).replace_extension(".svg");
    std::string bytes, error;
    Picture picture;
    if (!ReadWhole(page, bytes, error)) {
        err << "kitsview: " << error << "\n";
        return 1;
    }
    if (!ReadPage(bytes, picture, error)) {
        err << "kitsview: " << page.string() << ": " << error << "\n";
        return 1;
    }
    // Has to come before WriteWhole, whose rename would replace the page. It also covers a page
    // that already ends in ".svg", where the default picture name is the page itself.
    if (SameFile(page, picture_path)) {
        err << "kitsview: the picture would overwrite the page " << page.string() << "\n";
        return 1;
    }
    const std::string svg = DrawSvg(picture, PageCaption(picture, page.filename().string()));
    if (!WriteWhole(picture_path, svg, error)) {
        err << "kitsview: " << error << "\n";
        return 1;
    }
    out << "Picture of " << page.string() << " written to " << picture_path.string() << " ("
        << picture.placements.size() << " of " << picture.parts.size() << " parts placed)\n";
    return 0;
}

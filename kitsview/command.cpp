/*
 * Turns the command line into a Request and carries it out. Run picks the mode and the paths,
 * Produce does the work and Draw reports the result. The page is read twice through the same
 * stream: first into a summary, which the caption and the writer need before any output, then into
 * the writer. Output goes through OutputFile and counts only once Commit succeeds, so each earlier
 * return abandons it. Errors travel up as text in error, and only Draw, Run and RunKitsview print.
 */
#include "kitsview/command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <new>

#include "kitsview/catalog_writer.h"
#include "kitsview/output_file.h"
#include "kitsview/page_caption.h"
#include "kitsview/page_input.h"
#include "kitsview/page_reader.h"
#include "kitsview/page_summary.h"
#include "kitsview/svg_writer.h"
#include "kitsview/version.h"

namespace fs = std::filesystem;

namespace {

const char kUsage[] =
    "usage: kitsview <design.ddf | sheet.sch> [<picture.svg>]\n"
    "       kitsview --catalog <design.ddf | sheet.sch> <catalog.html>\n"
    "       kitsview --help | --version\n"
    "Draws a board design or schematic sheet written by kitsplay as an SVG picture;\n"
    "without a picture name it goes beside the page as <name>.svg. With --catalog it\n"
    "writes one HTML page that shows every part of the design on its own, with a\n"
    "search by name.\n";

struct Request {
    bool catalog = false;
    fs::path page, output;
};

bool EndsWithNoCase(const std::string& text, const std::string& end) {
    // The length test must come first, or the iterator would step back past the start of a short
    // text. The casts are needed because tolower is undefined for negative char values.
    return text.size() >= end.size() &&
           std::equal(end.begin(), end.end(), text.end() - static_cast<std::ptrdiff_t>(end.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

// The output's name is checked before anything is read or written, so that
// a slip on the command line never costs another file.
bool CheckOutputName(const Request& request, std::string& error) {
    const std::string name = request.output.string();
    if (request.catalog ? EndsWithNoCase(name, ".html") || EndsWithNoCase(name, ".htm")
                        : EndsWithNoCase(name, ".svg"))
        return true;
    error = request.catalog ? "the catalog's name must end in .html or .htm: " + name
                            : "the picture's name must end in .svg: " + name;
    return false;
}

bool SameFile(const fs::path& a, const fs::path& b) {
    // An output that does not exist yet is no error here: any failure to compare counts as "not
    // the same file".
    std::error_code failure;
    return fs::equivalent(a, b, failure) && !failure;
}

// The second reading goes to the writer and to a second summary, which
// tells whether the page changed between the readings.
class BothSinks : public PageSink {
  public:
    BothSinks(PageSink& first, PageSink& second) : first_(first), second_(second) {}
    void Frame(const PageFrame& frame) override {
        first_.Frame(frame);
        second_.Frame(frame);
    }
    void Part(const PartDrawing& part) override {
        first_.Part(part);
        second_.Part(part);
    }
    void Place(const Placement& placement) override {
        first_.Place(placement);
        second_.Place(placement);
    }

  private:
    PageSink& first_;
    PageSink& second_;
};

bool SameSummary(const PageSummary& a, const PageSummary& b) {
    // Compares the number of parts, the number of placements and the page's edges, not the names
    // or drawings of the parts.
    return a.parts.size() == b.parts.size() && a.placements == b.placements &&
           a.page.left == b.page.left && a.page.top == b.page.top && a.page.right == b.page.right &&
           a.page.bottom == b.page.bottom;
}

// Writer must be a PageSink that is built from a stream, a summary and a caption and has a
// Finish(). The end of the document is written only after the second summary matches the first,
// because what the writer drew relied on the first. On false the output is left uncommitted.
template <typename Writer>
bool WriteOutput(std::istream& in, const PageSummary& summary, const std::string& caption,
                 OutputFile& output, std::string& error) {
    Writer writer(output.stream(), summary, caption);
    PageSummary again;
    BothSinks both(writer, again);
    if (!ReadPage(in, both, error)) return false;
    if (!SameSummary(summary, again)) {
        error = "the page changed while it was read";
        return false;
    }
    writer.Finish();
    return true;
}

// Reads the page and writes its picture or catalog; false with the whole
// message in error, so that Draw reports every failure the same way.
bool Produce(const Request& request, PageSummary& summary, std::string& error) {
    if (!CheckOutputName(request, error)) return false;
    std::ifstream in;
    if (!OpenPage(request.page, in, error)) return false;
    if (!ReadPage(in, summary, error)) {
        error = request.page.string() + ": " + error;
        return false;
    }
    // This has to precede output.Open and also catches a page reached by another path or a link,
    // which comparing the names would miss.
    if (SameFile(request.page, request.output)) {
        error = std::string("the ") + (request.catalog ? "catalog" : "picture") +
                " would overwrite the page " + request.page.string();
        return false;
    }
    OutputFile output;
    if (!output.Open(request.output, error)) return false;
    // The caption is built from the summary, so it can only be made after the first reading.
    const std::string caption = PageCaption(summary, DisplayName(request.page));
    const bool written = request.catalog
                             ? WriteOutput<CatalogWriter>(in, summary, caption, output, error)
                             : WriteOutput<SvgPictureWriter>(in, summary, caption, output, error);
    if (!written) {
        error = request.page.string() + ": " + error;
        return false;
    }
    return output.Commit(error);
}

int Draw(const Request& request, std::ostream& out, std::ostream& err) {
    PageSummary summary;
    std::string error;
    if (!Produce(request, summary, error)) {
        err << "kitsview: " << error << "\n";
        return 1;
    }
    const std::size_t parts = summary.parts.size();
    out << (request.catalog ? "Catalog of " : "Picture of ") << request.page.string()
        << " written to " << request.output.string() << " (" << parts
        << (parts == 1 ? " part" : " parts");
    // A catalog ignores placements, so only a picture reports them, as in "(3 parts, 5 placed)".
    if (!request.catalog) out << ", " << summary.placements << " placed";
    out << ")\n";
    return 0;
}

int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "/?")) {
        out << kUsage;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "kitsview " << kKitsviewVersion << "\n";
        return 0;
    }
    Request request;
    if (!args.empty() && args[0] == "--catalog") {
        if (args.size() != 3) {
            err << kUsage;
            return 1;
        }
        request.catalog = true;
        request.page = FindPage(args[1]);
        request.output = args[2];
    } else {
        // Anything starting with "--" that was not handled above is refused here, so a mistyped
        // option is not taken for a page name. "--help" with a further argument ends here too.
        if (args.empty() || args.size() > 2 || args[0].rfind("--", 0) == 0) {
            err << kUsage;
            return 1;
        }
        request.page = FindPage(args[0]);
        // The name comes from the path FindPage returned, so "boards/a.ddf" gives "boards/a.svg".
        // The copy is needed because replace_extension changes the path it is called on.
        request.output =
            args.size() == 2 ? fs::path(args[1]) : fs::path(request.page).replace_extension(".svg");
    }
    return Draw(request, out, err);
}

} // namespace

int RunKitsview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Only running out of memory is turned into a message; other exceptions pass through.
    // Unwinding destroys the OutputFile in Produce, which discards its unfinished output.
    try {
        return Run(args, out, err);
    } catch (const std::bad_alloc&) {
        err << "kitsview: out of memory\n";
        return 1;
    }
}

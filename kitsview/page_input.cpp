#include "kitsview/page_input.h"

namespace fs = std::filesystem;

bool OpenPage(const fs::path& page, std::ifstream& in, std::string& error) {
    std::error_code failure;
    if (!fs::is_regular_file(page, failure)) {
        error = "cannot open " + page.string();
        return false;
    }
    in.open(page, std::ios::binary);
    if (!in) {
        error = "cannot open " + page.string();
        return false;
    }
    return true;
}

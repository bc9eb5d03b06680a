/*
 * Builds the update page's address from the configured site, using the default site when the
 * configured one fails the check.
 */
#include "tools/update_page.h"

#include <algorithm>
#include <cctype>

namespace {

// The prefix must be given in lower case, since only the text is lowered. Text equal to the prefix
// fails, so a scheme without a host is refused.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsWebAddress(const std::string& site) {
    if (!StartsWithNoCase(site, "http://") && !StartsWithNoCase(site, "https://")) return false;
    return std::none_of(site.begin(), site.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F || c == '"';
    });
}

} // namespace

std::string UpdatePageAddress(const std::string& site) {
    std::string address = site;
    // Stripping every trailing slash first leaves exactly one before the page name.
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    if (!IsWebAddress(address)) address = kDefaultUpdateSite;
    return address + '/' + kUpdatePage;
}

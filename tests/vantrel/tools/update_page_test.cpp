/*
 * Checks how the update page's address is made from the configured site: trailing slashes give way
 * to a single one before the page name, and a site that is not a usable web address is replaced by
 * the default.
 */
#include "tools/update_page.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AddressCase {
    std::string site;
    std::string expected;
};

void PrintTo(const AddressCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.site);
}

class UpdatePageAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(UpdatePageAddressTest, OneSlashBetweenSiteAndPage) {
    EXPECT_EQ(UpdatePageAddress(GetParam().site), GetParam().expected);
}

const std::string kDefault = "https://updates.example.com/px_files.html";

// The scheme is matched in either case, but the site's own spelling is kept. A scheme with no host
// after it, or a quote, blank or tab anywhere in the site, leads to the default.
INSTANTIATE_TEST_SUITE_P(
    Sites, UpdatePageAddressTest,
    testing::Values(
        AddressCase{"", kDefault}, AddressCase{"https://updates.example.com", kDefault},
        AddressCase{"http://intranet.example.org", "http://intranet.example.org/px_files.html"},
        AddressCase{"HTTPS://Mirror.Example.net//", "HTTPS://Mirror.Example.net/px_files.html"},
        AddressCase{"https://example.net/suite/", "https://example.net/suite/px_files.html"},
        // What the system shell would run or open as a file.
        AddressCase{"C:\\Windows\\System32\\calc.exe", kDefault},
        AddressCase{"file:///C:/evil.bat", kDefault}, AddressCase{"updates.example.org", kDefault},
        AddressCase{"https://", kDefault}, AddressCase{"https:///", kDefault},
        AddressCase{"https://a.example.com\" /x", kDefault},
        AddressCase{"https://a.example.com x", kDefault},
        AddressCase{"https://a.example.com\tx", kDefault}));

} // namespace

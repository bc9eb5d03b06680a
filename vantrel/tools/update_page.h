#pragma once
// The address of the suite's update page, which the system shell opens in
// the user's web browser.

#include <string>

// Stands in for the maker's site until [Common] UpdateSite names one.
inline constexpr char kDefaultUpdateSite[] = "https://updates.example.com";
inline constexpr char kUpdatePage[] = "px_files.html";

// The site, one "/" and the page. A site that is no http or https address
// (or holds a blank, a quote or a control character) gives the default
// site instead: the system shell would start a program or open a file
// named there.
std::string UpdatePageAddress(const std::string& site);

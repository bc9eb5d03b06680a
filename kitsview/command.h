#pragma once
// The kitsview command: reads a decompiled page and writes its picture or
// its catalog.
//
//   kitsview <design.ddf | sheet.sch> [<picture.svg>]
//   kitsview --catalog <design.ddf | sheet.sch> <catalog.html>
//   kitsview --help | -h | --version
//
// Without a picture name the picture goes beside the page with the
// extension ".svg". A picture's name must end in ".svg", a catalog's in
// ".html" or ".htm" (any letter case); no other file is ever written.
// Returns the exit status: 0 when the output is written, 1 for a usage
// error or a page that cannot be read or drawn (the message says why; an
// existing output file is then left as it was).

#include <ostream>
#include <string>
#include <vector>

int RunKitsview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

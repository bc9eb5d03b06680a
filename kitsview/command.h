#pragma once
// The kitsview command: reads a decompiled page and writes its picture.
//
//   kitsview <design.ddf | sheet.sch> [<picture.svg>]
//
// Without a picture name the picture goes beside the page with the
// extension ".svg". Returns the exit status: 0 when the picture is written,
// 1 for a usage error or a page that cannot be read or drawn (the message
// says why; an existing picture is then left as it was).

#include <ostream>
#include <string>
#include <vector>

int RunKitsview(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

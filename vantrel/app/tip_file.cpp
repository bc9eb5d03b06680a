/*
 * Adds the file's lines to tips without clearing it, so entries already there stay in front.
 */
#include "app/tip_file.h"

#include "framework/text_file.h"

bool ReadTipFile(const std::string& path, std::vector<std::string>& tips) {
    CTextFile file;
    if (!file.Open(path, CTextFile::Mode::Read)) return false;
    std::string line;
    while (file.ReadLine(line))
        tips.push_back(line);
    return true;
}

#include "app/tip_cycle.h"

#include "framework/text_file.h"

bool NextTip(const std::vector<std::string>& tips, int32_t& tipNumber, std::string& currentTip) {
    if (tips.empty()) return false;
    int32_t i = tipNumber;
    if (i < 0 || static_cast<size_t>(i) >= tips.size()) i = 0;
    currentTip = tips[static_cast<size_t>(i)];
    tipNumber = i + 1;
    return true;
}

bool ReadTipFile(const std::string& path, std::vector<std::string>& tips) {
    CTextFile file;
    if (!file.Open(path, CTextFile::Mode::Read)) return false;
    std::string line;
    while (file.ReadLine(line))
        tips.push_back(line);
    return true;
}

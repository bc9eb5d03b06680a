/*
 * Steps through the tips and wraps round: with 3 tips, a stored number of 3 shows tip 0 and stores
 * 1.
 */
#include "app/tip_cycle.h"

bool NextTip(const std::vector<std::string>& tips, int32_t& tipNumber, std::string& currentTip) {
    if (tips.empty()) return false;
    int32_t i = tipNumber;
    if (i < 0 || static_cast<size_t>(i) >= tips.size()) i = 0;
    currentTip = tips[static_cast<size_t>(i)];
    tipNumber = i + 1;
    return true;
}

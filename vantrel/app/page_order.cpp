/*
 * Steps one tab, wrapping at both ends: of 5, 4 leads to 0.
 */
#include "app/page_order.h"

int NeighbourPage(int current, bool backwards, int pageCount) {
    int next = backwards ? current - 1 : current + 1;
    if (next < 0) next = pageCount - 1;
    if (next > pageCount - 1) next = 0;
    return next;
}

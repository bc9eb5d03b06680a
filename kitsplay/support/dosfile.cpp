/*
 * Accepts both separators on every system, whichever one a path uses.
 */
#include "support/dosfile.h"

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

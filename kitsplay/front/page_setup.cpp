/*
 * Holds the placement constants in force: the board set until a mode option replaces them.
 */
#include "front/page_setup.h"

PageConstants PageSetup = kBoardPageSetup;

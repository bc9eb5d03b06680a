/*
 * Holds the part table in static storage, so every offset starts at 0.
 */
#include "front/part_table.h"

PartEntry PartTable[kPartSlots];

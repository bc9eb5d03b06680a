#pragma once
// Integer sine and cosine of whole degrees, scaled by 10000, for sampling
// shape arcs.

#include <cstdint>

int16_t IntSin(int16_t degrees);
int16_t IntCos(int16_t degrees);

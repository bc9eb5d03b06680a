#pragma once
// Pauses measured on the clock.

// Waits the given number of hundredths of a second.
void Delay(int hundredths);

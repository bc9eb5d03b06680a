/*
 * Suspends the calling thread; zero or a negative count returns at once.
 */
#include "support/delay.h"

#include <chrono>
#include <thread>

void Delay(int hundredths) {
    if (hundredths > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10 * hundredths));
}

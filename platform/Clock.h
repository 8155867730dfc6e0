#pragma once
#include <cstdint>

// Millisecond clock of the game (the runtime's timeGetTime): monotonic,
// truncated to 32 bits. Tests can stop it and set it by hand.
namespace platform {

uint32_t TimeGetTime();
void Sleep(uint32_t milliseconds);

// Freezes the clock at a value that only the test moves.
void SetTestClock(uint32_t milliseconds);
void AdvanceTestClock(uint32_t milliseconds);
// Back to the steady clock.
void UseRealClock();

}  // namespace platform

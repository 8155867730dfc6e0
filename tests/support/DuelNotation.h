#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

// Player 1's input as a fighting-game player writes it, one token a frame,
// for a fighter facing right: a numpad direction (1 down-back ... 5 neutral
// ... 9 up-forward; left out, 5) followed by the buttons held (A B C D).
// "2 3 6 6A" is a quarter circle forward ending with A held on forward;
// "2 1 4 D" lets go of the stick for the D.
namespace testsupport {

// The replay's input bytes of `notation`, one a token. A token it cannot
// read fails the test and gives no byte.
std::vector<uint8_t> DuelInputs(std::string_view notation);

}  // namespace testsupport

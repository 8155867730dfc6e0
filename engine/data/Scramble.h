#pragma once
#include <cstddef>
#include <cstdint>

// The one running exclusive-or of our data files. Readers and writers of every
// scrambled format take their values from here, so they never drift apart.
struct ScrambleKey {
  uint8_t key;        // combined with the first byte
  uint8_t step;       // added to the key after each byte
  uint8_t increment;  // added to the step after each byte
};

// The archive index (the 108-byte records, as one stream).
inline constexpr ScrambleKey kArchiveIndexScramble{0x5A, 0x11, 0x07};
// "musicroom.dat" (the whole entry).
inline constexpr ScrambleKey kMusicRoomScramble{0x3C, 0x25, 0x0B};
// "data\character\%s\cardlist.dat" (the whole entry, every character).
inline constexpr ScrambleKey kCardListScramble{0xA7, 0x49, 0x13};
// Scenario scripts ".sce", archive entry and loose file alike (the whole file).
inline constexpr ScrambleKey kScenarioScramble{0xC5, 0x3B, 0x11};

// Scrambles or unscrambles `count` bytes in place, starting the stream at the
// first byte. The same call undoes itself.
constexpr void Scramble(uint8_t* bytes, size_t count, ScrambleKey values) {
  uint8_t key = values.key;
  uint8_t step = values.step;
  for (size_t i = 0; i < count; ++i) {
    bytes[i] ^= key;
    key = static_cast<uint8_t>(key + step);
    step = static_cast<uint8_t>(step + values.increment);
  }
}

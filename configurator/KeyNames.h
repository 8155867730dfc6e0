#pragma once
#include <array>

// The name of every keyboard code as the dialog shows it (code page 932, at
// most nine bytes): the key's own name, "0x" and the code for a code without
// one, nothing for 0x00 and 0xE0..0xFF.
using KeyNameRow = std::array<char, 10>;
extern const std::array<KeyNameRow, 256> g_keyNames;

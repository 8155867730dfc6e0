#pragma once
#include <cstdint>

// Key codes of the keyboard state (the index into g_keyboardState) that the
// game tests by name. The default assignments of "config.ini" use these too.
enum : uint8_t {
  DIK_ESCAPE = 0x01,
  DIK_2 = 0x03,  // the number row
  DIK_3 = 0x04,
  DIK_4 = 0x05,
  DIK_5 = 0x06,
  DIK_6 = 0x07,
  DIK_7 = 0x08,
  DIK_Q = 0x10,
  DIK_W = 0x11,
  DIK_E = 0x12,
  DIK_Y = 0x15,
  DIK_LBRACKET = 0x1A,
  DIK_RBRACKET = 0x1B,
  DIK_RETURN = 0x1C,
  DIK_LCONTROL = 0x1D,
  DIK_D = 0x20,
  DIK_G = 0x22,
  DIK_J = 0x24,
  DIK_N = 0x31,
  DIK_LMENU = 0x38,  // left Alt
  DIK_F1 = 0x3B,
  DIK_F2 = 0x3C,
  DIK_F3 = 0x3D,
  DIK_F4 = 0x3E,
  DIK_F5 = 0x3F,
  DIK_F6 = 0x40,
  DIK_F7 = 0x41,
  DIK_F8 = 0x42,
  DIK_F9 = 0x43,
  DIK_F10 = 0x44,
  DIK_F11 = 0x57,
  DIK_F12 = 0x58,
  DIK_AT = 0x91,
  DIK_KANJI = 0x94,
  DIK_RCONTROL = 0x9D,
  DIK_RMENU = 0xB8,  // right Alt
  DIK_UP = 0xC8,
  DIK_LEFT = 0xCB,
  DIK_RIGHT = 0xCD,
  DIK_DOWN = 0xD0,
};

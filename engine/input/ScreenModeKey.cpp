#include "engine/input/ScreenModeKey.h"

#include "engine/graphics/DGraphics.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"

namespace {

bool ChordHeld(const uint8_t state[256]) {
  bool enter = (state[DIK_RETURN] & 0x80) != 0;
  bool alt = (state[DIK_LMENU] & 0x80) != 0 || (state[DIK_RMENU] & 0x80) != 0;
  return enter && alt;
}

}  // namespace

// A switch is instant here and drops no key, so a held chord must not switch
// again on every frame.
bool IsScreenModeKeyPressed() {
  return ChordHeld(g_keyboardState) && !ChordHeld(g_previousKeyboardState);
}

void CheckScreenModeKey() {
  if (IsScreenModeKeyPressed()) ChangeScreenMode();
}

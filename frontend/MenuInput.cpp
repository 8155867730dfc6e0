#include "frontend/MenuInput.h"

#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"

void ReadSceneInput() {
  PollKeyboard();
  PollJoysticks();
  g_controllers[0].Update();
  g_controllers[1].Update();
  CheckScreenModeKey();
}

MenuPresses ReadMenuPresses() {
  ReadSceneInput();
  MenuPresses presses;
  for (const Controller& c : g_controllers)
    if (c.stickY == 1) presses.vertical = 1;
  for (const Controller& c : g_controllers)
    if (c.stickY == -1) presses.vertical = -1;
  for (const Controller& c : g_controllers)
    if (c.stickX == 1) presses.horizontal = 1;
  for (const Controller& c : g_controllers)
    if (c.stickX == -1) presses.horizontal = -1;
  for (const Controller& c : g_controllers) {
    if (c.buttonA == 1) presses.confirm = 1;
    if (c.buttonB == 1) presses.cancel = 1;
  }
  if (g_controllers[0].IsKeyDown(DIK_ESCAPE)) presses.cancel = 1;
  return presses;
}

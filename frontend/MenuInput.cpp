/*
 * Merges this frame's first presses from every controller into one MenuPresses.
 */
#include "frontend/MenuInput.h"

#include "engine/input/Controller.h"
#include "frontend/SceneFrame.h"

MenuPresses ReadMenuPresses() {
  RunSceneInputStep(2);
  MenuPresses presses;
  // Down is scanned before up, so an up on any controller overwrites a down; right and left follow
  // the same order.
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
  // Escape sets cancel on every frame it is held, not only on the first.
  if (IsEscapeHeld()) presses.cancel = 1;
  return presses;
}

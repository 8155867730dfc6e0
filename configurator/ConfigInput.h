#pragma once
#include "engine/input/DInput.h"
#include "platform/Input.h"

// The settings program's use of the game's input layer, so that a key or pad
// captured here is the code and the pad number the game reads. It differs in
// two points: the keyboard is taken for the dialog alone, and each pad is
// polled, or else acquired, as soon as it is set up.
constexpr uint32_t kConfigKeyboardLevel =
    platform::INPUT_EXCLUSIVE | platform::INPUT_FOREGROUND | platform::INPUT_NOWINKEY;

// The enumeration callback of JoystickInit. An acquisition that fails is
// tried again a bounded number of times, so that the dialog still opens.
bool ConfigEnumJoystickCallback(const platform::PadInstance& pad, void* context);

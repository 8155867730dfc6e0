// The transitions option on its own, so that the settings code can set it
// without bringing in the transition driver and the graphics it draws with.
#include "engine/Scene.h"

uint8_t g_transitionKinds = 1;

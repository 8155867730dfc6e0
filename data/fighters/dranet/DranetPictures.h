#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Dranet's shots and objects in her main pictures ("data\character\02.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum DranetPicture : uint16_t {
  DRANET_SHOT = POSE_END,  // the volleys' shots
  DRANET_STORM_BOLT,       // the growing bolts of the shot storms
  DRANET_HOVER,            // the circling shots
  DRANET_GLOW,             // what stays at her hand or feet in some attacks
  DRANET_REBOUND,          // the rebounding shots
  DRANET_DRIFT,            // the drifting shot that waits for her volleys
  DRANET_FAN,              // the fans' shots
  DRANET_SPINNER,          // the rings over her head in the spinner attacks
  DRANET_STREAK,
  DRANET_INDICATOR,        // the screen-wide sign of a time effect
  DRANET_GAUGE,            // the gauge over her while it lasts
  DRANET_GUARD,
  DRANET_DEBRIS,
  DRANET_DUST,
  DRANET_SCATTER,          // the storms' scattering shots
  DRANET_RAIN,             // the rain from behind her
  DRANET_WANDER,           // the wandering shots of 236C
  DRANET_BURST,            // the halt bursts' shots
  DRANET_HALT_SHOT,        // the shots of 236A and 236B that halt midway
  DRANET_CARD_SHOT,        // the story computer's sweeps and rings
  DRANET_CARD_BOLT,        // its falling shots
  DRANET_SMALL_ITEM,
  DRANET_LARGE_ITEM,
  DRANET_CARD_CIRCLE,
  DRANET_AURA,
  DRANET_SHOT_END,
};

#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Nolwen's shots and objects in her main pictures ("data\character\07.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum NolwenPicture : uint16_t {
  NOLWEN_BOLT = POSE_END,  // the bolts of her C and far normals
  NOLWEN_LONG_BOLT,        // the two-hit bolts of the angled volleys
  NOLWEN_BOLT_BURST,       // a long bolt's burst
  NOLWEN_RICOCHET,         // the 236 shots
  NOLWEN_CIRCLER,          // the 623 rings' shots
  NOLWEN_WAVY,             // the far B shots
  NOLWEN_CHARGE_ORB,       // the 214 orbs
  NOLWEN_RAY,              // their rays, reaching forward from the orb
  NOLWEN_SHOCK_RING,
  NOLWEN_GLOW,             // glows held on her body while a blow lasts
  NOLWEN_FLASH,            // the rushes' impact flashes
  NOLWEN_SPARK,            // the sparks that trail her shots
  NOLWEN_GUARD_FLASH,
  NOLWEN_PETAL,            // the fountains' petals
  NOLWEN_FOUNTAIN,
  NOLWEN_AIMED_SHOT,       // the shot that calls up the orbiters
  NOLWEN_ORBITER,
  NOLWEN_CARD_BOLT,        // the card bolts, spray shots and needles
  NOLWEN_STONE,
  NOLWEN_PILLAR,
  NOLWEN_CARD_BEAM,        // the beams of the last card, reaching from their foot
  NOLWEN_GROUND_BURST,
  NOLWEN_GROUND_RING,
  NOLWEN_SMALL_ORB,        // the spirit orb
  NOLWEN_LARGE_ORB,        // the stock orb
  NOLWEN_CARD_CIRCLE,
  NOLWEN_SHOT_END,
};

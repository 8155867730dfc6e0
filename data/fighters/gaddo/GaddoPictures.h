#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Gaddo's shots and objects in his main pictures ("data\character\09.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum GaddoPicture : uint16_t {
  GADDO_CLAW = POSE_END,  // the claw of his thrown strike
  GADDO_FLOATER,          // the bouncing shots of 600 and 601
  GADDO_BOMB,
  GADDO_EMBER,            // trails and sparks
  GADDO_RING_SHOT,        // a bomb's ring
  GADDO_PUFF,
  GADDO_BOLT,             // the spread shot and its hitting part
  GADDO_FLASH,
  GADDO_CLUSTER,          // the rising shots of the ground bursts
  GADDO_CRATER,
  GADDO_DIVER,            // the diving shot
  GADDO_WHIRLWIND,
  GADDO_WHIRL_RING,
  GADDO_BURST,
  GADDO_BOUNCER,
  GADDO_SHOCKWAVE,
  GADDO_SPOUT,
  GADDO_AIR_RING,
  GADDO_SMALL_ITEM,
  GADDO_LARGE_ITEM,
  // The objects of the cards.
  GADDO_HAND,
  GADDO_AURA,
  GADDO_SCREEN_TOP,       // the barrage's screen pictures, on the screen's edges
  GADDO_SCREEN_BOTTOM,
  GADDO_CLOUD,
  GADDO_FAMILIAR,
  GADDO_CARD_SHOT,
  GADDO_POINT,
  GADDO_VORTEX,
  GADDO_VORTEX_RING,
  GADDO_RUNNER,
  GADDO_DEBRIS,
  GADDO_HEAVY_ORB,
  GADDO_ROCK,
  GADDO_CARD_CIRCLE,
  GADDO_SHOT_END,
};

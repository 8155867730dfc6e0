#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Quilla's shots and objects in her main pictures ("data\character\04.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum QuillaPicture : uint16_t {
  QUILLA_FLASH = POSE_END,  // overlays at her hands, flashes
  QUILLA_ORB,               // the drifters and the hanging object
  QUILLA_SHOT,              // homing shots and missiles
  QUILLA_TRAIL,
  QUILLA_DART,              // the diving and fading shots
  QUILLA_GROUND_FLASH,
  QUILLA_SPINNER,
  QUILLA_WEAVER,
  QUILLA_EMITTER,
  QUILLA_EXPLOSION,
  QUILLA_CHARGE,
  QUILLA_PUFF,
  QUILLA_RING,              // the rings that spread on the ground
  QUILLA_DEBRIS,
  QUILLA_TRAP,
  QUILLA_FALLER,
  QUILLA_GUARD_FLASH,
  QUILLA_SPARKLE,
  // The objects of her cards.
  QUILLA_STRIKER,
  QUILLA_CARD_GLOW,
  QUILLA_COLUMN,
  QUILLA_CIRCLER,
  QUILLA_STREAK,
  QUILLA_PAUSER,
  QUILLA_WAVE,
  QUILLA_SMALL_ITEM,
  QUILLA_LARGE_ITEM,
  QUILLA_CARD_RING,
  QUILLA_CHARGE_RING,
  QUILLA_SHOT_END,
};

#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Berrit's shots and objects in its main pictures ("data\character\05.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum BerritPicture : uint16_t {
  BERRIT_COMPANION = POSE_END,  // the orb that floats behind it
  BERRIT_TRAIL_SPARK,           // the companion's trail
  BERRIT_STRIKE,                // the flashes its blows carry
  BERRIT_LAUNCHER,              // the rings that throw the fan's shots
  BERRIT_SHOT,                  // aimed shots and volley shots
  BERRIT_WAVE,                  // the ground waves
  BERRIT_THRUST,                // the thrust wave
  BERRIT_SPINNER,
  BERRIT_SHARD,
  BERRIT_RAY,                   // the flurry's rays
  BERRIT_FLASH,                 // the flurry's flashes and sparks
  BERRIT_STREAK,
  BERRIT_SWEEP,                 // the afterimage of the placed blasts
  BERRIT_BLAST,
  BERRIT_DOUBLE_AURA,
  BERRIT_CARD_FIGHTER,          // the companion as a fighter of its own
  BERRIT_SPLIT_SHOT,            // the shooter's shots and their pieces
  BERRIT_CARD_RAY,              // the final card's rays
  BERRIT_SPHERE,
  BERRIT_FRAGMENT,
  BERRIT_BUNDLE,
  BERRIT_CARD_CIRCLE,
  BERRIT_CHARGE_AURA,
  BERRIT_SHOT_END,
};

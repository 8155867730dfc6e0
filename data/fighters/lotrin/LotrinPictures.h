#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Lotrin's shots and objects in its main pictures ("data\character\10.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum LotrinPicture : uint16_t {
  LOTRIN_BLAST = POSE_END,  // the short blasts in front of it
  LOTRIN_BALL,              // the charge ball
  LOTRIN_RING,              // the rings about the ball, the pillar and the grab
  LOTRIN_ROLLER,            // the rolling blast
  LOTRIN_SPARK,
  LOTRIN_SHOT,              // the fans' shots
  LOTRIN_PUFF,              // the trail puffs
  LOTRIN_WAVE,
  LOTRIN_GROUND_BURST,      // the burst at its feet and the ground blasts
  LOTRIN_FLASH,             // the flashes out of the burst and the rushes
  LOTRIN_RIDER,             // what rides with it in the rising attacks
  LOTRIN_TRAIL,             // the air attack's trail
  LOTRIN_CARD_HOLD,         // held behind it during the rising cards
  LOTRIN_CARD_RING,
  LOTRIN_CARD_SHOT,         // the charged shots
  LOTRIN_SATELLITE,         // the story computer's satellites and their orbit
  LOTRIN_SMALL_SHARD,
  LOTRIN_LARGE_SHARD,
  LOTRIN_CARD_CIRCLE,
  LOTRIN_GUARD,
  LOTRIN_SHOT_END,
};

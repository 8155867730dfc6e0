#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Tovan's shots and objects in its main pictures ("data\character\00.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum TovanPicture : uint16_t {
  TOVAN_ORB = POSE_END,
  TOVAN_ORB_BURST,
  TOVAN_STREAK,
  TOVAN_RING_SMALL,
  TOVAN_GROUND_RING,
  TOVAN_HAND_FLASH,
  TOVAN_NEEDLE,
  TOVAN_SEEKER,
  TOVAN_AURA,
  TOVAN_DISC,
  TOVAN_SPARK,
  TOVAN_LARGE_SPARK,
  TOVAN_CARD_RING,
  TOVAN_GUARD_FLASH,
  TOVAN_DIZZY_STAR,
  TOVAN_AURA_RING,
  // The objects of the player's cards.
  TOVAN_CARD_ORB,
  TOVAN_BURST_SCREEN,
  TOVAN_BURST,
  TOVAN_BEAM,
  TOVAN_BEAM_FLASH,
  TOVAN_LARGE_ORB,
  TOVAN_SHOT_END,
};

#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Caspen's shots and objects in her main pictures ("data\character\06.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum CaspenPicture : uint16_t {
  CASPEN_BULLET = POSE_END,  // the spreads' and far volleys' bullets
  CASPEN_BOLT,               // the fan shots and their bolts
  CASPEN_AIMED,              // the far B shot
  CASPEN_PUFF,               // its trail
  CASPEN_SPARK,              // the returning shot's and the lances' sparks
  CASPEN_RING,               // rings spun off the rushes and dives
  CASPEN_GLOW,               // glows held on her during a move
  CASPEN_AURA,
  CASPEN_GUARD_FLASH,
  CASPEN_SMALL_ORB,
  CASPEN_LARGE_ORB,
  // The objects of her cards.
  CASPEN_PILLAR,
  CASPEN_CARD_SHOT,
  CASPEN_LANCE,
  CASPEN_LANCE_FLASH,
  CASPEN_STAR,
  CASPEN_BURST,
  CASPEN_ORB,
  CASPEN_DISC,
  CASPEN_STAKE,
  CASPEN_VOLLEY,
  CASPEN_BOUNCER,
  CASPEN_CARD_RING,
  CASPEN_SHOT_END,
};

#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Voska's shots and objects in her main pictures ("data\character\03.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum VoskaPicture : uint16_t {
  VOSKA_BULLET = POSE_END,  // what the shooters fire
  VOSKA_BULLET_BURST,
  VOSKA_STRIKER,            // the spiral strikers
  VOSKA_SHOOTER,
  VOSKA_SWEEPER,
  VOSKA_FLASH,              // the flash before her straight
  VOSKA_FLAT_RING,          // rings lying on the ground
  VOSKA_THROWN,
  VOSKA_BLAST,              // where a throw lands
  VOSKA_DEBRIS,
  VOSKA_DIVER,
  VOSKA_SPARK,
  VOSKA_LARGE_SPARK,
  VOSKA_AURA,               // the spirit charge, and 605's totem
  // The objects of the cards.
  VOSKA_BOMB,
  VOSKA_CARD_BLAST,
  VOSKA_FRONT_FLASH,
  VOSKA_BEAM,
  VOSKA_ORBITER,
  VOSKA_ORBIT_CORE,
  VOSKA_CARD,               // the story computer's striking and homing cards
  VOSKA_CARD_SHOOTER,
  VOSKA_CARD_BEAM,          // stretched from its shooter to the ground
  VOSKA_IMPACT,
  VOSKA_CARD_CIRCLE,
  VOSKA_SHOT_END,
};

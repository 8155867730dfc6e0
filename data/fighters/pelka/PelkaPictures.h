#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Pelka's shots and objects in her main pictures ("data\character\01.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them,
// and far on the band her ring overlay draws. The animations and the shot
// rows both read this list.
enum PelkaPicture : uint16_t {
  PELKA_BEAM = POSE_END,  // the beams of her ground normals
  PELKA_FLASH,            // muzzle flashes at her hand
  PELKA_SHOCKWAVE,        // the ground ring of her dash strikes
  PELKA_BLAST,            // the burst a held beam opens with
  PELKA_BULLET,           // the C shots
  PELKA_STAR,             // the B shots
  PELKA_EXPLOSION,
  PELKA_SPARK,
  PELKA_GUARD_FLASH,
  PELKA_LOB,              // the falling shot
  PELKA_CHARGE_RING,      // the card beams' ring
  PELKA_DUST,
  PELKA_PHANTOM,          // the rushing after-shapes of her charge from behind
  PELKA_AURA,
  PELKA_STREAK,
  PELKA_OPTION,
  PELKA_OPTION_CORE,      // the centre the options orbit
  PELKA_THRUSTER,         // the glow behind her while a beam holds
  PELKA_BURST,
  PELKA_CARD_BULLET_1,    // the four colours of the story computer's bullet rings
  PELKA_CARD_BULLET_2,
  PELKA_CARD_BULLET_3,
  PELKA_CARD_BULLET_4,
  PELKA_PILLAR,
  PELKA_SMALL_ITEM,
  PELKA_LARGE_ITEM,
  PELKA_CARD_CIRCLE,
  PELKA_SHOT_END,
  // The texture of one ring of the ring overlay, stretched round each ring.
  PELKA_RING_BAND = 631,
};

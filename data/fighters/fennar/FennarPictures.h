#pragma once
#include <cstdint>

#include "data/fighters/PlaceholderPoses.h"

// Fennar's shots and objects in its main pictures ("data\character\08.dat"),
// by number after the figure's poses; the battle HUD's pictures follow them.
// The animations and the shot rows both read this list.
enum FennarPicture : uint16_t {
  FENNAR_BULLET = POSE_END,  // the volleys' bullets and the rain
  FENNAR_BURST,              // where a bullet bursts, and the blows' flashes
  FENNAR_BEAM,               // the head of a beam
  FENNAR_SEGMENT,            // the segments a beam leaves
  FENNAR_PILLAR,
  FENNAR_BARRIER,            // barriers and the release
  FENNAR_GAP,                // the gaps it opens and steps through
  FENNAR_LOAD,               // what a gap drops
  FENNAR_CHASER,
  FENNAR_BOUNCER,
  FENNAR_PULLER,
  FENNAR_CRAWLER,
  FENNAR_TRAIL,              // a crawler's trail
  FENNAR_SPIN_GLOW,
  FENNAR_GUARD_FLASH,
  FENNAR_STREAK,
  FENNAR_RING,               // the rings of the two close specials
  FENNAR_RISE_GLOW,          // getting up and the spirit charge
  FENNAR_DOWN,               // what follows it through a knock-down
  FENNAR_SMALL_ORB,
  FENNAR_LARGE_ORB,
  FENNAR_CARD_RING,
  FENNAR_EMBLEM,             // card 700's emblem
  FENNAR_ATTACKER,           // the story cards' dashing attackers
  FENNAR_CARD_SHOT,          // the story cards' shots
  FENNAR_AIM_LINE,
  FENNAR_TURNING,            // the turning pair and its echoes
  FENNAR_HELD,               // the objects held overhead and thrown
  FENNAR_EDGE_WARNING,
  FENNAR_EDGE_BEAM,
  FENNAR_ORBITER,
  FENNAR_ORBIT_CENTRE,
  FENNAR_SHOT_END,
};

#pragma once
#include <cstdint>
#include <span>

#include "data/PlaceholderArt.h"

// The pictures of a placeholder fighter's shots and objects: soft shapes in
// full colour, each drawn in one of a few looks that every fighter picks
// from, in its own colours. A fighter lists its shots as rows, in the order
// of its picture numbers.

enum class ShotLook : uint8_t {
  Glow,       // a soft glow filling the picture: colour
  Orb,        // a glow with a core half its size: colour, core
  RingedOrb,  // an orb in a thin ring: colour, core, trim (the ring)
  HaloOrb,    // an orb in a thin ring of its core's colour: colour, core
  Bullet,     // a glow with a core a third of its size: colour, core
  Beam,       // a long glow with a flat core: colour, core
  RingBeam,   // a beam flowing from a ring at its left end: colour, core
  Wave,       // a glow with a flat core half its length: colour, core
  Burst,      // eight rays and a small core: colour (rays), core
  Blast,      // a glow with ten thin rays: colour, core (rays)
  Cross,      // four rays: colour
  Gem,        // four rays and a core half its size: colour, core
  Star,       // five rays and a core a third of its size: colour, core
  Spokes,     // six rays: colour
  Ring,       // a ring whose width grows with the picture: colour
  CoreRing,   // a ring round a small core: colour, core
  FlashRing,  // a ring round a faint glow: colour, core (the glow)
  Disc,       // a disc in a ring: colour, core (the ring)
  Shield,     // a glow in a frame: colour, core (the frame)
  Circle,     // two rings and twelve rays: colour (rings), core (rays)
  Wall,       // a frame standing on its foot round a glow: colour, core (the glow)
  Fountain,   // twelve rays and a core about the middle of its height: colour, core
  Pillar,     // a tall glow with a core a third of its width: colour, core
  Phantom,    // a figure-tall glow with a head: colour, core
  Dust,       // a low cloud on the picture's lower edge: colour
};

struct ShotPicture {
  uint16_t picture;  // its number: the rows follow one another from POSE_END
  uint16_t width;
  uint16_t height;
  int16_t anchorX;  // where the object stands in the picture
  int16_t anchorY;
  ShotLook look;
  uint32_t colour;
  uint32_t core = 0;
  uint32_t trim = 0;
};

Canvas DrawShot(const ShotPicture& shot);

// Card objects glow gold, so that a card stands apart from a move.
inline constexpr uint32_t kCardGold = Argb(255, 255, 210, 90);

// Whether the rows hold the numbers from `first` up to before `end`, one
// after the other.
constexpr bool ShotsInOrder(std::span<const ShotPicture> shots, uint16_t first, uint16_t end) {
  for (const ShotPicture& shot : shots)
    if (shot.picture != first++) return false;
  return first == end;
}

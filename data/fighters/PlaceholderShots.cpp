/*
 * Paints one shot or object picture from its row: a new canvas of the row's width and height, on
 * which the row's look picks a mix of glows, rays, rings, discs and frames drawn about the
 * picture's middle in the row's colour, core and trim. The three helpers below capture the middle
 * and the colours, so each look only has to give its sizes.
 */
#include "data/fighters/PlaceholderShots.h"

#include <algorithm>

Canvas DrawShot(const ShotPicture& shot) {
  // The middle rounds down, so a 25-wide picture has cx 12, and the full glow then reaches 11 each
  // way.
  const int w = shot.width, h = shot.height, cx = w / 2, cy = h / 2;
  const uint32_t colour = shot.colour, core = shot.core;
  Canvas canvas(shot.width, shot.height, 32, 0);
  // The words most looks are made of: a glow filling the picture, a glow in
  // the core's colour about the middle, and rays from the middle to the edge
  // whose root is a share of the width.
  auto fill = [&](uint32_t c) { canvas.Glow(cx, cy, cx - 1, cy - 1, c); };
  auto centre = [&](int radiusX, int radiusY) { canvas.Glow(cx, cy, radiusX, radiusY, core); };
  // The rays' root is w / share but never less than 3. A Burst 64 wide (share 6) gets 10, and a
  // Cross 10 wide (share 5) gets 3 rather than 2.
  auto rays = [&](int count, int share, uint32_t c) { canvas.Rays(cx, cy, count, cx - 1, std::max(3, w / share), c); };
  switch (shot.look) {
    case ShotLook::Glow:
      fill(colour);
      break;
    case ShotLook::Orb:
    case ShotLook::RingedOrb:
    case ShotLook::HaloOrb:
      fill(colour);
      // The core's height is kept at least 1, since for a flat orb cy / 2 can be 0.
      centre(cx / 2, std::max(1, cy / 2));
      if (shot.look == ShotLook::RingedOrb) canvas.Ring(cx, cy, cx - 4, 3, shot.trim);
      if (shot.look == ShotLook::HaloOrb) canvas.Ring(cx, cy, cx - 3, 2, core);
      break;
    case ShotLook::Bullet:
      fill(colour);
      centre(cx / 3, cy / 3);
      break;
    case ShotLook::Beam:
    case ShotLook::RingBeam:
      fill(colour);
      centre(cx - 4, std::max(1, cy / 3));
      // The ring stands at a fixed x of 16 with radius 12, not at the middle, so it sits at the
      // left end however long the beam is.
      if (shot.look == ShotLook::RingBeam) canvas.Ring(16, cy, 12, 4, core);
      break;
    case ShotLook::Wave:
      fill(colour);
      centre(cx / 2, cy / 3);
      break;
    case ShotLook::Burst:
      rays(8, 6, colour);
      centre(w / 5, h / 5);
      break;
    case ShotLook::Blast:
      fill(colour);
      rays(10, 10, core);
      break;
    case ShotLook::Cross:
      rays(4, 5, colour);
      break;
    case ShotLook::Gem:
      rays(4, 5, colour);
      centre(cx / 2, cy / 2);
      break;
    case ShotLook::Star:
      rays(5, 5, colour);
      centre(cx / 3, cy / 3);
      break;
    case ShotLook::Spokes:
      rays(6, 6, colour);
      break;
    case ShotLook::Ring: {
      // For a 64-wide picture the width is max(3, 5) = 5 and the radius is 32 - 5 - 1 = 26, which
      // keeps the ring inside the edge.
      const int width = std::max(3, w / 12);
      canvas.Ring(cx, cy, cx - width - 1, width, colour);
      break;
    }
    case ShotLook::CoreRing:
      canvas.Ring(cx, cy, cx - 5, 4, colour);
      centre(cx / 3, cy / 3);
      break;
    case ShotLook::FlashRing:
      canvas.Ring(cx, cy, cx - 5, 4, colour);
      centre(cx - 6, cy - 6);
      break;
    case ShotLook::Disc:
      canvas.Disc(cx, cy, cx - 4, colour);
      canvas.Ring(cx, cy, cx - 5, 4, core);
      break;
    case ShotLook::Shield:
      canvas.Glow(cx, cy, cx - 2, cy - 2, colour);
      canvas.Outline(4, 4, w - 8, h - 8, 3, core);
      break;
    case ShotLook::Circle:
      // The sizes here are fixed rather than shares. At 128 wide (cx 64) the rings have radius 56
      // and 40, and the twelve rays reach 54.
      canvas.Ring(cx, cy, cx - 8, 6, colour);
      canvas.Ring(cx, cy, cx - 24, 3, colour);
      canvas.Rays(cx, cy, 12, cx - 10, 4, core);
      break;
    case ShotLook::Wall:
      canvas.Outline(2, 2, w - 4, h - 2, 3, colour);
      centre(cx - 4, cy - 4);
      break;
    case ShotLook::Fountain:
      rays(12, 10, colour);
      centre(w / 4, h / 4);
      break;
    case ShotLook::Pillar:
      fill(colour);
      centre(cx / 3, cy - 4);
      break;
    case ShotLook::Phantom:
      canvas.Glow(cx, cy, w / 4, cy - 2, colour);
      canvas.Glow(cx, h / 6, w / 8, h / 8, core);
      break;
    case ShotLook::Dust:
      // The middle sits 8 above the bottom with a height radius of 7, so the cloud keeps to the
      // picture's last rows.
      canvas.Glow(cx, h - 8, cx - 1, 7, colour);
      break;
  }
  // A look outside the enumeration matches no case and returns the canvas as first made.
  return canvas;
}

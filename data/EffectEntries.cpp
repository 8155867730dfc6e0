// The shared battle effects: the pictures of "data\system\effect.dat" and the
// animations of "data\system\effect\effect.pat", one for every effect id that
// has a behaviour. The behaviours scale, turn, tint and fade an effect
// themselves; an animation gives each its picture and its length. A frame
// that the behaviour fades in ("from frame 1", "tick > k") lasts until the
// fade reaches nothing, so the fade, not the cut, ends the effect.
#include <algorithm>
#include <array>
#include <iterator>

#include "battle/objects/PatternFile.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"

namespace {

enum Picture : uint16_t {
  kFlash,        // round white glow
  kFlashFaint,   // the same, half gone
  kStar,         // pale yellow eight-point hit star
  kBigStar,      // orange, larger
  kBlueStar,     // light blue
  kCross,        // thin white four-point star
  kChip,         // small orange four-point star
  kFlare,        // gold four-point flare
  kSlash,        // pale cyan streak of a cut
  kSpark,        // small yellow streak of a flying spark
  kShard,        // upright white streak
  kDot,          // small cyan glow
  kRing,         // white ring
  kWideRing,     // thin pale cyan ring, larger
  kGuard,        // light blue shield: a ring over a faint disc
  kGoldGuard,    // the same in gold
  kDustRing,     // grey-brown ring of dust
  kDust,         // grey-brown puff
  kDustFaint,    // the same, half gone
  kDebris,       // brown chip of stone
  kVioletGlow,
  kVioletSpark,
  kVioletRing,
  kPictureCount,
};

enum class Shape : uint8_t { Glow, Ring, Shield, Rays4, Rays8, Chunk };

struct PictureRow {
  Picture picture;
  Shape shape;
  uint16_t width, height;
  uint32_t colour;  // alpha included: the glows fade into their edges
};

constexpr PictureRow kPictures[] = {
    {kFlash, Shape::Glow, 64, 64, Argb(255, 255, 250, 230)},
    {kFlashFaint, Shape::Glow, 64, 64, Argb(110, 255, 250, 230)},
    {kStar, Shape::Rays8, 64, 64, Argb(255, 255, 240, 170)},
    {kBigStar, Shape::Rays8, 96, 96, Argb(255, 255, 180, 110)},
    {kBlueStar, Shape::Rays8, 64, 64, Argb(255, 170, 210, 255)},
    {kCross, Shape::Rays4, 48, 48, Argb(255, 250, 250, 255)},
    {kChip, Shape::Rays4, 24, 24, Argb(255, 255, 200, 100)},
    {kFlare, Shape::Rays4, 64, 64, Argb(255, 255, 230, 150)},
    {kSlash, Shape::Glow, 64, 16, Argb(255, 200, 240, 255)},
    {kSpark, Shape::Glow, 32, 6, Argb(255, 255, 230, 140)},
    {kShard, Shape::Glow, 8, 32, Argb(255, 220, 230, 255)},
    {kDot, Shape::Glow, 16, 16, Argb(255, 140, 240, 255)},
    {kRing, Shape::Ring, 64, 64, Argb(255, 240, 240, 255)},
    {kWideRing, Shape::Ring, 128, 128, Argb(255, 180, 230, 255)},
    {kGuard, Shape::Shield, 96, 96, Argb(255, 150, 200, 255)},
    {kGoldGuard, Shape::Shield, 96, 96, Argb(255, 255, 215, 110)},
    {kDustRing, Shape::Ring, 64, 64, Argb(200, 180, 160, 130)},
    {kDust, Shape::Glow, 48, 48, Argb(200, 170, 150, 120)},
    {kDustFaint, Shape::Glow, 48, 48, Argb(90, 170, 150, 120)},
    {kDebris, Shape::Chunk, 12, 12, Argb(255, 130, 100, 70)},
    {kVioletGlow, Shape::Glow, 64, 64, Argb(255, 210, 150, 255)},
    {kVioletSpark, Shape::Glow, 32, 6, Argb(255, 210, 150, 255)},
    {kVioletRing, Shape::Ring, 64, 64, Argb(255, 210, 150, 255)},
};
static_assert(std::size(kPictures) == kPictureCount);

constexpr uint8_t kAlpha = 0;     // blend code: plain alpha, for dust and stone
constexpr uint8_t kAdditive = 1;  // blend code: light adds to what is behind

struct Frame {
  Picture picture = kFlash;
  uint16_t duration = 0;  // 0 ends the row's frames
  // The frame's own colour and size; they show only where the behaviour
  // keeps no render data of its own (52 to 54), or as a size on top of it.
  uint8_t alpha = 255;
  int16_t scale = 100;
};

// Ids `first` to `last` share the row.
struct EffectRow {
  int16_t first, last;
  uint8_t blend;
  std::array<Frame, 4> frames;
};

constexpr EffectRow kEffects[] = {
    // Bound by every new effect before its id is set.
    {0, 0, kAdditive, {{{kFlash, 1}}}},
    // Hit sparks: a flash, then the star its fade ends.
    {1, 1, kAdditive, {{{kFlash, 2}, {kStar, 9}}}},
    {2, 2, kAdditive, {{{kFlash, 2}, {kStar, 13}}}},
    {3, 3, kAdditive, {{{kFlash, 2}, {kBigStar, 13}}}},
    {5, 8, kAdditive, {{{kSlash, 2}, {kSlash, 5}}}},  // cuts, thinning
    {13, 13, kAdditive, {{{kFlash, 2}, {kFlashFaint, 2}}}},  // a big flash, no fade of its own
    {14, 14, kAdditive, {{{kFlash, 2}, {kStar, 13}}}},
    {15, 15, kAdditive, {{{kFlash, 2}, {kBlueStar, 11}}}},
    // Guard sparks, graze, guard crush and clash.
    {50, 50, kAdditive, {{{kGuard, 2}, {kGuard, 11}}}},
    {51, 51, kAdditive, {{{kGoldGuard, 2}, {kGoldGuard, 11}}}},
    {52, 52, kAdditive, {{{kDot, 2, 255, 150}, {kDot, 2, 170, 200}, {kDot, 2, 85, 250}}}},
    {53, 53, kAdditive, {{{kFlash, 3, 255, 200}, {kFlash, 3, 160, 260}, {kFlash, 3, 70, 320}}}},
    {54, 54, kAdditive, {{{kFlash, 2, 255, 150}, {kFlash, 2, 150, 190}, {kFlash, 2, 60, 230}}}},
    {55, 55, kAdditive, {{{kStar, 2}, {kStar, 18}}}},  // fades from its fourth tick of frame 1
    {56, 56, kAdditive, {{{kRing, 2}, {kRing, 11}}}},
    {57, 57, kAdditive, {{{kSpark, 1}, {kSpark, 20}}}},
    {60, 60, kAlpha, {{{kDustRing, 13}}}},
    // Shots: a flash, and a trail that shrinks to nothing on its way back.
    {62, 62, kAdditive, {{{kFlash, 2}, {kFlash, 11}}}},
    {63, 63, kAdditive, {{{kDot, 30}}}},
    {64, 64, kAdditive, {{{kVioletGlow, 2}, {kVioletGlow, 11}}}},
    {65, 65, kAdditive, {{{kChip, 30}}}},
    // Children of the sparks.
    {100, 100, kAlpha, {{{kDust, 17}}}},
    {101, 101, kAdditive, {{{kRing, 17}}}},
    {102, 102, kAdditive, {{{kChip, 31}}}},
    {103, 103, kAdditive, {{{kRing, 17}}}},
    {104, 105, kAdditive, {{{kSpark, 1}, {kSpark, 18}}}},
    {106, 106, kAdditive, {{{kRing, 13}}}},
    {107, 107, kAdditive, {{{kDot, 20}}}},
    {108, 109, kAdditive, {{{kCross, 43}}}},  // fade from tick 30
    {110, 110, kAdditive, {{{kShard, 42}}}},  // fade from tick 16
    {111, 111, kAlpha, {{{kDebris, 1}, {kDebris, 26}}}},
    {112, 112, kAdditive, {{{kRing, 23}}}},
    {113, 113, kAdditive, {{{kRing, 17}}}},
    {114, 114, kAdditive, {{{kChip, 34}}}},
    // Invisible carriers of the card openings' children.
    {115, 116, kAdditive, {{{kFlash, 20}}}},
    // Rings on the floor; their fade must end before it wraps.
    {117, 118, kAdditive, {{{kWideRing, 1}, {kWideRing, 40}}}},
    {119, 121, kAdditive, {{{kFlash, 2}, {kFlash, 13}}}},
    {122, 122, kAdditive, {{{kSpark, 1}, {kSpark, 20}}}},
    // Loop frames 1 and 2 twice, then fade.
    {123, 123, kAdditive, {{{kRing, 2}, {kRing, 4}, {kRing, 4}}}},
    {124, 124, kAdditive, {{{kRing, 2}, {kRing, 4}, {kRing, 4}}}},
    {125, 125, kAdditive, {{{kRing, 13}}}},
    // Dust of dashes and take-offs: no behaviour of their own, so the
    // frames swell and thin them.
    {126, 129, kAlpha, {{{kDust, 3, 255, 100}, {kDust, 3, 255, 140}, {kDustFaint, 3, 255, 180},
                         {kDustFaint, 3, 255, 220}}}},
    {130, 130, kAdditive, {{{kFlash, 3, 255, 100}, {kFlash, 3, 255, 120}, {kFlashFaint, 3, 255, 140}}}},
    {131, 133, kAdditive, {{{kVioletGlow, 2}, {kVioletGlow, 13}}}},
    {134, 134, kAdditive, {{{kVioletSpark, 1}, {kVioletSpark, 20}}}},
    {135, 136, kAdditive, {{{kVioletRing, 2}, {kVioletRing, 4}, {kVioletRing, 4}}}},
    {137, 137, kAdditive, {{{kRing, 20}}}},
    {138, 138, kAdditive, {{{kRing, 1}, {kRing, 9}}}},
    {139, 139, kAdditive, {{{kFlash, 1}, {kFlash, 13}}}},
    {140, 140, kAdditive, {{{kRing, 1}, {kRing, 13}}}},
    // Flares of the card openings, ended by their fade.
    {141, 141, kAdditive, {{{kFlare, 30}}}},
    {142, 142, kAdditive, {{{kFlash, 30}}}},
    {143, 144, kAdditive, {{{kBigStar, 30}}}},
    {145, 145, kAdditive, {{{kFlare, 30}}}},
};

Canvas Draw(const PictureRow& row) {
  const int w = row.width, h = row.height;
  const int cx = w / 2, cy = h / 2;
  Canvas canvas(row.width, row.height, 32, 0);
  switch (row.shape) {
    case Shape::Glow:
      canvas.Glow(cx, cy, cx - 1, cy - 1, row.colour);
      break;
    case Shape::Ring:
    case Shape::Shield: {
      const int band = std::max(3, w / 10);
      canvas.Ring(cx, cy, cx - band / 2 - 1, band, row.colour);
      // A shield is filled faintly inside its rim.
      if (row.shape == Shape::Shield)
        canvas.Glow(cx, cy, cx - band, cy - band, (row.colour & 0x00FFFFFF) | 0x50000000);
      break;
    }
    case Shape::Rays4:
    case Shape::Rays8:
      canvas.Rays(cx, cy, row.shape == Shape::Rays4 ? 4 : 8, cx - 1, std::max(3, w / 6), row.colour);
      canvas.Glow(cx, cy, w / 6, h / 6, row.colour);
      break;
    case Shape::Chunk:
      canvas.Disc(cx, cy, cx - 1, row.colour);
      canvas.Fill(cx - 1, cy - 2, 2, 2, Argb(255, 170, 140, 100));
      break;
  }
  return canvas;
}

std::vector<uint8_t> EffectPictures() {
  std::vector<Canvas> pictures;
  for (const PictureRow& row : kPictures) pictures.push_back(Draw(row));
  return PlaceholderImageSet(std::move(pictures));
}

FileFrameHead Head(uint8_t blend, const Frame& frame) {
  const PictureRow& picture = kPictures[frame.picture];
  FileFrameHead head;
  head.image = frame.picture;
  // Anchored at the middle: the behaviours scale and turn about it.
  head.x = static_cast<int16_t>(picture.width / 2);
  head.y = static_cast<int16_t>(picture.height / 2);
  head.duration = frame.duration;
  head.renderMode = RENDER_MODE_BLOCK;
  head.block.blend = blend;
  head.block.alpha = frame.alpha;
  head.block.scale = frame.scale;
  return head;
}

std::vector<uint8_t> EffectPatterns() {
  std::vector<EffectFilePattern> patterns;
  uint32_t tableSize = 0;
  for (const EffectRow& row : kEffects) {
    for (int id = row.first; id <= row.last; ++id) {
      EffectFilePattern pattern{static_cast<uint32_t>(id), {}};
      for (const Frame& frame : row.frames)
        if (frame.duration != 0) pattern.frames.push_back(Head(row.blend, frame));
      patterns.push_back(std::move(pattern));
      tableSize = std::max(tableSize, static_cast<uint32_t>(id) + 1);
    }
  }
  return WriteEffectPatternFile(tableSize, patterns);
}

}  // namespace

void AddEffectEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\system\\effect.dat", EffectPictures()});
  set.data.push_back({"data\\system\\effect\\effect.pat", EffectPatterns()});
}

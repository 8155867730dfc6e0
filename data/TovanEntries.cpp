// Tovan's files: its animations, its pictures in two palettes, its portraits
// and its sounds. Tovan's colour is the first of the placeholder colours.
#include <array>
#include <iterator>
#include <string>

#include "battle/objects/PatternFile.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "data/PlaceholderFighter.h"
#include "data/PlaceholderFigure.h"
#include "data/TovanPattern.h"
#include "data/TovanPictures.h"

namespace {

// A short tone for each sound the fighter plays from its own bank.
constexpr int kFighterSounds = 16;

// The placeholder figure's poses fill the picture numbers below TOVAN_BLANK; unless the two counts
// agree, the shot and HUD pictures appended after them would not sit at their TovanPicture
// numbers.
static_assert(kPlaceholderPoseCount == TOVAN_BLANK);

// The two palettes: tovan's red, and a pale one for the second of a pair.
ImagePalette FirstPalette() {
  // FigurePalette takes edge, body, shade, skin and strike in that order, as PaletteOf passes
  // them; the body is PlaceholderColour(0), the colour Tovan's portraits and stage pictures also
  // use.
  return FigurePalette(Argb(255, 40, 16, 16), PlaceholderColour(0), Argb(255, 150, 40, 40), Argb(255, 240, 200, 170),
                       Argb(255, 255, 230, 120));
}
// Same skin as the first palette but another edge, body, shade and strike, so both fighters of a
// pair share the pictures but not the colours.
ImagePalette SecondPalette() {
  return FigurePalette(Argb(255, 20, 20, 36), Argb(255, 210, 210, 220), Argb(255, 130, 130, 150),
                       Argb(255, 240, 200, 170), Argb(255, 255, 120, 90));
}

// The light of tovan's shots.
constexpr uint32_t kLight = Argb(255, 255, 170, 150);
constexpr uint32_t kCore = Argb(255, 255, 240, 230);
constexpr uint32_t kCardLight = Argb(255, 255, 210, 90);

// Every case is centred on (cx, cy) of a transparent canvas sized by TovanShotSize; a picture
// number with no case stays that empty canvas.
Canvas ShotPicture(TovanPicture picture) {
  const TovanPictureSize size = TovanShotSize(picture);
  const int w = size.width, h = size.height, cx = w / 2, cy = h / 2;
  Canvas canvas(size.width, size.height, 32, 0);
  switch (picture) {
    case TOVAN_ORB:
    case TOVAN_SEEKER:
    case TOVAN_CARD_ORB:
    case TOVAN_LARGE_ORB: {
      // The card objects glow gold, so that a card stands apart from a move.
      const bool card = picture == TOVAN_CARD_ORB || picture == TOVAN_LARGE_ORB;
      // The outer glow reaches one pixel short of the edge and the core half as far: a 32-wide
      // picture has cx 16, so radii 15 and 8.
      canvas.Glow(cx, cy, cx - 1, cy - 1, card ? kCardLight : kLight);
      canvas.Glow(cx, cy, cx / 2, cy / 2, kCore);
      if (picture == TOVAN_SEEKER) canvas.Ring(cx, cy, cx - 4, 3, kLight);
      if (picture == TOVAN_LARGE_ORB) canvas.Ring(cx, cy, cx - 3, 2, kCore);
      break;
    }
    case TOVAN_ORB_BURST:
    case TOVAN_LARGE_SPARK:
      // Ray thickness is a sixth of the width but at least 3: width 48 gives 8, width 12 gives 2,
      // raised to 3.
      canvas.Rays(cx, cy, 8, cx - 1, std::max(3, w / 6), kLight);
      canvas.Glow(cx, cy, w / 5, h / 5, kCore);
      break;
    case TOVAN_STREAK:
    case TOVAN_NEEDLE:
    case TOVAN_SPARK:
      canvas.Glow(cx, cy, cx - 1, cy - 1, kLight);
      // The max keeps a flat streak's core at least one pixel high: with a height of 3, cy is 1
      // and cy / 2 would be 0.
      canvas.Glow(cx, cy, cx / 2, std::max(1, cy / 2), kCore);
      break;
    case TOVAN_RING_SMALL:
    case TOVAN_GROUND_RING:
    case TOVAN_CARD_RING:
    case TOVAN_AURA_RING:
      // The ring is max(3, w / 12) thick and its radius is pulled in by that thickness plus one: w
      // 96 gives thickness 8, cx 48 and radius 39.
      canvas.Ring(cx, cy, cx - std::max(3, w / 12) - 1, std::max(3, w / 12), kLight);
      break;
    case TOVAN_HAND_FLASH:
    case TOVAN_DIZZY_STAR:
      canvas.Rays(cx, cy, 4, cx - 1, std::max(3, w / 5), picture == TOVAN_DIZZY_STAR ? Argb(255, 255, 230, 120) : kCore);
      break;
    case TOVAN_AURA:
      canvas.Glow(cx, cy, cx - 1, cy - 1, Argb(160, 255, 130, 110));
      break;
    case TOVAN_DISC:
      canvas.Disc(cx, cy, cx - 4, Argb(200, 255, 150, 130));
      canvas.Ring(cx, cy, cx - 5, 4, kCore);
      break;
    case TOVAN_GUARD_FLASH:
      canvas.Ring(cx, cy, cx - 5, 4, Argb(255, 255, 200, 180));
      canvas.Glow(cx, cy, cx - 6, cy - 6, Argb(80, 255, 200, 180));
      break;
    case TOVAN_BURST_SCREEN:
      // A wall of light standing on the caster's feet.
      canvas.Outline(2, 2, w - 4, h - 2, 3, kCardLight);
      canvas.Glow(cx, h / 2, cx - 4, h / 2 - 4, Argb(90, 255, 220, 120));
      break;
    case TOVAN_BURST:
      canvas.Rays(cx, h / 2, 12, cx - 1, std::max(3, w / 10), kCardLight);
      canvas.Glow(cx, h / 2, w / 4, h / 4, kCore);
      break;
    case TOVAN_BEAM:
      canvas.Glow(cx, cy, cx - 1, cy - 1, kCardLight);
      canvas.Glow(cx, cy, cx - 4, cy / 3, kCore);
      break;
    case TOVAN_BEAM_FLASH:
      canvas.Rays(cx, cy, 6, cx - 1, std::max(3, w / 6), kCardLight);
      break;
    default:
      break;
  }
  return canvas;
}

std::vector<uint8_t> MainPictures() {
  std::vector<ImagePicture> pictures =
      PlaceholderFigurePictures(kTovanFigureWidth, kTovanFigureHeight, kTovanFeetX, kTovanFeetY);
  // Shots are drawn in TovanPicture order, from TOVAN_FIGURE_END up to but not including
  // TOVAN_SHOT_END, and appended after the figure pictures.
  for (int picture = TOVAN_FIGURE_END; picture < TOVAN_SHOT_END; ++picture)
    pictures.push_back(ShotPicture(static_cast<TovanPicture>(picture)).Picture());
  for (ImagePicture& picture :
       PlaceholderHudPictures("TOVAN", PlaceholderColour(0), TOVAN_PICTURE_COUNT - TOVAN_CARD_NAME_FIRST))
    pictures.push_back(std::move(picture));
  const ImagePalette palettes[] = {FirstPalette(), SecondPalette()};
  return MakeImageSetFile(palettes, pictures);
}

}  // namespace

// Only the animations go to the second archive; the main pictures, portraits, sound bank and ten
// story stage files all go to set.data.
void AddTovanEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\character\\00.dat", MainPictures()});
  set.data.push_back({"data\\character\\002.dat", PlaceholderPortraits("TOVAN", PlaceholderColour(0))});
  set.data.push_back({"wave\\se00.dat", PlaceholderFighterSounds(kFighterSounds)});
  for (int stage = 1; stage <= 10; ++stage)
    set.data.push_back({"data\\character\\tovan\\stage" + std::to_string(stage) + ".dat",
                        PlaceholderStoryStagePictures("TOVAN", PlaceholderColour(0), stage)});
  // The fighter reads its animations from the second data archive.
  set.datab.push_back(
      {"data\\character\\tovan\\tovan.pat", WritePatternFile(kTovanPatternTableSize, TovanPatternActions())});
}

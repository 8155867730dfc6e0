// Pelka's files: her animations, her pictures in two palettes with the band
// of her ring overlay, her portraits, her sounds, the pictures of her story
// stages and her skill-card list. Pelka's colour is the second of the
// placeholder colours.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/objects/PatternFile.h"
#include "data/DefaultData.h"
#include "data/FighterCardNames.h"
#include "data/PelkaPattern.h"
#include "data/PelkaPictures.h"
#include "data/PlaceholderArt.h"
#include "data/PlaceholderFighter.h"
#include "data/PlaceholderFigure.h"
#include "engine/GameState.h"

namespace {

static_assert(kPlaceholderPoseCount == PELKA_BLANK);
static_assert(PELKA_PICTURE_COUNT <= PELKA_RING_BAND && PELKA_RING_BAND < kPelkaImageCount);

// Her own bank: the sounds her moves play go up to 20.
constexpr int kFighterSounds = 21;

const uint32_t kColour = PlaceholderColour(1);

// The two palettes: pelka's blue, and a pale violet one for the second of a pair.
ImagePalette FirstPalette() {
  return FigurePalette(Argb(255, 14, 20, 48), kColour, Argb(255, 36, 70, 140), Argb(255, 245, 215, 190),
                       Argb(255, 120, 240, 255));
}
ImagePalette SecondPalette() {
  return FigurePalette(Argb(255, 40, 20, 48), Argb(255, 225, 200, 240), Argb(255, 150, 120, 170),
                       Argb(255, 245, 215, 190), Argb(255, 255, 150, 220));
}

// The light of her shots, and the gold of her card objects.
constexpr uint32_t kLight = Argb(255, 140, 210, 255);
constexpr uint32_t kCore = Argb(255, 235, 250, 255);
constexpr uint32_t kCardLight = Argb(255, 255, 210, 90);

Canvas ShotPicture(PelkaPicture picture) {
  const PelkaPictureSize size = PelkaShotSize(picture);
  const int w = size.width, h = size.height, cx = w / 2, cy = h / 2;
  Canvas canvas(size.width, size.height, 32, 0);
  switch (picture) {
    case PELKA_BEAM:
    case PELKA_STREAK:
      canvas.Glow(cx, cy, cx - 1, cy - 1, kLight);
      canvas.Glow(cx, cy, cx - 4, std::max(1, cy / 3), kCore);
      break;
    case PELKA_FLASH:
    case PELKA_BLAST:
      canvas.Rays(cx, cy, 8, cx - 1, std::max(3, w / 6), kLight);
      canvas.Glow(cx, cy, w / 5, h / 5, kCore);
      break;
    case PELKA_SHOCKWAVE:
      canvas.Glow(cx, cy, cx - 1, cy - 1, Argb(200, 160, 200, 255));
      canvas.Glow(cx, cy, cx / 2, cy / 3, kCore);
      break;
    case PELKA_BULLET:
    case PELKA_LOB:
    case PELKA_OPTION:
      canvas.Glow(cx, cy, cx - 1, cy - 1, kLight);
      canvas.Glow(cx, cy, cx / 2, std::max(1, cy / 2), kCore);
      if (picture == PELKA_OPTION) canvas.Ring(cx, cy, cx - 4, 3, kCardLight);
      break;
    case PELKA_STAR:
      canvas.Rays(cx, cy, 5, cx - 1, std::max(3, w / 5), kLight);
      canvas.Glow(cx, cy, cx / 3, cy / 3, kCore);
      break;
    case PELKA_EXPLOSION:
    case PELKA_BURST:
      canvas.Glow(cx, cy, cx - 1, cy - 1, Argb(200, 120, 180, 255));
      canvas.Rays(cx, cy, 10, cx - 1, std::max(3, w / 10), kCore);
      break;
    case PELKA_SPARK:
    case PELKA_SMALL_ITEM:
      canvas.Glow(cx, cy, cx - 1, cy - 1, picture == PELKA_SMALL_ITEM ? kCardLight : kLight);
      break;
    case PELKA_LARGE_ITEM:
      canvas.Rays(cx, cy, 4, cx - 1, std::max(3, w / 5), kCardLight);
      canvas.Glow(cx, cy, cx / 2, cy / 2, kCore);
      break;
    case PELKA_GUARD_FLASH:
      canvas.Glow(cx, cy, cx - 2, cy - 2, Argb(90, 160, 220, 255));
      canvas.Outline(4, 4, w - 8, h - 8, 3, Argb(255, 190, 230, 255));
      break;
    case PELKA_CHARGE_RING:
      // A beam flowing from the ring at its left end.
      canvas.Glow(cx, cy, cx - 1, cy - 1, kCardLight);
      canvas.Glow(cx, cy, cx - 4, cy / 3, kCore);
      canvas.Ring(16, cy, 12, 4, kCore);
      break;
    case PELKA_DUST:
      canvas.Glow(cx, h - 8, cx - 1, 7, Argb(180, 200, 190, 170));
      break;
    case PELKA_PHANTOM:
      // A figure-sized shape of light standing on its feet.
      canvas.Glow(cx, h / 2, w / 4, h / 2 - 2, Argb(150, 120, 200, 255));
      canvas.Glow(cx, h / 6, w / 8, h / 8, kCore);
      break;
    case PELKA_AURA:
    case PELKA_THRUSTER:
      canvas.Glow(cx, cy, cx - 1, cy - 1, Argb(160, 110, 170, 255));
      break;
    case PELKA_OPTION_CORE:
      canvas.Ring(cx, cy, cx - 5, 4, kCardLight);
      canvas.Glow(cx, cy, cx / 3, cy / 3, kCore);
      break;
    case PELKA_CARD_BULLET_1:
    case PELKA_CARD_BULLET_2:
    case PELKA_CARD_BULLET_3:
    case PELKA_CARD_BULLET_4: {
      // The four bullets of a ring differ by colour.
      constexpr uint32_t kBullets[] = {Argb(255, 255, 90, 90), Argb(255, 90, 255, 120), Argb(255, 100, 140, 255),
                                       Argb(255, 255, 230, 80)};
      canvas.Glow(cx, cy, cx - 1, cy - 1, kBullets[picture - PELKA_CARD_BULLET_1]);
      canvas.Glow(cx, cy, cx / 3, cy / 3, kCore);
      break;
    }
    case PELKA_PILLAR:
      canvas.Glow(cx, h / 2, cx - 1, h / 2 - 1, Argb(200, 150, 220, 255));
      canvas.Glow(cx, h / 2, cx / 3, h / 2 - 4, kCore);
      break;
    case PELKA_CARD_CIRCLE:
      canvas.Ring(cx, cy, cx - 8, 6, kCardLight);
      canvas.Ring(cx, cy, cx - 24, 3, kCardLight);
      canvas.Rays(cx, cy, 12, cx - 10, 4, Argb(160, 255, 210, 90));
      break;
    default:
      break;
  }
  return canvas;
}

// The band the ring overlay stretches round each ring: light along its
// length, brightest in the middle of its depth.
Canvas RingBand() {
  Canvas band(kPelkaRingBandWidth, kPelkaRingBandHeight, 32, 0);
  band.Bands(0, 0, kPelkaRingBandWidth, kPelkaRingBandHeight / 2, 4, Argb(40, 120, 200, 255), Argb(220, 200, 240, 255));
  band.Bands(0, kPelkaRingBandHeight / 2, kPelkaRingBandWidth, kPelkaRingBandHeight / 2, 4, Argb(220, 200, 240, 255),
             Argb(40, 120, 200, 255));
  for (int x = 0; x < kPelkaRingBandWidth; x += 32) band.Fill(x, 0, 4, kPelkaRingBandHeight, Argb(255, 255, 255, 255));
  return band;
}

std::vector<uint8_t> MainPictures() {
  std::vector<ImagePicture> pictures =
      PlaceholderFigurePictures(kPelkaFigureWidth, kPelkaFigureHeight, kPelkaFeetX, kPelkaFeetY);
  for (int picture = PELKA_FIGURE_END; picture < PELKA_SHOT_END; ++picture)
    pictures.push_back(ShotPicture(static_cast<PelkaPicture>(picture)).Picture());
  for (ImagePicture& picture : PlaceholderHudPictures("PELKA", kColour, PELKA_PICTURE_COUNT - PELKA_CARD_NAME_FIRST))
    pictures.push_back(std::move(picture));
  // Nothing is drawn from the numbers between the HUD's pictures and the band.
  const ImagePicture empty = Canvas(4, 4, 8, 0).Picture();
  while (pictures.size() < PELKA_RING_BAND) pictures.push_back(empty);
  pictures.push_back(RingBand().Picture());
  const ImagePalette palettes[] = {FirstPalette(), SecondPalette()};
  return MakeImageSetFile(palettes, pictures);
}

}  // namespace

// Her story's opponents bring 25 cards, each in four difficulty versions at
// consecutive numbers: stage by stage 2, 2, 3, 3, 4, 5 and 6 cards.
std::vector<std::string> PelkaCardNames() {
  constexpr int kStageOpponents[7] = {3, 2, 4, 6, 0, 8, 9};
  constexpr int kStageCards[7] = {2, 2, 3, 3, 4, 5, 6};
  constexpr const char* kDifficulties[4] = {"Easy", "Normal", "Hard", "Extreme"};
  std::vector<std::string> names;
  int card = 0;
  for (int stage = 0; stage < 7; ++stage)
    for (int k = 0; k < kStageCards[stage]; ++k, ++card)
      for (const char* difficulty : kDifficulties) {
        char name[64];
        std::snprintf(name, sizeof name, "%s 符%02d「札 %d」%s", kCharacterKeys[kStageOpponents[stage]], card + 1,
                      k + 1, difficulty);
        names.push_back(name);
      }
  return names;
}

void AddPelkaEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\character\\01.dat", MainPictures()});
  set.data.push_back({"data\\character\\012.dat", PlaceholderPortraits("PELKA", kColour)});
  set.data.push_back({"wave\\se01.dat", PlaceholderFighterSounds(kFighterSounds)});
  for (int stage = 1; stage <= 10; ++stage)
    set.data.push_back({"data\\character\\pelka\\stage" + std::to_string(stage) + ".dat",
                        PlaceholderStoryStagePictures("PELKA", kColour, stage)});
  // The fighter reads its animations from the second data archive.
  set.datab.push_back(
      {"data\\character\\pelka\\pelka.pat", WritePatternFile(kPelkaPatternTableSize, PelkaPatternActions())});
}

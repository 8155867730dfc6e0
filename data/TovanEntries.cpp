// Tovan's files: its animations, its pictures in two palettes, its portraits
// and its sounds. Tovan's colour is the first of the placeholder colours.
#include <array>
#include <iterator>
#include <string>

#include "battle/objects/PatternFile.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "data/PlaceholderFigure.h"
#include "data/PlaceholderSound.h"
#include "data/TovanPattern.h"
#include "data/TovanPictures.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"

namespace {

using S = FigureStrike;

// The figure's poses, in the order of the pictures.
constexpr FigurePose kPoses[] = {
    // stand, stand breathing
    {{0, 68}, {0, 60}, {0, 36}, {6, 48}, {10, 38}, {-6, 48}, {-9, 38}, {5, 18}, {7, 0}, {-5, 18}, {-8, 0}},
    {{0, 67}, {0, 59}, {0, 36}, {6, 47}, {10, 37}, {-6, 47}, {-9, 37}, {5, 18}, {7, 0}, {-5, 18}, {-8, 0}},
    // crouch
    {{4, 42}, {3, 35}, {-2, 16}, {10, 28}, {14, 22}, {-2, 26}, {4, 20}, {12, 14}, {10, 0}, {-10, 10}, {-12, 0}},
    // walking
    {{1, 68}, {1, 60}, {0, 36}, {-2, 48}, {-6, 38}, {6, 48}, {10, 38}, {8, 18}, {13, 0}, {-3, 18}, {-10, 2}},
    {{1, 68}, {1, 60}, {0, 36}, {8, 48}, {12, 38}, {-6, 48}, {-10, 38}, {2, 18}, {-3, 0}, {-4, 18}, {5, 2}},
    // jump crouch, rising, falling
    {{2, 54}, {1, 47}, {-2, 26}, {-4, 38}, {-10, 30}, {-6, 38}, {-12, 32}, {8, 14}, {8, 0}, {-8, 12}, {-8, 0}},
    {{1, 72}, {1, 64}, {0, 40}, {6, 72}, {8, 82}, {-6, 70}, {-8, 78}, {8, 26}, {4, 14}, {-4, 24}, {-8, 14}},
    {{0, 70}, {0, 62}, {0, 38}, {10, 58}, {18, 62}, {-10, 58}, {-18, 60}, {6, 20}, {8, 4}, {-6, 22}, {-8, 6}},
    // dash, hop back
    {{14, 60}, {11, 53}, {0, 34}, {2, 46}, {-8, 42}, {0, 44}, {-10, 40}, {10, 18}, {16, 0}, {-6, 16}, {-16, 4}},
    {{-8, 64}, {-6, 57}, {0, 34}, {6, 52}, {14, 50}, {4, 50}, {12, 46}, {6, 16}, {10, 6}, {-6, 16}, {-12, 4}},
    // hit high and low, launched, falling, lying, kneeling, rolled up
    {{-10, 62}, {-7, 56}, {0, 34}, {4, 46}, {10, 52}, {-12, 50}, {-18, 56}, {4, 18}, {6, 0}, {-6, 18}, {-9, 0}},
    {{-6, 40}, {-4, 34}, {-2, 16}, {6, 28}, {12, 32}, {-10, 28}, {-14, 34}, {10, 12}, {10, 0}, {-10, 10}, {-12, 0}},
    {{-24, 44}, {-16, 42}, {4, 34}, {-10, 52}, {-4, 60}, {-20, 52}, {-26, 60}, {14, 42}, {24, 48}, {12, 30}, {22, 28}},
    {{-20, 30}, {-13, 30}, {8, 28}, {-8, 40}, {0, 46}, {-18, 40}, {-24, 46}, {16, 36}, {26, 40}, {16, 22}, {26, 18}},
    {{-28, 6}, {-20, 6}, {6, 6}, {-12, 10}, {-4, 4}, {-16, 2}, {-10, 2}, {16, 10}, {28, 4}, {16, 4}, {30, 2}},
    {{2, 48}, {2, 41}, {0, 20}, {8, 32}, {12, 22}, {-4, 32}, {-2, 22}, {10, 18}, {12, 0}, {-6, 2}, {-18, 2}},
    {{4, 30}, {2, 24}, {-4, 16}, {8, 22}, {6, 14}, {-2, 20}, {2, 12}, {6, 12}, {0, 6}, {-2, 8}, {-8, 8}},
    // guards standing, crouching, in the air
    {{-2, 68}, {-2, 60}, {0, 36}, {10, 50}, {6, 62}, {8, 46}, {4, 58}, {5, 18}, {7, 0}, {-5, 18}, {-8, 0}},
    {{2, 42}, {1, 35}, {-2, 16}, {12, 32}, {8, 44}, {10, 28}, {6, 40}, {12, 14}, {10, 0}, {-10, 10}, {-12, 0}},
    {{-2, 70}, {-2, 62}, {0, 38}, {10, 54}, {6, 66}, {8, 50}, {4, 62}, {8, 24}, {6, 10}, {-4, 22}, {-8, 10}},
    // wind-up, jab, high kick, crouching jab, slide
    {{-2, 68}, {-1, 60}, {0, 36}, {-6, 50}, {-12, 54}, {8, 48}, {12, 52}, {6, 18}, {9, 0}, {-6, 18}, {-9, 0}},
    {{3, 68}, {2, 60}, {0, 36}, {14, 56}, {28, 56}, {-6, 50}, {-4, 42}, {6, 18}, {10, 0}, {-6, 18}, {-10, 0}, S::FrontHand},
    {{-6, 66}, {-4, 58}, {0, 36}, {4, 48}, {8, 56}, {-10, 48}, {-14, 42}, {16, 34}, {34, 48}, {-4, 18}, {-6, 0},
     S::FrontFoot},
    {{6, 42}, {5, 35}, {-2, 16}, {16, 30}, {30, 30}, {0, 26}, {6, 20}, {12, 14}, {10, 0}, {-10, 10}, {-12, 0},
     S::FrontHand},
    {{-14, 26}, {-10, 22}, {0, 12}, {-12, 14}, {-20, 6}, {-16, 18}, {-24, 10}, {16, 10}, {34, 4}, {-6, 6}, {-2, 0},
     S::FrontFoot},
    // air kick, air punch, leap
    {{-2, 70}, {-1, 62}, {0, 38}, {8, 56}, {14, 62}, {-8, 56}, {-14, 60}, {14, 26}, {30, 14}, {-4, 24}, {-8, 12},
     S::FrontFoot},
    {{2, 70}, {2, 62}, {0, 38}, {12, 50}, {24, 38}, {-8, 56}, {-14, 60}, {8, 22}, {6, 8}, {-4, 24}, {-8, 12},
     S::FrontHand},
    {{16, 60}, {12, 54}, {0, 38}, {22, 58}, {32, 62}, {10, 52}, {20, 56}, {10, 24}, {18, 14}, {-8, 30}, {-18, 24}},
    // casts: forward, up, down to the ground
    {{1, 68}, {1, 60}, {0, 36}, {14, 54}, {26, 54}, {12, 50}, {24, 48}, {6, 18}, {9, 0}, {-6, 18}, {-9, 0},
     S::BothHands},
    {{0, 68}, {0, 60}, {0, 36}, {12, 62}, {22, 74}, {-6, 50}, {-10, 42}, {5, 18}, {7, 0}, {-5, 18}, {-8, 0},
     S::FrontHand},
    {{6, 40}, {5, 33}, {-2, 16}, {14, 20}, {24, 6}, {10, 18}, {18, 4}, {12, 14}, {10, 0}, {-10, 10}, {-12, 0},
     S::BothHands},
    // uppercut, declaration
    {{4, 74}, {3, 66}, {0, 40}, {8, 74}, {10, 84}, {-6, 56}, {-10, 48}, {6, 20}, {4, 4}, {-6, 24}, {-10, 10},
     S::FrontHand},
    {{0, 68}, {0, 60}, {0, 36}, {10, 70}, {14, 82}, {-10, 70}, {-14, 82}, {5, 18}, {7, 0}, {-5, 18}, {-8, 0},
     S::BothHands},
};
static_assert(std::size(kPoses) == TOVAN_BLANK);

// The two palettes: tovan's red, and a pale one for the second of a pair.
ImagePalette FirstPalette() {
  return FigurePalette(Argb(255, 40, 16, 16), PlaceholderColour(0), Argb(255, 150, 40, 40), Argb(255, 240, 200, 170),
                       Argb(255, 255, 230, 120));
}
ImagePalette SecondPalette() {
  return FigurePalette(Argb(255, 20, 20, 36), Argb(255, 210, 210, 220), Argb(255, 130, 130, 150),
                       Argb(255, 240, 200, 170), Argb(255, 255, 120, 90));
}

// The light of tovan's shots.
constexpr uint32_t kLight = Argb(255, 255, 170, 150);
constexpr uint32_t kCore = Argb(255, 255, 240, 230);
constexpr uint32_t kCardLight = Argb(255, 255, 210, 90);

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
      canvas.Glow(cx, cy, cx - 1, cy - 1, card ? kCardLight : kLight);
      canvas.Glow(cx, cy, cx / 2, cy / 2, kCore);
      if (picture == TOVAN_SEEKER) canvas.Ring(cx, cy, cx - 4, 3, kLight);
      if (picture == TOVAN_LARGE_ORB) canvas.Ring(cx, cy, cx - 3, 2, kCore);
      break;
    }
    case TOVAN_ORB_BURST:
    case TOVAN_LARGE_SPARK:
      canvas.Rays(cx, cy, 8, cx - 1, std::max(3, w / 6), kLight);
      canvas.Glow(cx, cy, w / 5, h / 5, kCore);
      break;
    case TOVAN_STREAK:
    case TOVAN_NEEDLE:
    case TOVAN_SPARK:
      canvas.Glow(cx, cy, cx - 1, cy - 1, kLight);
      canvas.Glow(cx, cy, cx / 2, std::max(1, cy / 2), kCore);
      break;
    case TOVAN_RING_SMALL:
    case TOVAN_GROUND_RING:
    case TOVAN_CARD_RING:
    case TOVAN_AURA_RING:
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

// The HUD's pictures, in the order of TOVAN_NAME_PLATE on: the name on a
// clear plate, a bust framed by the HUD's box, and one plate per card.
std::vector<Canvas> HudPictures() {
  std::vector<Canvas> pictures;
  Canvas plate(128, 16, 32, 0);
  plate.Text(4, 2, "TOVAN", 2, Argb(255, 240, 240, 240));
  pictures.push_back(std::move(plate));
  Canvas portrait(128, 128, 32, Argb(255, 40, 24, 36));
  portrait.Disc(64, 150, 56, PlaceholderColour(0));
  portrait.Disc(64, 60, 32, Argb(255, 240, 200, 170));
  portrait.Fill(48, 54, 6, 6, Argb(255, 40, 16, 16));
  portrait.Fill(74, 54, 6, 6, Argb(255, 40, 16, 16));
  pictures.push_back(std::move(portrait));
  for (int card = 0; card < TOVAN_PICTURE_COUNT - TOVAN_CARD_NAME_FIRST; ++card) {
    Canvas name(256, 32, 32, 0);
    const std::string text = std::string("CARD ") + static_cast<char>('A' + card / 3) + std::to_string(card % 3 + 1);
    name.Text(4, 9, text, 2, Argb(255, 255, 230, 120));
    pictures.push_back(std::move(name));
  }
  return pictures;
}

std::vector<uint8_t> MainPictures() {
  std::vector<ImagePicture> pictures;
  for (const FigurePose& pose : kPoses) {
    Canvas canvas(kTovanFigureWidth, kTovanFigureHeight, 8, 0);
    DrawFigure(canvas, kTovanFeetX, kTovanFeetY, pose);
    pictures.push_back(canvas.Picture());
  }
  pictures.push_back(Canvas(4, 4, 8, 0).Picture());  // blank
  for (int picture = TOVAN_FIGURE_END; picture < TOVAN_SHOT_END; ++picture)
    pictures.push_back(ShotPicture(static_cast<TovanPicture>(picture)).Picture());
  for (const Canvas& canvas : HudPictures()) pictures.push_back(canvas.Picture());
  const ImagePalette palettes[] = {FirstPalette(), SecondPalette()};
  return MakeImageSetFile(palettes, pictures);
}

// Ten portraits of 512 by 512, the size every screen draws them at: a bust
// in tovan's colour whose face differs by expression, and last the plain
// white one the practice screen shows.
std::vector<uint8_t> Portraits() {
  std::vector<Canvas> portraits;
  for (int face = 0; face < 9; ++face) {
    Canvas canvas(512, 512, 16, 0);
    canvas.Disc(256, 600, 220, PlaceholderColour(0));
    canvas.Disc(256, 240, 128, Argb(255, 240, 200, 170));
    canvas.Outline(0, 0, 512, 512, 8, PlaceholderColour(0));
    // Eyes and a mouth that change with the expression number.
    const int eyeHeight = 12 + (face % 3) * 8;
    canvas.Fill(192, 208, 24, eyeHeight, Argb(255, 40, 16, 16));
    canvas.Fill(296, 208, 24, eyeHeight, Argb(255, 40, 16, 16));
    canvas.Fill(216, 312 - (face / 3) * 8, 80, 12 + (face / 3) * 8, Argb(255, 150, 40, 40));
    canvas.Text(112, 464, "TOVAN " + std::to_string(face), 4, Argb(255, 255, 255, 255));
    portraits.push_back(std::move(canvas));
  }
  Canvas white(512, 512, 16, 0);
  white.Disc(256, 600, 220, Argb(255, 255, 255, 255));
  white.Disc(256, 240, 128, Argb(255, 255, 255, 255));
  portraits.push_back(std::move(white));
  return PlaceholderImageSet(std::move(portraits));
}

// A short tone for each sound the fighter plays from its own bank.
constexpr int kFighterSounds = 16;
constexpr uint32_t kRate = 22050;

std::vector<uint8_t> Sounds() {
  std::vector<std::optional<BankSound>> sounds;
  for (uint32_t number = 0; number < kFighterSounds; ++number)
    sounds.push_back(BankSound{PcmFormat(1, 16, kRate),
                               ToneSamples({{520 + 40 * number, 60}, {390 + 40 * number, 40}}, kRate, 1, 8000)});
  return MakeSoundBankFile(sounds);
}

}  // namespace

void AddTovanEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\character\\00.dat", MainPictures()});
  set.data.push_back({"data\\character\\002.dat", Portraits()});
  set.data.push_back({"wave\\se00.dat", Sounds()});
  // The fighter reads its animations from the second data archive.
  set.datab.push_back(
      {"data\\character\\tovan\\tovan.pat", WritePatternFile(kTovanPatternTableSize, TovanPatternActions())});
}

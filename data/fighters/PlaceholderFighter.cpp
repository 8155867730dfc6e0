/*
 * Writes every placeholder fighter's files from its FighterRows and its PlaceholderFighter row.
 * The main picture set stacks the drawn poses and a blank, then the shots, then the HUD's name
 * plate, portrait and card names, then the far pictures, padded with empty pictures up to each
 * one's number, all under the rows' two palettes. Portraits, a bank of tones and ten story stage
 * picture files are drawn from the fighter's name and colour alone. Animations start from the
 * shared rows and drop those that an own ActionRow range covers. They then add the fighter's own
 * rows, the HUD's and the objects', so the picture numbers from PictureNumbersOf match the main
 * set.
 */
#include "data/fighters/PlaceholderFighter.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>

#include "battle/fighter/FighterFiles.h"
#include "data/PlaceholderSound.h"
#include "data/fighters/PlaceholderFigure.h"
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"

namespace {

using S = FigureStrike;

// Each pose is eleven points plus, for attacks, the FigureStrike passed with them to DrawFigure;
// the array must follow PlaceholderPose's order, since a pose's index becomes its picture number.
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
// With exactly POSE_BLANK poses, the blank that PlaceholderFigurePictures appends after them lands
// at picture POSE_BLANK.
static_assert(std::size(kPoses) == POSE_BLANK);

constexpr uint32_t kSkin = Argb(255, 240, 200, 170);
constexpr uint32_t kFeatures = Argb(255, 40, 16, 16);

// Poses are drawn on 8-bit canvases of one fixed size, each at the same feet point.
std::vector<ImagePicture> PlaceholderFigurePictures() {
  std::vector<ImagePicture> pictures;
  for (const FigurePose& pose : kPoses) {
    Canvas canvas(kPoseWidth, kPoseHeight, 8, 0);
    DrawFigure(canvas, kPoseFeetX, kPoseFeetY, pose);
    pictures.push_back(canvas.Picture());
  }
  pictures.push_back(Canvas(4, 4, 8, 0).Picture());  // blank
  return pictures;
}

// Yields two pictures plus one per card: a name plate, a small portrait, then the card plates, in
// the order PictureNumbersOf numbers them from shotEnd.
std::vector<ImagePicture> PlaceholderHudPictures(const char* name, uint32_t colour, int cards) {
  std::vector<ImagePicture> pictures;
  Canvas plate(128, 16, 32, 0);
  plate.Text(4, 2, name, 2, Argb(255, 240, 240, 240));
  pictures.push_back(plate.Picture());
  Canvas portrait(128, 128, 32, Argb(255, 40, 24, 36));
  // The body disc is centred below the 128-pixel canvas, at y 150 with radius 56, so only its top,
  // from row 94 down, shows under the head.
  portrait.Disc(64, 150, 56, colour);
  portrait.Disc(64, 60, 32, kSkin);
  portrait.Fill(48, 54, 6, 6, kFeatures);
  portrait.Fill(74, 54, 6, 6, kFeatures);
  pictures.push_back(portrait.Picture());
  for (int card = 0; card < cards; ++card) {
    Canvas plateOfCard(256, 32, 32, 0);
    // Cards are lettered in groups of three: card 0 reads CARD A1, card 2 A3, card 3 B1 and card 5
    // B3.
    const std::string text = std::string("CARD ") + static_cast<char>('A' + card / 3) + std::to_string(card % 3 + 1);
    plateOfCard.Text(4, 9, text, 2, Argb(255, 255, 230, 120));
    pictures.push_back(plateOfCard.Picture());
  }
  return pictures;
}

// Always draws all nine expressions, even when count is smaller; count only adds white figures
// after them.
std::vector<uint8_t> PlaceholderPortraits(const char* name, uint32_t colour, int count) {
  std::vector<Canvas> portraits;
  for (int face = 0; face < 9; ++face) {
    Canvas canvas(512, 512, 16, 0);
    canvas.Disc(256, 600, 220, colour);
    canvas.Disc(256, 240, 128, kSkin);
    canvas.Outline(0, 0, 512, 512, 8, colour);
    // Eyes and a mouth that change with the expression number.
    const int eyeHeight = 12 + (face % 3) * 8;
    // Eyes are 12, 20 or 28 pixels high as face % 3 is 0, 1 or 2.
    canvas.Fill(192, 208, 24, eyeHeight, kFeatures);
    canvas.Fill(296, 208, 24, eyeHeight, kFeatures);
    // face / 3 moves the mouth's top up 8 pixels a step while adding 8 to its height, so its
    // bottom stays at row 324: face 7 gives top 296, height 28.
    canvas.Fill(216, 312 - (face / 3) * 8, 80, 12 + (face / 3) * 8, Argb(255, 150, 40, 40));
    canvas.Text(112, 464, std::string(name) + " " + std::to_string(face), 4, Argb(255, 255, 255, 255));
    portraits.push_back(std::move(canvas));
  }
  // The pictures past the nine expressions are the figure in white.
  while (static_cast<int>(portraits.size()) < count) {
    Canvas white(512, 512, 16, 0);
    white.Disc(256, 600, 220, Argb(255, 255, 255, 255));
    white.Disc(256, 240, 128, Argb(255, 255, 255, 255));
    portraits.push_back(std::move(white));
  }
  return PlaceholderImageSet(std::move(portraits));
}

// Each sound is two tones in 16-bit mono at 22050 samples a second, both shifted by 40 per sound
// number: sound 2 gets 600 then 470, so no two sounds of the bank are alike; a count of zero or
// less gives MakeSoundBankFile no sounds.
std::vector<uint8_t> PlaceholderFighterSounds(int count) {
  constexpr uint32_t kRate = 22050;
  std::vector<std::optional<BankSound>> sounds;
  for (uint32_t number = 0; number < static_cast<uint32_t>(count); ++number)
    sounds.push_back(BankSound{PcmFormat(1, 16, kRate),
                               ToneSamples({{520 + 40 * number, 60}, {390 + 40 * number, 40}}, kRate, 1, 8000)});
  return MakeSoundBankFile(sounds);
}

// Stages 1 to 7 get two strips, a banner and a caption; stages 8 and 9 get one ending picture and
// stage 10 gets three.
std::vector<uint8_t> PlaceholderStoryStagePictures(const char* name, uint32_t colour, int stage) {
  constexpr uint32_t kInk = Argb(255, 240, 240, 240);
  // Clearing the alpha byte lets each strip colour set its own: the bands alternate the fighter's
  // colour at alpha 0xC0 and 0x20.
  const uint32_t clear = colour & 0x00FFFFFFu;
  std::vector<Canvas> pictures;
  if (stage <= 7) {
    for (int band = 0; band < 2; ++band) {
      Canvas strip(1024, 32, 32, 0);
      strip.Bands(0, 0, 1024, 32, 8, clear | 0xC0000000u, clear | 0x20000000u);
      // Dashes every 64 pixels, the second strip's shifted by 32, so the two strips interleave.
      for (int x = band * 32; x < 1024; x += 64) strip.Fill(x, 4, 24, 4, kInk);
      pictures.push_back(std::move(strip));
    }
    Canvas banner(640, 128, 32, 0);
    // The mask caps the scaled colour's alpha bits at 0xC0, so the banner stays translucent.
    banner.Fill(0, 24, 640, 80, ScaledColour(colour, 40) & 0xC0FFFFFFu);
    banner.TextCentred(320, 46, "STAGE " + std::to_string(stage), 5, kInk);
    pictures.push_back(std::move(banner));
    Canvas caption(304, 80, 32, 0);
    caption.Outline(0, 0, 304, 80, 3, colour);
    caption.TextCentred(152, 22, name, 3, kInk);
    caption.TextCentred(152, 50, "STORY " + std::to_string(stage), 2, kInk);
    pictures.push_back(std::move(caption));
  } else {
    const int count = stage == 10 ? 3 : 1;
    for (int page = 0; page < count; ++page) {
      // Pages differ by their base scale of 30, 50 and 70 for pages 0 to 2, banded against the
      // colour at scale 90.
      Canvas picture(640, 480, 16, ScaledColour(colour, 30 + 20 * page));
      picture.Bands(0, 0, 640, 480, 12, ScaledColour(colour, 30 + 20 * page), ScaledColour(colour, 90));
      picture.Outline(16, 16, 608, 448, 4, colour);
      picture.TextCentred(320, 200, std::string(name) + " ENDING " + std::to_string(stage), 4, kInk);
      picture.TextCentred(320, 250, "PICTURE " + std::to_string(page + 1), 3, kInk);
      pictures.push_back(std::move(picture));
    }
  }
  return PlaceholderImageSet(pictures);
}

// Passes the five colours in the order FigurePalette takes them: edge, body, shade, skin, strike.
ImagePalette PaletteOf(const FigureColours& colours) {
  return FigurePalette(colours.edge, colours.body, colours.shade, colours.skin, colours.strike);
}

// Order matters: the shots start right after the pose pictures and the HUD pictures right after
// the shots, where PictureNumbersOf and the HUD actions expect them.
std::vector<uint8_t> MainPictures(const FighterRows& rows, const std::string& name, uint32_t colour) {
  std::vector<ImagePicture> pictures = PlaceholderFigurePictures();
  for (const ShotPicture& shot : rows.shots) pictures.push_back(DrawShot(shot).Picture());
  for (ImagePicture& picture : PlaceholderHudPictures(name.c_str(), colour, kPlaceholderCardNames))
    pictures.push_back(std::move(picture));
  // Nothing is drawn from the numbers between the HUD's pictures and the far ones.
  const ImagePicture empty = Canvas(4, 4, 8, 0).Picture();
  // Far pictures must come in rising number order, beyond the last card name. With 120 pictures so
  // far, number 150 gets 30 empty ones before it. The loop only pads upward, so a number at or
  // below the current count gets the next free place instead.
  for (const FarPicture& far : rows.farPictures) {
    while (pictures.size() < far.number) pictures.push_back(empty);
    pictures.push_back(far.draw().Picture());
  }
  const ImagePalette palettes[] = {PaletteOf(rows.palettes[0]), PaletteOf(rows.palettes[1])};
  return MakeImageSetFile(palettes, pictures);
}

}  // namespace

// Removes each shared row whose number falls in any own ActionRow's first..last range, compared as
// int64_t, then appends the own rows, the HUD actions and the object rows: an own range of 10 to
// 12 drops shared rows 10, 11 and 12.
std::vector<PatternFileAction> PlaceholderPatternActions(const FighterRows& rows) {
  const FighterPictureNumbers numbers = PictureNumbersOf(rows);
  std::vector<PatternFileAction> actions;
  AddCommonFighterRows(&actions);
  // A fighter's own row of a shared action takes its place.
  std::erase_if(actions, [&](const PatternFileAction& shared) {
    return std::any_of(rows.actions.begin(), rows.actions.end(), [&](const ActionRow& own) {
      return static_cast<int64_t>(shared.number) >= own.first && static_cast<int64_t>(shared.number) <= own.last;
    });
  });
  AddRows(rows.actions, rows.shots, &actions);
  // The HUD actions point at the name plate (shotEnd), the portrait (shotEnd + 1) and six card
  // names from shotEnd + 2, the places MainPictures gives them.
  AddHudActions(numbers.namePlate, numbers.portrait, numbers.firstCardName, kPlaceholderCardNames, &actions);
  AddRows(rows.objects, rows.shots, &actions);
  return actions;
}

void AddPlaceholderFighterEntries(DefaultDataSet& set, const PlaceholderFighter& fighter) {
  // The key gives the folder and, upper-cased, the name drawn on the pictures; the character id
  // gives the file numbers and the colour.
  const std::string key = kCharacterKeys[fighter.character];
  std::string name = key;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  char number[8];
  // Two digits with a leading zero: character 7 gives 07.dat, 072.dat for the portraits and
  // se07.dat.
  std::snprintf(number, sizeof number, "%02d", fighter.character);
  const uint32_t colour = PlaceholderColour(fighter.character);
  const std::string folder = "data\\character\\" + key + "\\";
  // Each file goes where the fighter's loader looks for it.
  const auto in = [&set](const char* mount) -> std::vector<ArchiveSource>& {
    return std::string(mount) == "datab" ? set.datab : set.data;
  };
  in(FighterPicturesMount(key.c_str()))
      .push_back({std::string("data\\character\\") + number + ".dat", MainPictures(*fighter.rows, name, colour)});
  in(FighterPortraitsMount(key.c_str()))
      .push_back({std::string("data\\character\\") + number + "2.dat",
                  PlaceholderPortraits(name.c_str(), colour, fighter.portraits)});
  in(FighterSoundsMount(key.c_str()))
      .push_back({std::string("wave\\se") + number + ".dat", PlaceholderFighterSounds(fighter.sounds)});
  // Story stage pictures always go to set.data and the animations always to set.datab, whatever
  // the mount functions return.
  for (int stage = 1; stage <= 10; ++stage)
    set.data.push_back(
        {folder + "stage" + std::to_string(stage) + ".dat", PlaceholderStoryStagePictures(name.c_str(), colour, stage)});
  // The fighter reads its animations from the second data archive.
  set.datab.push_back(
      {folder + key + ".pat", WritePatternFile(kPlaceholderPatternTableSize, PlaceholderPatternActions(*fighter.rows))});
}

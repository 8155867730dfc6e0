/*
 * Lays out one replay line at fixed x positions: the label, name and date as glyphs of picture 2,
 * then label rows cut from picture 1.
 */
#include "frontend/ReplayLine.h"

#include "battle/replay/ReplayFile.h"
#include "frontend/GlyphDrawing.h"
#include "frontend/SceneFrame.h"

namespace {

constexpr int kLabelPicture = 1;
constexpr int kGlyphPicture = 2;

// Label rows of picture 1: a character's name, a match kind.
Rect CharacterLabel(int character) { return Rect{0, 20 * character + 20, 100, 20 * character + 40}; }
// Kind 0 takes rows 20 to 40; the character labels use the same spacing in columns 0 to 100.
Rect KindLabel(int kind) { return Rect{100, 20 * kind + 20, 180, 20 * kind + 40}; }

}  // namespace

void DrawReplayLine(ImageSet& images, float y, Colour colour, Colour opponentColour,
                    std::string_view path, const ReplayHeader& header, uint8_t opponent) {
  DrawReplayLabel(images, kGlyphPicture, 50, y, colour, path);
  DrawGlyphName(images, kGlyphPicture, 160, y, colour, header.name);
  DrawGlyphDate(images, kGlyphPicture, 330, y, colour, header.month, header.day);
  // Drawn first, 36 right and 14 lower at 14 pixels high, so the character's label overlaps its
  // top.
  if (header.kind == kReplayKindVersus)
    DrawInto(images, kLabelPicture, CharacterLabel(opponent), 380 + 36, y + 6 + 8, 480 + 36, y + 20 + 8,
             opponentColour);
  DrawInto(images, kLabelPicture, CharacterLabel(header.characterA), 380, y, 480, y + 20, colour);
  DrawInto(images, kLabelPicture, KindLabel(header.kind), 500, y, 580, y + 20, colour);
}

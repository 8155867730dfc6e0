#include "frontend/NameGrid.h"

#include <cmath>
#include <numbers>

#include "engine/input/Controller.h"
#include "engine/Trig.h"
#include "frontend/GlyphDrawing.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"
#include "platform/Clock.h"

namespace {

constexpr int kWideColumns = 26;  // rows 0 to 2
constexpr int kLastRow = 3;
constexpr int kEndColumn = 14;    // the last column of row 3

// The grid as shown and the highlighted cells, in the glyph picture.
constexpr Rect kGridSource{0, 80, 500, 160};
constexpr int kHighlightTop = 160;
constexpr float kGridX = 70;
constexpr float kGridY = 300;
constexpr int kCellWidth = 19;
constexpr int kCellHeight = 20;
constexpr float kNameAdvance = 14;

// A held direction repeats after 30 frames, every sixth frame.
constexpr int kRepeatDelay = 30;
constexpr int kRepeatInterval = 6;

// +1 or -1 on the frames a hold counter steps, else 0. The remainder keeps
// the sign of the counter, so holding left steps on -1, -31, -37 ...
int RepeatStep(int32_t counter) {
  if (counter == 1 || (counter > kRepeatDelay && counter % kRepeatInterval == 1)) return 1;
  if (counter == -1 || (counter < -kRepeatDelay && counter % kRepeatInterval == -1)) return -1;
  return 0;
}

// The cursor's highlighted cell, scaled by the pulse about its middle, with
// its top-left corner moved to (x, y).
void DrawHighlightedCell(ImageSet& images, int picture, int column, int row, float x, float y,
                         float pulse) {
  Quad quad = Quad::FromCoords(0, 0, kCellWidth, kCellHeight);
  quad.ScaleAbout(10, 10, 0, pulse, pulse, 1);
  quad.Translate(x, y, 0);
  const int left = kCellWidth * column;
  const int top = kCellHeight * row + kHighlightTop;
  images.DrawQuad(picture, quad, Rect{left, top, left + kCellWidth, top + kCellHeight}, kWhite);
}

}  // namespace

int NameGrid::Glyph() const { return column + kWideColumns * row; }

bool NameGrid::OnEnd() const { return row == kLastRow && column == kEndColumn; }

void NameGrid::GoToEnd() {
  column = kEndColumn;
  row = kLastRow;
}

int NameGrid::ReadInput() {
  RunSceneInputStep(2);
  int horizontalSteps = 0;
  // Both players act: the same direction on both moves twice.
  for (const Controller& controller : g_controllers) {
    if (const int step = RepeatStep(controller.stickX)) {
      column = static_cast<int16_t>(column + step);
      ++horizontalSteps;
      PlaySystemSound(SOUND_CURSOR);
    }
    if (const int step = RepeatStep(controller.stickY)) {
      row = static_cast<int16_t>(row + step);
      PlaySystemSound(SOUND_CURSOR);
    }
    if (controller.buttonPause == 1) GoToEnd();
  }

  action = NAME_ACTION_NONE;
  for (const Controller& controller : g_controllers)
    if (controller.buttonB == 1) action = NAME_ACTION_DELETE;
  for (const Controller& controller : g_controllers)
    if (controller.buttonA == 1) action = NAME_ACTION_CONFIRM;

  // Rows first, so that a move onto row 3 from beyond its last column lands
  // on END; row 3 does not wrap to its left edge.
  if (row < 0) row = kLastRow;
  if (row > kLastRow) row = 0;
  if (row == kLastRow) {
    if (column < 0 || column > kEndColumn) column = kEndColumn;
  } else {
    if (column < 0) column = kWideColumns - 1;
    if (column > kWideColumns - 1) column = 0;
  }
  return horizontalSteps;
}

void NameGrid::Enter(uint8_t (&name)[kNamePlaces]) {
  const int glyph = Glyph();
  const int place = position < kNamePlaces ? position : kNamePlaces - 1;
  name[place] = static_cast<uint8_t>(glyph == GLYPH_SPACE ? GLYPH_BLANK : glyph);
  if (position < kNamePlaces) ++position;
  if (position == kNamePlaces) GoToEnd();
}

void NameGrid::Erase(uint8_t (&name)[kNamePlaces]) {
  if (position > 0) --position;
  name[position] = GLYPH_BLANK;
}

void NameGrid::Draw(ImageSet& images, int picture, float pulse) const {
  DrawInto(images, picture, kGridSource, kGridX, kGridY, kGridX + 500, kGridY + 80, kWhite);
  DrawHighlightedCell(images, picture, column, row, kCellWidth * column + kGridX,
                      kCellHeight * row + kGridY, pulse);
}

void NameGrid::DrawPreview(ImageSet& images, int picture, float nameX, float y, float pulse) const {
  if (position >= kNamePlaces || OnEnd()) return;
  DrawHighlightedCell(images, picture, column, row, kNameAdvance * position + nameX, y, pulse);
}

float NamePulse() {
  // Reduced to one turn in double first: the clock's milliseconds outgrow a
  // float's precision within hours.
  const double phase = std::fmod(platform::TimeGetTime() / 100.0, 2 * std::numbers::pi);
  return SinRadians(static_cast<float>(phase)) * 0.25f + 1.25f;
}

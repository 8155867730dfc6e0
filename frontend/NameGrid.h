#pragma once
#include <cstdint>

#include "engine/data/ImageSet.h"

// The name grid of the ranking and the replays: the glyph cells shown as a
// field of 26 columns in rows 0 to 2 and 15 in row 3, whose last cell is END.
// The cursor's glyph is column + 26 × row. A name is eight glyphs with no
// terminator; empty places hold GLYPH_BLANK.

enum : int {
  GLYPH_SPACE = 91,  // the cell that enters an empty place
  GLYPH_END = 92,    // the cell that finishes the name
};

// What a frame of the grid asks for.
enum : int16_t {
  NAME_ACTION_NONE = 0,
  NAME_ACTION_CONFIRM = 1,  // button A
  NAME_ACTION_DELETE = 2,   // button B
};

constexpr int kNamePlaces = 8;

struct NameGrid {
  int16_t column = 0;
  int16_t row = 0;
  int16_t position = 0;  // places entered, 0 to 8: the next place to write
  int16_t action = NAME_ACTION_NONE;

  int Glyph() const;
  bool OnEnd() const;
  void GoToEnd();

  // The grid's input step for both players: a held direction moves on its
  // first frame and on every sixth from the 31st, the pause button jumps to
  // END; then the frame's action and the wrap at the edges. The number of
  // horizontal steps taken.
  int ReadInput();

  // The cursor's glyph (GLYPH_SPACE as a blank) into the next place, or over
  // the last one when all are filled; on filling the last place the cursor
  // goes to END. Not for END itself.
  void Enter(uint8_t (&name)[kNamePlaces]);
  // Back one place, not before the first, and that place blanked.
  void Erase(uint8_t (&name)[kNamePlaces]);

  // The grid and its pulsing cursor, from picture `picture` of the set.
  void Draw(ImageSet& images, int picture, float pulse) const;
  // The cursor's cell pulsing at the name's next place, whose cell starts at
  // x = nameX + 14 × position; nothing once the name is full or on END.
  void DrawPreview(ImageSet& images, int picture, float nameX, float y, float pulse) const;
};

// The cursor's pulse: a scale between 1.0 and 1.5 that follows the clock.
float NamePulse();

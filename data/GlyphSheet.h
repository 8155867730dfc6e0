#pragma once
#include "data/PlaceholderArt.h"

// The name grid's glyph picture, shared by the name entry, the replay screens
// and the records screen: the glyph cells (rows 0 to 79), the grid as shown
// (80 to 159) and the grid highlighted (160 to 239).
Canvas GlyphSheet();

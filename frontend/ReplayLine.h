#pragma once
#include <cstdint>
#include <string_view>

#include "engine/data/ImageSet.h"

struct ReplayHeader;

// One line of a replay as the replay screens show it, from the labels of
// picture 1 and the glyphs of picture 2: the file's label, the name, the
// date, the opponent (versus replays only, smaller and below), the
// character and the match kind. `colour` tints the line, `opponentColour`
// the opponent's label.
void DrawReplayLine(ImageSet& images, float y, Colour colour, Colour opponentColour,
                    std::string_view path, const ReplayHeader& header, uint8_t opponent);

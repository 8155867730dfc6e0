#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "data/PlaceholderArt.h"
#include "data/PlaceholderFigure.h"
#include "data/PlaceholderPoses.h"

// What every placeholder fighter's files share: the figure in one set of
// poses (each fighter's picture list starts with them, in this order), the
// battle HUD's pictures, the portraits and the tones of its sound bank. A
// fighter differs by its colours, its name and its shots.

// The poses, in the order of PlaceholderPose.
std::span<const FigurePose> PlaceholderPoses();
constexpr uint16_t kPlaceholderPoseCount = POSE_BLANK;

// The figure's pictures: each pose on a depth-8 canvas of this size with the
// feet at (feetX, feetY), then a blank picture.
std::vector<ImagePicture> PlaceholderFigurePictures(uint32_t width, uint32_t height, int feetX, int feetY);

// The HUD's pictures: the name on a clear plate, a bust in the fighter's
// colour framed by the HUD's box, and one plate per card.
std::vector<ImagePicture> PlaceholderHudPictures(const char* name, uint32_t colour, int cards);

// Ten portraits of 512 by 512, the size every screen draws them at: a bust
// in the fighter's colour whose face differs by expression, and last the
// plain white one the practice screen shows.
std::vector<uint8_t> PlaceholderPortraits(const char* name, uint32_t colour);

// A bank of `count` short tones, each a little higher than the one before.
std::vector<uint8_t> PlaceholderFighterSounds(int count);

// The pictures of one story stage ("data\character\<key>\stage<n>.dat"):
// stages 1 to 7 two drifting bands (1024 by 32), the stage banner (640 by
// 128) and the caption (304 by 80); stages 8 and 9 one full-screen picture;
// stage 10 three.
std::vector<uint8_t> PlaceholderStoryStagePictures(const char* name, uint32_t colour, int stage);

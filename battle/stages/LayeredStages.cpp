#include "battle/stages/LayeredStages.h"

namespace {

// A middle picture that holds the left half of a symmetric scene shows whole
// when drawn twice at one point, plain and mirrored.
constexpr Picture kMiddleMirrored = [] {
  Picture picture = kMiddleLayer;
  picture.mirror = true;
  return picture;
}();

constexpr StageStep kBg00aBack[] = {SetBlend{BLEND_ALPHA}, kFarLayer, kMiddleLayer, kMiddleMirrored,
                                    kNearLayer};

// Two glows pulsing over the scene of stage 0.
constexpr StageStep kBg00bBack[] = {
    SetBlend{BLEND_ALPHA},
    kFarLayer,
    kMiddleLayer,
    kMiddleMirrored,
    kNearLayer,
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    Glow{3, 35, 272, 0xFFFFFFFF, 2.5, 0.1, 0.11, 0.0},
    Glow{3, 605, 272, 0xFFFFFFFF, 2.5, 0.1, 0.1, 2.0},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ALPHA},
};

// The middle picture drawn once, 25 pixels further right and 40 higher.
constexpr StageStep kBg01aBack[] = {SetBlend{BLEND_ALPHA}, kFarLayer,
                                    Picture{1, 0.75, 345, 1, 240, 700, 350, 1.0f}, kNearLayer};

// Two sprites turning in front of the near layer, 90 degrees apart; the
// middle layer follows the camera by 0.75 vertically as well.
constexpr StageStep kBg02aBack[] = {
    SetDepth{DEPTH_OFF},
    SetBlend{BLEND_ALPHA},
    kFarLayer,
    Picture{1, 0.75, 320, 0.75, 570, 600, 300, 1.0f},
    kNearLayer,
    Spinner{3, 0.0f, 796, -26},
    Spinner{4, 90.0f, 796, -26},
};
constexpr StageStep kBg02aFront[] = {SetBlend{BLEND_ALPHA}};

// The middle picture only mirrored.
constexpr StageStep kBg03aBack[] = {SetBlend{BLEND_ALPHA}, kFarLayer, kMiddleMirrored, kNearLayer};

// The near layer alone (in the blend mode the previous drawing left) under
// five pulsing glows.
constexpr StageStep kBg04bBack[] = {
    SetDepth{DEPTH_OFF},
    kNearLayer,
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    Glow{1, 177, 30, 0xDFFFFFFF, 1.5, 0.05, 0.11, 0.0},
    Glow{1, 286, 25, 0xBFFFFFFF, 0.7, 0.05, 0.09, 1.0},
    Glow{1, 361, -144, 0xA8FFFFFF, 0.7, 0.05, 0.12, 2.0},
    Glow{1, 405, 90, 0xBFFFFFFF, 1.0, 0.05, 0.1, 2.0},
    Glow{1, 513, -209, 0xDFFFFFFF, 1.7, 0.05, 0.09, 2.0},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ALPHA},
};

constexpr StageValues kBg00a{"data\\background\\BG00a.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg00aBack, {}, {}};
constexpr StageValues kBg00c{"data\\background\\BG00c.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg00aBack, {}, {}};
constexpr StageValues kBg00b{"data\\background\\BG00b.dat", 4, kEndless, kStill, kStill,
                             kFlatBlackShadows, kBg00bBack, {}, {}};
constexpr StageValues kBg01a{"data\\background\\BG01a.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg01aBack, {}, {}};
constexpr StageValues kBg01b{"data\\background\\BG01b.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg01aBack, {}, {}};
constexpr StageValues kBg02a{"data\\background\\BG02a.dat", 5, UpTo(360), kStill, kStill,
                             kFlatBlackShadows, kBg02aBack, {}, kBg02aFront};
constexpr StageValues kBg02b{"data\\background\\BG02b.dat", 5, UpTo(360), kStill, kStill,
                             kFlatBlackShadows, kBg02aBack, {}, kBg02aFront};
constexpr StageValues kBg02c{"data\\background\\BG02c.dat", 5, UpTo(360), kStill, kStill,
                             kFlatBlackShadows, kBg02aBack, {}, kBg02aFront};
constexpr StageValues kBg03a{"data\\background\\BG03a.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg03aBack, {}, {}};
constexpr StageValues kBg03b{"data\\background\\BG03b.dat", 3, kStill, kStill, kStill,
                             kFlatBlackShadows, kBg03aBack, {}, {}};
constexpr StageValues kBg04b{"data\\background\\BG04b.dat", 2, kEndless, kStill, kStill,
                             kProjectedFlatShadows, kBg04bBack, {}, {}};

}  // namespace

StageBg00a::StageBg00a() : TabledStage(kBg00a) {}
StageBg00b::StageBg00b() : TabledStage(kBg00b) {}
StageBg00c::StageBg00c() : TabledStage(kBg00c) {}
StageBg01a::StageBg01a() : TabledStage(kBg01a) {}
StageBg01b::StageBg01b() : TabledStage(kBg01b) {}
StageBg02a::StageBg02a() : TabledStage(kBg02a) {}
StageBg02b::StageBg02b() : TabledStage(kBg02b) {}
StageBg02c::StageBg02c() : TabledStage(kBg02c) {}
StageBg03a::StageBg03a() : TabledStage(kBg03a) {}
StageBg03b::StageBg03b() : TabledStage(kBg03b) {}
StageBg04b::StageBg04b() : TabledStage(kBg04b) {}

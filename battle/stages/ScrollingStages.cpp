#include "battle/stages/ScrollingStages.h"

namespace {

// A strip fixed to the stage, 80 pixels wide at its top and 320 at its foot,
// fading out over its last 64 pixels; the texture flows through it by one
// texture height per 2500 frames.
constexpr FlowPoint kLightStrip[] = {
    {280, -512, 0xC8FFFFFF, 0.0f, 0.0},
    {360, -512, 0xC8FFFFFF, 1.0f, 0.0},
    {170, 192, 0xB4FFFFFF, 0.0f, 0.9166666666666666},
    {470, 192, 0xB4FFFFFF, 1.0f, 0.9166666666666666},
    {160, 256, 0x00FFFFFF, 0.0f, 1.0},
    {480, 256, 0x00FFFFFF, 1.0f, 1.0},
};
constexpr StageStep kBg04aBack[] = {
    SetDepth{DEPTH_OFF},
    kNearLayer,  // in the blend mode the previous drawing left
    SetBlend{BLEND_ADD_ALPHA},
    FlowStrip{1, 0.0004, kLightStrip},
    SetBlend{BLEND_ALPHA},
};

// The middle layer of stage 5 follows the camera by 0.75 vertically too.
constexpr Picture kBg05aMiddle{1, 0.75, 320, 0.75, 150, 700, 200, 1.0f};

// The band slides left 0.4 pixels a frame, one 384-pixel column per 128 texels.
constexpr StageStep kBg05aBack[] = {
    SetDepth{DEPTH_OFF},
    SetBlend{BLEND_ALPHA},
    kFarLayer,
    kBg05aMiddle,
    SetFilter{FILTER_LINEAR},
    Band{3, 0.4, 1536, 384, 0, 160, 0xFFFFFFFF},
    SetFilter{FILTER_POINT},
    kNearLayer,
};

// As stage 5 with a half-transparent band, two sprites behind the near
// layer and seven in front of it.
constexpr StageStep kBg05bBack[] = {
    SetDepth{DEPTH_OFF},
    SetBlend{BLEND_ALPHA},
    kFarLayer,
    kBg05aMiddle,
    SetFilter{FILTER_LINEAR},
    Band{3, 0.4, 1536, 384, 0, 160, 0x7FFFFFFF},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    BobSprite{3, -260, 3, 200, 0.6f},
    BobSprite{7, 680, 2, 170, 1.0f},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ALPHA},
    kNearLayer,
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    BobSprite{11, -250, 3, 240, 1.1f},
    BobSprite{7, -150, 2, 200, 1.0f},
    BobSprite{0, 150, 0, 200, 1.0f},
    BobSprite{7, 360, 3, 190, 0.8f},
    BobSprite{0, 450, 0, 200, 1.0f},
    BobSprite{3, 650, 1, 230, 1.3f},
    BobSprite{7, 760, 3, 200, 0.8f},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ALPHA},
};

// An opaque dark blue-grey behind everything, a small picture, a faint band
// sliding right 0.1 pixels a frame, a symmetric middle picture that follows
// the camera fully sideways but by 0.75 vertically, and the near picture
// anchored at its row 120.
constexpr StageStep kBg07aBack[] = {
    SetBlend{BLEND_ALPHA},
    FilledRect{{0, 0, 960, 720}, 0xFF21212C},
    Picture{3, 0.75, 320, 0.75, 240, 64, 64, 1.0f},
    SetFilter{FILTER_LINEAR},
    Band{2, 0.1, 3072, 768, 1, 120, 0x64FFFFFF},
    SetFilter{FILTER_POINT},
    Picture{1, 1, 320, 0.75, 60, 700, 350, 1.0f},
    Picture{1, 1, 320, 0.75, 60, 700, 350, 1.0f, true},
    Picture{0, 1, 320, 1, 240, 700, 120, 1.0f},
};

constexpr StageValues kBg04a{"data\\background\\BG04a.dat", 2, UpTo(2500), kStill, kStill,
                             kProjectedFlatShadows, kBg04aBack, {}, {}};
constexpr StageValues kBg05a{"data\\background\\BG05a.dat", 4, DownFrom(3840), kStill, kStill,
                             kProjectedBlackShadows, kBg05aBack, {}, {}};
constexpr StageValues kBg05b{"data\\background\\BG05b.dat", 18, DownFrom(3840), UpTo(41), kEndless,
                             kProjectedBlackShadows, kBg05bBack, {}, {}};
constexpr StageValues kBg07a{"data\\background\\BG07a.dat", 4, UpTo(15359), kStill, kStill,
                             kFlatBlackShadows, kBg07aBack, {}, {}};

}  // namespace

StageBg04a::StageBg04a() : TabledStage(kBg04a) {}
StageBg05a::StageBg05a() : TabledStage(kBg05a) {}
StageBg05b::StageBg05b() : TabledStage(kBg05b) {}
StageBg07a::StageBg07a() : TabledStage(kBg07a) {}

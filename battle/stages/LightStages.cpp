#include "battle/stages/LightStages.h"

namespace {

// Lights are added under the depth compare greater-or-equal at the fixed
// depth 0.5 of a quad draw, so they show only where the fighters, projectiles
// and effects (drawn with depth writes on) left a depth of 0.5 or nearer.

// Stage 6: two mirrored light quads meeting at stage x 640, 1024 pixels
// together, breathing over about 110 frames.
constexpr MaskedLight kBg06aLightA{3, {0, 0, 256, 128}, {{0, 0}, {256, 0}, {256, 128}, {0, 128}},
                                   0.0f, 2.0f, 6, 0.001, 320, 388};
constexpr MaskedLight kBg06aLightB{3, {0, 0, 256, 128}, {{256, 0}, {0, 0}, {0, 128}, {256, 128}},
                                   0.0f, 2.0f, 6, 0.001, -192, 388};

// The near layer and four glows, then a fresh depth buffer for the fighters.
// DrawBack leaves the additive blend, so this stage's white shadows brighten
// the floor.
constexpr StageStep kBg06aBack[] = {
    SetDepth{DEPTH_OFF},
    kNearLayer,  // in the blend mode the previous drawing left
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    Glow{4, -190, 60, 0xFFFFFFFF, 1.2, 0.05, 0.11, 0.0},
    Glow{4, 167, 134, 0xFFFFFFFF, 0.8, 0.05, 0.09, 1.0},
    Glow{4, 475, 134, 0xFFFFFFFF, 0.8, 0.05, 0.12, 2.0},
    Glow{4, 833, 60, 0xFFFFFFFF, 1.2, 0.05, 0.1, 2.0},
    SetFilter{FILTER_POINT},
    SetDepth{DEPTH_ON},
    SetDepth{DEPTH_CLEAR},
};
// Two pictures lying on the floor, centred on the middle of the stage just
// above the ground line, turning 0.2 degrees a frame in opposite senses.
constexpr StageStep kBg06aMiddle[] = {
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    FloorPicture{1, 0.2, 3.5f, 192, 290},
    FloorPicture{2, -0.2, 4.0f, 192, 290},
    SetFilter{FILTER_POINT},
};
constexpr StageStep kBg06aFront[] = {
    SetDepth{DEPTH_WRITE_OFF}, SetDepth{DEPTH_GREATEREQUAL}, SetBlend{BLEND_ADD_ALPHA},
    kBg06aLightA,              kBg06aLightB,                 SetDepth{DEPTH_LESSEQUAL},
};

// Stage 8: far, two middle pictures, near, a glow and two animations of 24
// images each, 3 frames an image, in step.
constexpr StageStep kBg08aBack[] = {
    SetBlend{BLEND_ALPHA},
    Picture{2, 0.6, 384, 0.6, 200, 768, 384, 3.0f},  // 64 pixels right of the standard far layer
    kMiddleLayer,
    Picture{4, 0.75, 320, 1, 280, 700, 350, 1.0f, true},
    kNearLayer,
    SetBlend{BLEND_ADD_ALPHA},
    SetFilter{FILTER_LINEAR},
    Glow{3, 605, 272, 0xFFFFFFFF, 2.5, 0.1, 0.1, 2.0},
    Animation{29, 221, -84, 32, 128, 2.0f},
    Animation{5, 52, 428, 256, 128, 2.0f},
    SetFilter{FILTER_POINT},
    SetBlend{BLEND_ALPHA},
};
// One light quad breathing over about 219 frames; nothing is reset after it.
constexpr StageStep kBg08aFront[] = {
    SetDepth{DEPTH_GREATEREQUAL},
    SetBlend{BLEND_ADD_ALPHA},
    MaskedLight{53, {0, 0, 64, 256}, {{0, 0}, {64, 0}, {64, 128}, {0, 128}}, 0.0f, 1.0f, 12, 0.0005, 110,
                388},
};

// Stage 9: a tinted far picture that stays put sideways, a second far
// picture, a near picture that follows the camera by only 0.1 sideways, the
// perspective ground and an animated overlay on it. No blend or depth mode
// is set before the first three pictures.
constexpr StageStep kBg09aBack[] = {
    SetFilter{FILTER_POINT},
    Picture{1, 0, 480, 0.8, 240, 512, 450, 2.0f, false, 0xFFFFFFFF, true},
    Picture{2, 0, 480, 0.8, 160, 256, 256, 2.0f},
    Picture{0, 0.1, 464, 1, 240, 512, 232, 1.0f},
    SetBlend{BLEND_ADD_ALPHA},
    GroundStrip{3},
    GroundOverlay{5, 21, 0xC0FFFFFF},
    SetBlend{BLEND_ALPHA},
};
// One light quad 2048 pixels wide, scaled by 32 about its x 32.
constexpr StageStep kBg09aFront[] = {
    SetDepth{DEPTH_WRITE_OFF},
    SetDepth{DEPTH_GREATEREQUAL},
    SetBlend{BLEND_ADD_ALPHA},
    MaskedLight{4, {0, 0, 64, 256}, {{0, 0}, {64, 0}, {64, 128}, {0, 128}}, 32.0f, 32.0f, 12, 0.0005, 240,
                388},
    SetBlend{BLEND_ALPHA},
};

constexpr StageValues kBg06a{"data\\background\\BG06a.dat", 5, kEndless, kStill, kStill,
                             kProjectedWhiteShadows, kBg06aBack, kBg06aMiddle, kBg06aFront};
constexpr StageValues kBg08a{"data\\background\\BG08a.dat", 54, kEndless, UpTo(71), kStill,
                             kFlatBlackShadows, kBg08aBack, {}, kBg08aFront};
constexpr StageValues kBg09a{"data\\background\\BG09a.dat", 26, kEndless, kStill, kStill,
                             kProjectedWhiteShadows, kBg09aBack, {}, kBg09aFront};

}  // namespace

StageBg06a::StageBg06a() : TabledStage(kBg06a) {}
StageBg08a::StageBg08a() : TabledStage(kBg08a) {}
StageBg09a::StageBg09a() : TabledStage(kBg09a, groundStrip) {}

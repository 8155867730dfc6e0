#pragma once
#include <array>
#include <cstdint>

#include "data/PlaceholderPoses.h"

// Tovan's main pictures ("data\character\00.dat"), by number: the poses of
// the figure first, then the pictures of its shots and objects. The pattern
// table and the picture writer both read this list.
enum TovanPicture : uint16_t {
  // The figure, drawn with the two palettes of the set.
  TOVAN_STAND = POSE_STAND,
  TOVAN_STAND_BREATH = POSE_STAND_BREATH,
  TOVAN_CROUCH = POSE_CROUCH,
  TOVAN_WALK_1 = POSE_WALK_1,
  TOVAN_WALK_2 = POSE_WALK_2,
  TOVAN_JUMP_CROUCH = POSE_JUMP_CROUCH,  // before a take-off and after a landing
  TOVAN_JUMP_RISE = POSE_JUMP_RISE,
  TOVAN_JUMP_FALL = POSE_JUMP_FALL,
  TOVAN_DASH = POSE_DASH,
  TOVAN_HOP_BACK = POSE_HOP_BACK,
  TOVAN_HIT_HIGH = POSE_HIT_HIGH,
  TOVAN_HIT_LOW = POSE_HIT_LOW,
  TOVAN_LAUNCHED = POSE_LAUNCHED,
  TOVAN_FALLING = POSE_FALLING,
  TOVAN_LYING = POSE_LYING,
  TOVAN_KNEEL = POSE_KNEEL,
  TOVAN_ROLL = POSE_ROLL,
  TOVAN_GUARD_STAND = POSE_GUARD_STAND,
  TOVAN_GUARD_CROUCH = POSE_GUARD_CROUCH,
  TOVAN_GUARD_AIR = POSE_GUARD_AIR,
  TOVAN_WINDUP = POSE_WINDUP,
  TOVAN_JAB = POSE_JAB,
  TOVAN_KICK_HIGH = POSE_KICK_HIGH,
  TOVAN_CROUCH_JAB = POSE_CROUCH_JAB,
  TOVAN_SLIDE = POSE_SLIDE,
  TOVAN_AIR_KICK = POSE_AIR_KICK,
  TOVAN_AIR_PUNCH = POSE_AIR_PUNCH,
  TOVAN_LEAP = POSE_LEAP,
  TOVAN_CAST_FRONT = POSE_CAST_FRONT,
  TOVAN_CAST_HIGH = POSE_CAST_HIGH,
  TOVAN_CAST_LOW = POSE_CAST_LOW,
  TOVAN_UPPERCUT = POSE_UPPERCUT,
  TOVAN_DECLARE = POSE_DECLARE,
  TOVAN_BLANK = POSE_BLANK,  // nothing: the teleports between vanishing and appearing
  TOVAN_FIGURE_END = POSE_END,
  // Shots and objects, soft shapes drawn in full colour.
  TOVAN_ORB = TOVAN_FIGURE_END,
  TOVAN_ORB_BURST,
  TOVAN_STREAK,
  TOVAN_RING_SMALL,
  TOVAN_GROUND_RING,
  TOVAN_HAND_FLASH,
  TOVAN_NEEDLE,
  TOVAN_SEEKER,
  TOVAN_AURA,
  TOVAN_DISC,
  TOVAN_SPARK,
  TOVAN_LARGE_SPARK,
  TOVAN_CARD_RING,
  TOVAN_GUARD_FLASH,
  TOVAN_DIZZY_STAR,
  TOVAN_AURA_RING,
  // The objects of the player's cards.
  TOVAN_CARD_ORB,
  TOVAN_BURST_SCREEN,
  TOVAN_BURST,
  TOVAN_BEAM,
  TOVAN_BEAM_FLASH,
  TOVAN_LARGE_ORB,
  TOVAN_SHOT_END,
  // The battle HUD's pictures of the fighter, in full colour: the name plate
  // under the life bar, the portrait in the corner and the names of the six
  // cards of the select screen's two choices.
  TOVAN_NAME_PLATE = TOVAN_SHOT_END,
  TOVAN_HUD_PORTRAIT,
  TOVAN_CARD_NAME_FIRST,
  TOVAN_PICTURE_COUNT = TOVAN_CARD_NAME_FIRST + 6,
};

// The main picture set holds this many images (the class asks for them
// all; only the first TOVAN_PICTURE_COUNT have pictures).
constexpr int16_t kTovanImageCount = 647;

// The figure's pictures have the shared poses' size and feet.
constexpr uint16_t kTovanFigureWidth = kPoseWidth;
constexpr uint16_t kTovanFigureHeight = kPoseHeight;
constexpr int16_t kTovanFeetX = kPoseFeetX;
constexpr int16_t kTovanFeetY = kPoseFeetY;

struct TovanPictureSize {
  uint16_t width;
  uint16_t height;
  bool atFeet = false;  // anchored at the middle of its lower edge
};

// Sizes of the shot pictures, from TOVAN_ORB on; each is anchored at its
// middle, or where it stands on the caster's feet.
constexpr std::array<TovanPictureSize, TOVAN_SHOT_END - TOVAN_FIGURE_END> kTovanShotSizes = {{
    {32, 32},    // orb
    {48, 48},    // orb burst
    {48, 12},    // streak
    {32, 32},    // small ring
    {96, 96},    // ground ring
    {32, 32},    // hand flash
    {32, 8},     // needle
    {24, 24},    // seeker
    {64, 96},    // aura
    {48, 48},    // disc
    {12, 12},    // spark
    {24, 24},    // large spark
    {128, 128},  // card ring
    {48, 48},    // guard flash
    {24, 24},    // dizzy star
    {64, 64},    // aura ring
    {32, 32},    // card orb
    {64, 64, true},  // burst screen
    {64, 64, true},  // burst
    {192, 32},   // beam
    {48, 48},    // beam flash
    {40, 40},    // large orb
}};

constexpr TovanPictureSize TovanShotSize(TovanPicture picture) {
  return kTovanShotSizes[static_cast<size_t>(picture - TOVAN_FIGURE_END)];
}

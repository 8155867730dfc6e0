#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "data/PlaceholderPoses.h"

// Pelka's main pictures ("data\character\01.dat"), by number: the poses of
// the figure first (the shared placeholder poses, in their order), then the
// pictures of her shots and objects, the HUD's pictures, and far on the band
// her ring overlay draws. The pattern table and the picture writer both read
// this list.
enum PelkaPicture : uint16_t {
  // The figure, drawn with the two palettes of the set.
  PELKA_STAND = POSE_STAND,
  PELKA_STAND_BREATH = POSE_STAND_BREATH,
  PELKA_CROUCH = POSE_CROUCH,
  PELKA_WALK_1 = POSE_WALK_1,
  PELKA_WALK_2 = POSE_WALK_2,
  PELKA_JUMP_CROUCH = POSE_JUMP_CROUCH,  // before a take-off and after a landing
  PELKA_JUMP_RISE = POSE_JUMP_RISE,
  PELKA_JUMP_FALL = POSE_JUMP_FALL,
  PELKA_DASH = POSE_DASH,
  PELKA_HOP_BACK = POSE_HOP_BACK,
  PELKA_HIT_HIGH = POSE_HIT_HIGH,
  PELKA_HIT_LOW = POSE_HIT_LOW,
  PELKA_LAUNCHED = POSE_LAUNCHED,
  PELKA_FALLING = POSE_FALLING,
  PELKA_LYING = POSE_LYING,
  PELKA_KNEEL = POSE_KNEEL,
  PELKA_ROLL = POSE_ROLL,
  PELKA_GUARD_STAND = POSE_GUARD_STAND,
  PELKA_GUARD_CROUCH = POSE_GUARD_CROUCH,
  PELKA_GUARD_AIR = POSE_GUARD_AIR,
  PELKA_WINDUP = POSE_WINDUP,
  PELKA_JAB = POSE_JAB,
  PELKA_KICK_HIGH = POSE_KICK_HIGH,
  PELKA_CROUCH_JAB = POSE_CROUCH_JAB,
  PELKA_SLIDE = POSE_SLIDE,
  PELKA_AIR_KICK = POSE_AIR_KICK,
  PELKA_AIR_PUNCH = POSE_AIR_PUNCH,
  PELKA_LEAP = POSE_LEAP,
  PELKA_CAST_FRONT = POSE_CAST_FRONT,
  PELKA_CAST_HIGH = POSE_CAST_HIGH,
  PELKA_CAST_LOW = POSE_CAST_LOW,
  PELKA_UPPERCUT = POSE_UPPERCUT,
  PELKA_DECLARE = POSE_DECLARE,
  PELKA_BLANK = POSE_BLANK,  // nothing: while she is away off the stage
  PELKA_FIGURE_END = POSE_END,
  // Shots and objects, soft shapes drawn in full colour.
  PELKA_BEAM = PELKA_FIGURE_END,  // the beams of her ground normals
  PELKA_FLASH,         // muzzle flashes at her hand
  PELKA_SHOCKWAVE,     // the ground ring of her dash strikes
  PELKA_BLAST,         // the burst a held beam opens with
  PELKA_BULLET,        // the C shots
  PELKA_STAR,          // the B shots
  PELKA_EXPLOSION,
  PELKA_SPARK,
  PELKA_GUARD_FLASH,
  PELKA_LOB,           // the falling shot
  PELKA_CHARGE_RING,   // the card beams' ring
  PELKA_DUST,
  PELKA_PHANTOM,       // the rushing after-shapes of her charge from behind
  PELKA_AURA,
  PELKA_STREAK,
  PELKA_OPTION,
  PELKA_OPTION_CORE,   // the centre the options orbit
  PELKA_THRUSTER,      // the glow behind her while a beam holds
  PELKA_BURST,
  PELKA_CARD_BULLET_1, // the four colours of the story computer's bullet rings
  PELKA_CARD_BULLET_2,
  PELKA_CARD_BULLET_3,
  PELKA_CARD_BULLET_4,
  PELKA_PILLAR,
  PELKA_SMALL_ITEM,
  PELKA_LARGE_ITEM,
  PELKA_CARD_CIRCLE,
  PELKA_SHOT_END,
  // The battle HUD's pictures of the fighter, in full colour: the name plate
  // under the life bar, the portrait in the corner and the names of the six
  // cards of the select screen's two choices.
  PELKA_NAME_PLATE = PELKA_SHOT_END,
  PELKA_HUD_PORTRAIT,
  PELKA_CARD_NAME_FIRST,
  PELKA_PICTURE_COUNT = PELKA_CARD_NAME_FIRST + 6,
  // The texture of one ring of the ring overlay, stretched round each ring.
  PELKA_RING_BAND = 631,
};

// The main picture set holds this many images (the class asks for them
// all); the numbers between the HUD's pictures and the ring band are empty.
constexpr int16_t kPelkaImageCount = 665;

// The figure's pictures have the shared poses' size and feet.
constexpr uint16_t kPelkaFigureWidth = kPoseWidth;
constexpr uint16_t kPelkaFigureHeight = kPoseHeight;
constexpr int16_t kPelkaFeetX = kPoseFeetX;
constexpr int16_t kPelkaFeetY = kPoseFeetY;

struct PelkaPictureSize {
  uint16_t width;
  uint16_t height;
  int16_t anchorX;  // the object's position in the picture
  int16_t anchorY;
};

// Sizes and anchors of the shot pictures, from PELKA_BEAM on. Most are
// anchored at their middle; the beams start just behind the object, the
// pillars stand on it.
constexpr std::array<PelkaPictureSize, PELKA_SHOT_END - PELKA_FIGURE_END> kPelkaShotSizes = {{
    {256, 32, 20, 16},    // beam
    {48, 48, 24, 24},     // flash
    {96, 32, 48, 16},     // shockwave
    {64, 64, 32, 32},     // blast
    {24, 12, 12, 6},      // bullet
    {32, 32, 16, 16},     // star
    {64, 64, 32, 32},     // explosion
    {12, 12, 6, 6},       // spark
    {48, 96, 24, 48},     // guard flash
    {32, 32, 16, 16},     // lob
    {64, 128, 32, 64},    // charge ring
    {64, 32, 32, 32},     // dust
    {96, 88, 48, 86},     // phantom: a figure's size, on its feet
    {64, 128, 32, 64},    // aura
    {64, 8, 32, 4},       // streak
    {32, 32, 16, 16},     // option
    {48, 48, 24, 24},     // option core
    {64, 64, 32, 32},     // thruster
    {96, 96, 48, 48},     // burst
    {16, 16, 8, 8},       // card bullets
    {16, 16, 8, 8},
    {16, 16, 8, 8},
    {16, 16, 8, 8},
    {64, 256, 32, 256},   // pillar
    {12, 12, 6, 6},       // small item
    {24, 24, 12, 12},     // large item
    {128, 128, 64, 64},   // card circle
}};

constexpr PelkaPictureSize PelkaShotSize(PelkaPicture picture) {
  return kPelkaShotSizes[static_cast<size_t>(picture - PELKA_FIGURE_END)];
}

// The ring band: as wide as a ring has columns of texture, as tall as its depth.
constexpr uint16_t kPelkaRingBandWidth = 256;
constexpr uint16_t kPelkaRingBandHeight = 32;

#pragma once
#include <cstdint>

// The poses of every placeholder fighter's figure, by picture number: each
// fighter's picture list starts with them in this order, and its animations
// name them so; its shots follow from POSE_END on.
enum PlaceholderPose : uint16_t {
  POSE_STAND,
  POSE_STAND_BREATH,
  POSE_CROUCH,
  POSE_WALK_1,
  POSE_WALK_2,
  POSE_JUMP_CROUCH,  // before a take-off and after a landing
  POSE_JUMP_RISE,
  POSE_JUMP_FALL,
  POSE_DASH,
  POSE_HOP_BACK,
  POSE_HIT_HIGH,
  POSE_HIT_LOW,
  POSE_LAUNCHED,
  POSE_FALLING,
  POSE_LYING,
  POSE_KNEEL,
  POSE_ROLL,
  POSE_GUARD_STAND,
  POSE_GUARD_CROUCH,
  POSE_GUARD_AIR,
  POSE_WINDUP,
  POSE_JAB,
  POSE_KICK_HIGH,
  POSE_CROUCH_JAB,
  POSE_SLIDE,
  POSE_AIR_KICK,
  POSE_AIR_PUNCH,
  POSE_LEAP,
  POSE_CAST_FRONT,
  POSE_CAST_HIGH,
  POSE_CAST_LOW,
  POSE_UPPERCUT,
  POSE_DECLARE,
  POSE_BLANK,  // nothing
  POSE_END,
};

// Every pose picture has one size, the figure's feet at the same point.
constexpr uint16_t kPoseWidth = 96;
constexpr uint16_t kPoseHeight = 88;
constexpr int16_t kPoseFeetX = 48;
constexpr int16_t kPoseFeetY = 86;

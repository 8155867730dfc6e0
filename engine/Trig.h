#pragma once

// Degree trigonometry through one table of 3600 cosines in tenth-degree steps.
// Replays and fighter motion depend on these exact values.
extern float g_cosTable[3600];

void InitTrigTable();
float CosDegrees(float degrees);
float SinDegrees(float degrees);
float TanDegrees(float degrees);

// The runtime library's cosine and sine of a float, used by the picture draw.
float CosRadians(float radians);
float SinRadians(float radians);

// The one arc tangent of the game, in radians, and the game's conversion to
// degrees (a division by its own rounded degree).
float Atan2Radians(float y, float x);
inline float RadiansToDegrees(float radians) { return radians / 0.017453289f; }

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

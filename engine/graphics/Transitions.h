#pragma once
#include "engine/graphics/DGraphics.h"

// Frames left in the running screen transition; -1 while idle. The effects
// read it for their colours and angles.
extern int g_transitionCounter;

// The overlay effects of the transition driver: each draws the scene's picture
// from the render texture onto the back buffer.
void TransitionWhiteOut(Texture** renderTexture);
void TransitionWhiteIn(Texture** renderTexture);
void TransitionFadeOut(Texture** renderTexture);
void TransitionFadeIn(Texture** renderTexture);
void TransitionTilesOut(Texture** renderTexture);
void TransitionTilesIn(Texture** renderTexture);

// Offered effects that no transition kind installs; they expect starting
// counters of 40 (columns, mosaic, wave) or 60 (spin).
void TransitionFallingColumns(Texture** renderTexture);
void TransitionMosaic(Texture** renderTexture);
void TransitionWave(Texture** renderTexture);
void TransitionSpinOut(Texture** renderTexture);
void TransitionSpinIn(Texture** renderTexture);

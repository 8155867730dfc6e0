#pragma once
#include "engine/Rect.h"
#include "engine/graphics/DGraphics.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/ScreenVertex.h"

// Someone told of what is drawn, call by call, with the arguments the drawing
// code passed: the graphics layer's render-state changes and untextured
// rectangles, and the image sets' picture draws (before they become quads).
// Tests install one to compare a scene's drawing with what it should be; the
// game never does. Every operation defaults to ignoring the call.
class DrawCallObserver {
 public:
  virtual ~DrawCallObserver() = default;

  // The graphics layer.
  virtual void OnBlendMode(int /*mode*/) {}
  virtual void OnDepthMode(int /*mode*/) {}
  virtual void OnTextureFilter(int /*mode*/) {}
  virtual void OnColourScale(float /*factor*/) {}
  virtual void OnFilledRect(const Rect& /*rect*/, Colour /*colour*/) {}

  // Image sets: Draw (keepBox false) and DrawInBox (keepBox as given) share
  // one report, as do the quad draws with and without projection.
  struct PictureDraw {
    int index;
    float x, y;
    Colour colour;
    float pivotX, pivotY, scale, rotationDegrees;
    bool mirror;
    bool inBox;  // drawn through DrawInBox
    bool keepBox;
  };
  virtual void OnPictureDraw(const PictureDraw& /*draw*/) {}
  struct QuadDraw {
    int index;
    Quad quad;
    Rect source;
    Colour colour;
    bool projected;
    float centreX, centreY, focal;  // only when projected
  };
  virtual void OnQuadDraw(const QuadDraw& /*draw*/) {}
  // The points as the caller gave them, before the strip drawing turns them.
  virtual void OnStripDraw(int /*index*/, const ScreenVertex* /*points*/, int /*count*/) {}
};

// The one observer, or null (the default). The caller keeps it alive while it
// is installed.
void SetDrawCallObserver(DrawCallObserver* observer);
DrawCallObserver* GetDrawCallObserver();

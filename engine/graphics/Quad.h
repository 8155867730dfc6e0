#pragma once
#include "engine/Rect.h"

struct Vector4 {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;
  void Set(float x_, float y_, float z_, float w_) {
    x = x_;
    y = y_;
    z = z_;
    w = w_;
  }
};

// A screen quad: corners top-left, top-right, bottom-right, bottom-left of the
// picture. x and y are screen pixels, z a depth for the projected draw, w
// unused by drawing.
struct Quad {
  Vector4 corners[4];

  // The four builders of the same axis-aligned quad; z and w are 0.
  void SetRect(float x0, float y0, float x1, float y1);
  void AssignRect(const Rect& rect);
  static Quad FromCoords(float x0, float y0, float x1, float y1);
  static Quad FromRect(const Rect& rect);

  void Translate(float dx, float dy, float dz);
  // An axis whose factor is exactly 1 is left untouched.
  void ScaleAbout(float cx, float cy, float cz, float sx, float sy, float sz);
  // Degrees, through the degree table; about z first, then y, then x. An angle
  // of exactly 0 is skipped.
  void RotateAbout(float cx, float cy, float cz, float ax, float ay, float az);
};

#include "engine/graphics/Quad.h"
#include "engine/Trig.h"

// Kept apart from the other quad operations: only this one needs the degree
// table.
void Quad::RotateAbout(float cx, float cy, float cz, float ax, float ay, float az) {
  // About z (within the screen) first, then y, then x; each step measures
  // from the centre afresh. An angle of exactly 0 is skipped.
  if (az != 0.0f) {
    float co = CosDegrees(az), si = SinDegrees(az);
    for (Vector4& p : corners) {
      float dx = p.x - cx, dy = p.y - cy;
      p.x = cx + dx * co - dy * si;
      p.y = cy + dx * si + dy * co;
    }
  }
  if (ay != 0.0f) {
    float co = CosDegrees(ay), si = SinDegrees(ay);
    for (Vector4& p : corners) {
      float dx = p.x - cx, dz = p.z - cz;
      p.x = cx + dx * co + dz * si;
      p.z = cz + dz * co - dx * si;
    }
  }
  if (ax != 0.0f) {
    float co = CosDegrees(ax), si = SinDegrees(ax);
    for (Vector4& p : corners) {
      float dy = p.y - cy, dz = p.z - cz;
      p.y = cy + dy * co + dz * si;
      p.z = cz + dz * co - dy * si;
    }
  }
}

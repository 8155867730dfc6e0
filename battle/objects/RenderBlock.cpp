/*
 * Turns a frame's blend code into the image set's shared blend mode, which stays in force for
 * later draws until set again.
 */
#include "battle/objects/RenderBlock.h"

#include "engine/data/ImageSet.h"

void ApplyBlendCode(uint8_t blend) {
  switch (blend) {
    case 0:
      ImageSet::SetBlendMode(BLEND_ALPHA);
      break;
    case 1:
      ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
      break;
    case 2:
      ImageSet::SetBlendMode(BLEND_MUL_INV);
      break;
    default:
      break;
  }
}

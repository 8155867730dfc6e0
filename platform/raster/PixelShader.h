#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

namespace raster {
struct Sampler;
}

// A pixel program in the 1.0 assembly language: "ps.1.0", then one
// instruction a line (tex, mov, add, sub, mul, mad, lrp, dp3), registers v0-v1,
// t0-t1, r0-r1, c0-c7 (also written c[n]), write masks .rgb and .a, source
// modifiers "-", "1-" and ".a", comments after ';' or "//". Values are clamped
// to [-1, 1] after each instruction; r0 is the result.
class PixelShader {
 public:
  // Null when the text is not a valid program.
  static std::unique_ptr<PixelShader> Assemble(const char* source);

  // One pixel: the diffuse colour, the stages' samplers (null where no texture
  // is bound: it reads as opaque white) at (u, v), and the constants.
  uint32_t Run(uint32_t diffuse, const raster::Sampler* const* samplers, uint32_t u, uint32_t v,
               const float (*constants)[4]) const;

  enum class Op : uint8_t { Tex, Mov, Add, Sub, Mul, Mad, Lrp, Dp3 };
  enum class File : uint8_t { Colour, Texture, Temp, Constant };
  struct Operand {
    File file = File::Temp;
    uint8_t index = 0;
    bool negate = false;
    bool complement = false;
    bool replicateAlpha = false;
  };
  struct Instruction {
    Op op = Op::Mov;
    Operand dest;
    bool writeColour = true;
    bool writeAlpha = true;
    Operand source[3];
  };

 private:
  PixelShader() = default;
  std::vector<Instruction> code_;
};

}  // namespace platform

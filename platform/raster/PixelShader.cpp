/*
 * Assembles and interprets a small pixel-program language. Assemble reads the source line by line,
 * dropping comments and blank lines, and requires the first remaining line to be ps.1.0 in any
 * case. Each later line becomes an Instruction through kOps, ParseDest and ParseSource, and any
 * error rejects the whole program. Run interprets code_ for one pixel in floating point: inputs
 * are unpacked to [0, 1], each result is clamped to [-1, 1] and stored in a temporary under its
 * write mask, and r0 is packed back into ARGB at the end. Tex loads a texture register from its
 * stage's sampler at the single shared (u, v).
 */
#include "platform/raster/PixelShader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/raster/Raster.h"

namespace platform {
namespace {

constexpr int kColourRegisters = 2;
constexpr int kTextureRegisters = kStageCount;
constexpr int kTempRegisters = 2;

struct OpInfo {
  std::string_view name;
  PixelShader::Op op;
  int sources;
};
// sources counts operands after the destination. Tex has none, because its destination register
// names the stage to sample.
constexpr OpInfo kOps[] = {
    {"tex", PixelShader::Op::Tex, 0}, {"mov", PixelShader::Op::Mov, 1},
    {"add", PixelShader::Op::Add, 2}, {"sub", PixelShader::Op::Sub, 2},
    {"mul", PixelShader::Op::Mul, 2}, {"mad", PixelShader::Op::Mad, 3},
    {"lrp", PixelShader::Op::Lrp, 3}, {"dp3", PixelShader::Op::Dp3, 2},
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// "r0", "c[3]", "t1": the register file and number.
bool ParseRegister(std::string_view text, PixelShader::Operand* operand) {
  // A register name needs a file letter plus at least one more character.
  if (text.size() < 2) return false;
  int limit = 0;
  switch (text[0]) {
    case 'v': operand->file = PixelShader::File::Colour; limit = kColourRegisters; break;
    case 't': operand->file = PixelShader::File::Texture; limit = kTextureRegisters; break;
    case 'r': operand->file = PixelShader::File::Temp; limit = kTempRegisters; break;
    case 'c': operand->file = PixelShader::File::Constant; limit = kShaderConstantCount; break;
    default: return false;
  }
  std::string_view number = text.substr(1);
  // Brackets are accepted only for constants: "c[3]" and "c[ 3 ]" both give index 3, while "r[0]"
  // is rejected.
  if (operand->file == PixelShader::File::Constant && number.size() >= 3 && number.front() == '[' &&
      number.back() == ']') {
    number = Trim(number.substr(1, number.size() - 2));
  }
  // Exactly one digit is accepted, and the limit then bounds it to the file's size, so "r2" fails
  // with two temporaries.
  if (number.size() != 1 || !std::isdigit(static_cast<unsigned char>(number[0]))) return false;
  int index = number[0] - '0';
  if (index >= limit) return false;
  operand->index = static_cast<uint8_t>(index);
  return true;
}

bool ParseSource(std::string_view text, PixelShader::Operand* operand) {
  text = Trim(text);
  // "1-" is checked before "-", so "1-r0" complements. Modifiers do not combine: "-1-r0" fails,
  // because '1' is no file letter.
  if (text.size() > 2 && text.substr(0, 2) == "1-") {
    operand->complement = true;
    text = Trim(text.substr(2));
  } else if (!text.empty() && text.front() == '-') {
    operand->negate = true;
    text = Trim(text.substr(1));
  }
  size_t dot = text.find('.');
  if (dot != std::string_view::npos) {
    std::string_view swizzle = text.substr(dot + 1);
    // A source takes ".a"/".w" or a full mask only; ".rgb" on a source is rejected.
    if (swizzle == "a" || swizzle == "w") {
      operand->replicateAlpha = true;
    } else if (swizzle != "rgba" && swizzle != "xyzw") {
      return false;
    }
    text = text.substr(0, dot);
  }
  return ParseRegister(text, operand);
}

bool ParseDest(std::string_view text, PixelShader::Instruction* instruction) {
  text = Trim(text);
  size_t dot = text.find('.');
  if (dot != std::string_view::npos) {
    std::string_view mask = text.substr(dot + 1);
    // ".a" writes alpha only and ".rgb" writes colour only.
    if (mask == "a" || mask == "w") {
      instruction->writeColour = false;
    } else if (mask == "rgb" || mask == "xyz") {
      instruction->writeAlpha = false;
    } else if (mask != "rgba" && mask != "xyzw") {
      return false;
    }
    text = text.substr(0, dot);
  }
  if (!ParseRegister(text, &instruction->dest)) return false;
  // Only temporaries and (through tex) texture registers are written.
  return instruction->dest.file == PixelShader::File::Temp ||
         instruction->dest.file == PixelShader::File::Texture;
}

struct Vec4 {
  float c[4];  // r, g, b, a
};

// Unpacks ARGB into r, g, b, a order, each in [0, 1].
Vec4 Unpack(uint32_t argb) {
  return {{static_cast<float>((argb >> 16) & 0xFF) / 255.0f,
           static_cast<float>((argb >> 8) & 0xFF) / 255.0f, static_cast<float>(argb & 0xFF) / 255.0f,
           static_cast<float>(argb >> 24) / 255.0f}};
}

uint32_t PackChannel(float value) {
  value = value > 0.0f ? (value < 1.0f ? value : 1.0f) : 0.0f;
  // Clamped to [0, 1] and then rounded half up: 0.5 gives 128.
  return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

}  // namespace

std::unique_ptr<PixelShader> PixelShader::Assemble(const char* source) {
  if (!source) return nullptr;
  std::unique_ptr<PixelShader> shader(new PixelShader());
  std::string_view text(source);
  bool versionSeen = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // find returns npos when a marker is absent, so min picks the earliest marker, or keeps the
    // whole line when there is none.
    size_t comment = std::min(line.find(';'), line.find("//"));
    line = Trim(line.substr(0, comment));
    if (line.empty()) continue;
    // Lowercasing the whole line lets "MOV R0, V0" match the op names and the register letters.
    std::string lower = Lower(line);
    if (!versionSeen) {
      if (lower != "ps.1.0") return nullptr;
      versionSeen = true;
      continue;
    }
    std::string_view rest(lower);
    // A co-issued '+' line is treated as the next instruction in sequence.
    if (rest.front() == '+') rest = Trim(rest.substr(1));  // co-issue runs in order
    size_t space = rest.find_first_of(" \t");
    // An op with no operands rejects the program.
    if (space == std::string_view::npos) return nullptr;
    std::string_view name = rest.substr(0, space);
    const OpInfo* info = nullptr;
    for (const OpInfo& candidate : kOps) {
      if (candidate.name == name) info = &candidate;
    }
    if (!info) return nullptr;
    Instruction instruction;
    instruction.op = info->op;
    std::string_view operands = rest.substr(space + 1);
    std::vector<std::string_view> parts;
    // Empty pieces are kept, so "mov r0," yields an empty source that ParseSource then rejects.
    while (true) {
      size_t comma = operands.find(',');
      parts.push_back(Trim(operands.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      operands = operands.substr(comma + 1);
    }
    // "mad r0, v0, t0" has three parts against the four needed, so it is rejected.
    if (static_cast<int>(parts.size()) != info->sources + 1) return nullptr;
    if (!ParseDest(parts[0], &instruction)) return nullptr;
    // ParseDest also admits texture registers. This check limits them to a full-mask tex, and
    // every other op to temporaries.
    if (info->op == Op::Tex) {
      if (instruction.dest.file != File::Texture || !instruction.writeColour ||
          !instruction.writeAlpha) {
        return nullptr;
      }
    } else if (instruction.dest.file != File::Temp) {
      return nullptr;
    }
    for (int i = 0; i < info->sources; ++i) {
      if (!ParseSource(parts[i + 1], &instruction.source[i])) return nullptr;
    }
    shader->code_.push_back(instruction);
  }
  // A source holding only comments or blank lines has no version line and yields null.
  if (!versionSeen) return nullptr;
  return shader;
}

uint32_t PixelShader::Run(uint32_t diffuse, const raster::Sampler* const* samplers, uint32_t u,
                          uint32_t v, const float (*constants)[4]) const {
  // v0 holds the diffuse colour; v1 starts at zero.
  Vec4 colour[kColourRegisters] = {Unpack(diffuse), {{0, 0, 0, 0}}};
  Vec4 texture[kTextureRegisters] = {};
  Vec4 temp[kTempRegisters] = {};
  // Modifiers apply in this order: alpha replication, then complement, then negation.
  auto read = [&](const Operand& operand) {
    Vec4 value{};
    switch (operand.file) {
      case File::Colour: value = colour[operand.index]; break;
      case File::Texture: value = texture[operand.index]; break;
      case File::Temp: value = temp[operand.index]; break;
      case File::Constant:
        for (int i = 0; i < 4; ++i) value.c[i] = constants[operand.index][i];
        break;
    }
    for (int i = 0; i < 4; ++i) {
      float x = operand.replicateAlpha ? value.c[3] : value.c[i];
      if (operand.complement) x = 1.0f - x;
      if (operand.negate) x = -x;
      value.c[i] = x;
    }
    return value;
  };
  for (const Instruction& instruction : code_) {
    Vec4 result{};
    if (instruction.op == Op::Tex) {
      const raster::Sampler* sampler = samplers[instruction.dest.index];
      texture[instruction.dest.index] = Unpack(sampler ? sampler->Sample(u, v) : 0xFFFFFFFFu);
      continue;
    }
    // All three sources are read even for ops that use fewer. An unset operand reads r0 and its
    // value goes unused.
    Vec4 a = read(instruction.source[0]);
    Vec4 b = read(instruction.source[1]);
    Vec4 c = read(instruction.source[2]);
    // dp3 covers r, g and b only, and its result fills all four channels, alpha included.
    float dot = a.c[0] * b.c[0] + a.c[1] * b.c[1] + a.c[2] * b.c[2];
    for (int i = 0; i < 4; ++i) {
      float x = 0.0f;
      switch (instruction.op) {
        case Op::Mov: x = a.c[i]; break;
        case Op::Add: x = a.c[i] + b.c[i]; break;
        case Op::Sub: x = a.c[i] - b.c[i]; break;
        case Op::Mul: x = a.c[i] * b.c[i]; break;
        case Op::Mad: x = a.c[i] * b.c[i] + c.c[i]; break;
        case Op::Lrp: x = a.c[i] * b.c[i] + (1.0f - a.c[i]) * c.c[i]; break;
        case Op::Dp3: x = dot; break;
        case Op::Tex: break;
      }
      result.c[i] = x > -1.0f ? (x < 1.0f ? x : 1.0f) : -1.0f;
    }
    // ParseRegister has already bounded a temporary's index to kTempRegisters.
    Vec4& dest = temp[instruction.dest.index];
    for (int i = 0; i < 3; ++i) {
      if (instruction.writeColour) dest.c[i] = result.c[i];
    }
    if (instruction.writeAlpha) dest.c[3] = result.c[3];
  }
  // Only r0 is output. Negative channels pack as 0.
  const Vec4& out = temp[0];
  return (PackChannel(out.c[3]) << 24) | (PackChannel(out.c[0]) << 16) |
         (PackChannel(out.c[1]) << 8) | PackChannel(out.c[2]);
}

}  // namespace platform

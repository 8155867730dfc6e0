#include "platform/raster/Kernels.h"

namespace platform::raster {

extern const KernelTable kBaselineKernels;
#if defined(__x86_64__) || defined(__i386__)
extern const KernelTable kAvx2Kernels;
#endif

namespace {

bool g_fastPath = true;

bool HasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

struct BlendRow {
  BlendFactor source, dest;
  BlendKind kind;
};
constexpr BlendRow kKinds[] = {
    {BlendFactor::One, BlendFactor::Zero, BlendKind::Copy},
    {BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha, BlendKind::Alpha},
    {BlendFactor::SrcAlpha, BlendFactor::One, BlendKind::AddAlpha},
    {BlendFactor::Zero, BlendFactor::InvSrcColour, BlendKind::MulInv},
    {BlendFactor::Zero, BlendFactor::SrcColour, BlendKind::Mul},
    {BlendFactor::One, BlendFactor::One, BlendKind::Add},
    {BlendFactor::DestColour, BlendFactor::One, BlendKind::Brighten},
    {BlendFactor::InvDestColour, BlendFactor::Zero, BlendKind::Invert},
};

}  // namespace

bool BlendKindOf(const RenderState& state, BlendKind* kind) {
  if (!state.alphaBlend) {
    *kind = BlendKind::Copy;
    return true;
  }
  for (const BlendRow& row : kKinds) {
    if (row.source == state.srcBlend && row.dest == state.dstBlend) {
      *kind = row.kind;
      return true;
    }
  }
  return false;
}

const KernelTable* KernelsFor(KernelSet set) {
  switch (set) {
    case KernelSet::Baseline: return &kBaselineKernels;
    case KernelSet::Avx2:
#if defined(__x86_64__) || defined(__i386__)
      return HasAvx2() ? &kAvx2Kernels : nullptr;
#else
      return nullptr;
#endif
  }
  return nullptr;
}

const KernelTable& Kernels() {
  static const KernelTable* best =
      KernelsFor(KernelSet::Avx2) ? KernelsFor(KernelSet::Avx2) : &kBaselineKernels;
  return *best;
}

void SetFastPathEnabled(bool enabled) { g_fastPath = enabled; }
bool FastPathEnabled() { return g_fastPath; }

}  // namespace platform::raster

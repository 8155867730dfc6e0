/*
 * Chooses which table of span kernels the raster fast path draws with, and maps a render state's
 * blend factors to one of the blend kinds those kernels know. The baseline table is always
 * available, while the AVX2 and AVX-512 tables are offered only on x86 builds whose processor
 * reports the features at run time. Kernels() settles on the widest available table at its first
 * call and caches it in g_kernels. UseKernels can replace that table afterwards, but only with one
 * KernelsFor returns as non-null. A separate flag switches the whole fast path on or off.
 */
#include "platform/raster/Kernels.h"

namespace platform::raster {

extern const KernelTable kBaselineKernels;
#if defined(__x86_64__) || defined(__i386__)
extern const KernelTable kAvx2Kernels;
extern const KernelTable kAvx512Kernels;
#endif

namespace {

// Starts enabled; only SetFastPathEnabled changes it.
bool g_fastPath = true;

bool HasAvx2() {
#if defined(__x86_64__) || defined(__i386__)
  return __builtin_cpu_supports("avx2");
#else
  return false;
#endif
}

// The 16-pixel kernels want the byte and word forms of AVX-512 as well as
// the base (the run-time check includes the operating system's support).
bool HasAvx512() {
#if defined(__x86_64__) || defined(__i386__)
  return HasAvx2() && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
         __builtin_cpu_supports("avx512vl");
#else
  return false;
#endif
}

struct BlendRow {
  BlendFactor source, dest;
  BlendKind kind;
};
// Searched in order by BlendKindOf. Any factor pair missing here makes it return false.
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
  // With blending off the factors are ignored, so every srcBlend/dstBlend pair reads as Copy.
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
    case KernelSet::Avx512:
#if defined(__x86_64__) || defined(__i386__)
      return HasAvx512() ? &kAvx512Kernels : nullptr;
#else
      return nullptr;
#endif
  }
  // Reached only for a value outside the three enumerators.
  return nullptr;
}

namespace {

const KernelTable* Widest() {
  // The widest set is tried first. A processor with AVX2 but without avx512bw falls through to
  // kAvx2Kernels.
  for (KernelSet set : {KernelSet::Avx512, KernelSet::Avx2}) {
    if (const KernelTable* table = KernelsFor(set)) return table;
  }
  return &kBaselineKernels;
}

// Chosen at the first draw, once the processor's features are known.
const KernelTable* g_kernels = nullptr;

}  // namespace

const KernelTable& Kernels() {
  // Widest runs only once; later calls reuse the cached table unless UseKernels has replaced it.
  if (!g_kernels) g_kernels = Widest();
  return *g_kernels;
}

bool UseKernels(KernelSet set) {
  const KernelTable* table = KernelsFor(set);
  if (table) g_kernels = table;
  return table != nullptr;
}

void SetFastPathEnabled(bool enabled) { g_fastPath = enabled; }
bool FastPathEnabled() { return g_fastPath; }

}  // namespace platform::raster

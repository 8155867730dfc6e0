// The span kernel for processors with AVX-512 (byte and word lanes too):
// sixteen pixels a vector.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#define KERNEL_TARGET "avx2,avx512f,avx512bw,avx512vl"
#else
#pragma GCC target("avx2,avx512f,avx512bw,avx512vl")
#endif
#define KERNEL_PIXELS 16
#include "platform/raster/KernelBody.h"

namespace platform::raster {
extern const KernelTable kAvx512Kernels = {Span, Rows, Ranges, Starts, Perspective};
}
#endif

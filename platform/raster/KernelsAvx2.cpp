// The span kernel for processors with AVX2: eight pixels a vector.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__clang__)
#define KERNEL_TARGET "avx2"
#else
#pragma GCC target("avx2")
#endif
#define KERNEL_PIXELS 8
#include "platform/raster/KernelBody.h"

namespace platform::raster {
extern const KernelTable kAvx2Kernels = {Span, Rows, Ranges, Starts, Perspective};
}
#endif

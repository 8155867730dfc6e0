// The span kernel at the width every x86-64 processor has (SSE2): four
// pixels a vector. Elsewhere the compiler splits or joins the vectors itself.
#define KERNEL_PIXELS 4
#include "platform/raster/KernelBody.h"

namespace platform::raster {
extern const KernelTable kBaselineKernels = {Span, Rows, Ranges, Starts, Perspective};
}

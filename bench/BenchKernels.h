#pragma once
// --kernels=baseline|avx2|avx512 on a benchmark's command line draws with
// that set of span kernels instead of the widest this processor runs, so
// that the sets can be compared; the flag is taken out of the arguments.
#include <cstdio>
#include <cstring>

#include "platform/raster/Kernels.h"

namespace bench {

// False when the set named cannot run here (or has no such name).
inline bool ChooseKernels(int* argc, char** argv) {
  constexpr const char* kFlag = "--kernels=";
  struct Name {
    const char* name;
    platform::raster::KernelSet set;
  };
  constexpr Name kNames[] = {{"baseline", platform::raster::KernelSet::Baseline},
                             {"avx2", platform::raster::KernelSet::Avx2},
                             {"avx512", platform::raster::KernelSet::Avx512}};
  bool ok = true;
  int kept = 1;
  for (int i = 1; i < *argc; ++i) {
    if (std::strncmp(argv[i], kFlag, std::strlen(kFlag)) != 0) {
      argv[kept++] = argv[i];
      continue;
    }
    const char* wanted = argv[i] + std::strlen(kFlag);
    bool known = false;
    for (const Name& n : kNames) {
      if (std::strcmp(wanted, n.name) == 0) known = platform::raster::UseKernels(n.set);
    }
    if (!known) std::fprintf(stderr, "kernels %s: unknown, or not on this processor\n", wanted);
    ok = ok && known;
  }
  *argc = kept;
  argv[kept] = nullptr;
  return ok;
}

}  // namespace bench

#include "platform/LazyLibraries.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

// The names the linker would have recorded: the libraries' ABI versions.
constexpr const char* kFileNames[] = {"libSDL2-2.0.so.0", "libfreetype.so.6", "libfontconfig.so.1"};

struct Opened {
  std::once_flag once;
  void* handle = nullptr;
};
Opened g_opened[std::size(kFileNames)];

void* Handle(LazyLibrary library) {
  Opened& opened = g_opened[static_cast<int>(library)];
  std::call_once(opened.once, [&opened, library] {
    // Kept open to the process's end, as a library linked at exec is.
    opened.handle = dlopen(kFileNames[static_cast<int>(library)], RTLD_LAZY | RTLD_LOCAL);
    if (!opened.handle) std::fprintf(stderr, "platform: %s\n", dlerror());
  });
  return opened.handle;
}

}  // namespace

bool OpenLazyLibrary(LazyLibrary library) { return Handle(library) != nullptr; }

void* LazyLibraryFunction(LazyLibrary library, const char* name) {
  void* handle = Handle(library);
  void* function = handle ? dlsym(handle, name) : nullptr;
  if (!function) {
    std::fprintf(stderr, "platform: %s has no %s\n", kFileNames[static_cast<int>(library)], name);
    std::abort();
  }
  return function;
}

}  // namespace platform

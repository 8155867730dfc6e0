#include "platform/TexelStorage.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace platform {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ADDRESS_SANITIZER 1
#endif

// From this size on the system's pages are taken directly: the allocator
// would hand back reused memory, which it must clear by writing. Under
// AddressSanitizer every level stays with the allocator, whose bounds it
// checks.
#if defined(VELMORA_ADDRESS_SANITIZER)
constexpr size_t kPagedBytes = SIZE_MAX;
#else
constexpr size_t kPagedBytes = size_t{64} << 10;
#endif
constexpr size_t kPage = size_t{4} << 10;
// Large buffers sit on 2 MB pages where the system offers them: the first
// write to a page costs a fault, and a frame-sized buffer in small pages
// costs hundreds of them. A last part of at least half a large page is
// rounded up to a whole one (at most 1 MB more, and only where written).
constexpr size_t kLargePage = size_t{2} << 20;

size_t MappedBytes(size_t bytes) {
  const size_t tail = bytes % kLargePage;
  if (bytes >= kLargePage / 2 && tail >= kLargePage / 2) return bytes - tail + kLargePage;
  return (bytes + kPage - 1) / kPage * kPage;
}

}  // namespace

void* AllocateZeroedBytes(size_t bytes) {
  if (bytes == 0) return nullptr;
  if (bytes < kPagedBytes) {
    void* data = std::calloc(bytes, 1);
    if (!data) throw std::bad_alloc();
    return data;
  }
  const size_t mapped = MappedBytes(bytes);
  if (mapped < kLargePage) {
    void* data = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data == MAP_FAILED) throw std::bad_alloc();
    return data;
  }
  // Room to start on a large page's boundary; what lies either side goes back.
  void* room = mmap(nullptr, mapped + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<uintptr_t>(room);
  const uintptr_t aligned = (start + kLargePage - 1) & ~(uintptr_t{kLargePage} - 1);
  if (aligned > start) munmap(room, aligned - start);
  const uintptr_t end = start + mapped + kLargePage;
  if (end > aligned + mapped) munmap(reinterpret_cast<void*>(aligned + mapped), end - (aligned + mapped));
  void* data = reinterpret_cast<void*>(aligned);
  madvise(data, mapped, MADV_HUGEPAGE);
  return data;
}

void FreeZeroedBytes(void* data, size_t bytes) {
  if (!data) return;
  if (bytes < kPagedBytes) {
    std::free(data);
  } else {
    munmap(data, MappedBytes(bytes));
  }
}

}  // namespace platform

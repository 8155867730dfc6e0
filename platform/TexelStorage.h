#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>

namespace platform {

// Zeroed bytes, or std::bad_alloc (null for none). From a size on they are
// the system's own zero pages, never written until used, on large pages
// where the system has them.
void* AllocateZeroedBytes(size_t bytes);
void FreeZeroedBytes(void* data, size_t bytes);

// A texture level's texels, all zero bits when made and never written for
// it: a large level costs nothing until it is drawn into, so a render target
// or a level the game fills at once no longer pays for clearing megabytes.
template <typename T>
class TexelStorage {
 public:
  TexelStorage() = default;
  explicit TexelStorage(size_t count)
      : data_(static_cast<T*>(AllocateZeroedBytes(count * sizeof(T)))), size_(count) {}
  TexelStorage(size_t count, T value) : TexelStorage(count) {
    if (value != T{}) std::fill(data_, data_ + count, value);
  }
  ~TexelStorage() { FreeZeroedBytes(data_, size_ * sizeof(T)); }
  TexelStorage(TexelStorage&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
  TexelStorage& operator=(TexelStorage&& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    return *this;
  }

  T* data() { return data_; }
  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](size_t i) { return data_[i]; }
  const T& operator[](size_t i) const { return data_[i]; }

 private:
  T* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace platform

#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// Every file of the game stores its numbers little-endian, without header.

// A value of T from the bytes at `at` (which must hold sizeof(T) bytes).
template <typename T>
T ReadLe(const uint8_t* at) {
  static_assert(std::is_integral_v<T>);
  std::make_unsigned_t<T> bits = 0;
  for (size_t i = 0; i < sizeof(T); ++i)
    bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(at[i]) << (8 * i));
  return static_cast<T>(bits);
}
inline uint16_t ReadLe16(const uint8_t* at) { return ReadLe<uint16_t>(at); }
inline uint32_t ReadLe32(const uint8_t* at) { return ReadLe<uint32_t>(at); }

template <typename T>
void WriteLe(uint8_t* at, T value) {
  static_assert(std::is_integral_v<T>);
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
}

template <typename T>
void AppendLe(std::vector<uint8_t>& out, T value) {
  uint8_t bytes[sizeof(T)];
  WriteLe(bytes, value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// The saved files are fixed-size little-endian fields without header. A field
// is taken only when all of its bytes are there: a short file fills the
// fields it covers, in file order, and leaves the others as they were.
class FieldReader {
 public:
  FieldReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <typename T>
  bool Read(T& value) {
    static_assert(std::is_integral_v<T>);
    if (size_ - position_ < sizeof(T)) {
      position_ = size_;  // what follows a cut field is cut too
      return false;
    }
    value = ReadLe<T>(data_ + position_);
    position_ += sizeof(T);
    return true;
  }

  template <typename T, size_t N>
  void ReadArray(T (&values)[N]) {
    for (T& value : values) Read(value);
  }

  size_t Remaining() const { return size_ - position_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

class FieldWriter {
 public:
  template <typename T>
  void Write(T value) {
    AppendLe(bytes_, value);
  }

  template <typename T, size_t N>
  void WriteArray(const T (&values)[N]) {
    for (const T& value : values) Write(value);
  }

  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

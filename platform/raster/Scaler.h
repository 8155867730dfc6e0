#pragma once
#include <cstdint>
#include <vector>

// Scales finished frames to the window where no graphics processor does it:
// nearest or bilinear, eight pixels a vector where the processor has AVX2.
namespace platform::raster {

class FrameScaler {
 public:
  // Scales `src` (srcWidth × srcHeight, rows srcPitch pixels apart) into the
  // toWidth × toHeight pixels of `dst` (rows dstPitch pixels apart) from its
  // first pixel on. Pixel centres map to pixel centres; linear filtering
  // weighs the two nearest pixels each way in 1/256, the edges repeated.
  void Scale(const uint32_t* src, int srcWidth, int srcHeight, int srcPitch, uint32_t* dst, int dstPitch,
             int toWidth, int toHeight, bool linear);

 private:
  // Per destination pixel along one axis: its first source pixel and the
  // weight of the next one.
  struct Axis {
    int from = 0, to = 0;
    bool linear = false;
    std::vector<uint32_t> index;
    std::vector<uint16_t> weight;
    void Build(int sourceLength, int destinationLength, bool filtered);
  };
  Axis columns_, rows_;
  std::vector<uint32_t> blended_;  // one source row, both rows weighed, padded
};

}  // namespace platform::raster

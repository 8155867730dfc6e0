#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The largest side a picture may have: the largest texture side.
constexpr uint32_t kLargestImageSide = 2048;

// The 17-byte header of one picture in an image-set file.
struct ImageRecordHeader {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t stride = 0;  // pixels per row of the raw data
  uint8_t depth = 0;
  uint32_t packedSize = 0;  // bytes of run-length data; 0 = raw pixels
};

// One picture in memory: sizes, depth, raw or run-length packed pixels and a
// palette for 8-bit pictures (usually the owning set's, borrowed).
//
// Pixels: depth 8 = palette index byte; 16 = A1R5G5B5; 24 and 32 = A8R8G8B8
// (a 24-bit picture takes four bytes per pixel). Raw data is `height` rows of
// `stride` pixels, top row first. Run-length data is a sequence of (count,
// value) pairs of one width (8, 16 or 32 bits by depth) covering `width`
// pixels per row, running on across row ends.
class ImageRecord {
 public:
  uint8_t depth = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t stride = 0;
  uint32_t packedSize = 0;
  const uint16_t* palette = nullptr;  // 256 A1R5G5B5 entries, or null
  bool paletteOwned = false;
  std::vector<uint8_t> pixels;  // raw or packed; empty = no pixel data
  uint8_t streamed = 0;         // kept for the image set

  ImageRecord() = default;
  ~ImageRecord() { Free(); }
  ImageRecord(const ImageRecord&) = delete;
  ImageRecord& operator=(const ImageRecord&) = delete;
  ImageRecord(ImageRecord&& other) noexcept;
  ImageRecord& operator=(ImageRecord&& other) noexcept;

  // Depth 0, no pixels, no palette, raw, palette not owned.
  void Clear();
  // Keeps `depth` when it is 8, 16, 24 or 32 (else 0), then as Clear.
  void Reset(int newDepth);
  // Frees the pixels and an owned palette.
  void Free();
  // Frees only the pixel data; sizes, depth and palette stay.
  void FreePixels();

  static bool IsValidDepth(int depth) { return depth == 8 || depth == 16 || depth == 24 || depth == 32; }
  // Bytes per pixel of raw data (4 for 24-bit pictures); 0 for other depths.
  static uint32_t BytesPerPixel(int depth);
  // Bytes of raw data for the sizes: stride x height x bytes per pixel.
  static uint64_t RawSize(const ImageRecordHeader& header);
  // Bytes of data that follow a header in a file: packedSize, else the raw size.
  static uint64_t DataSize(const ImageRecordHeader& header);
  ImageRecordHeader Header() const;

  // Takes sizes, depth and packed size from the header and copies the data
  // (DataSize(header) bytes). False, with the record unchanged, when `size`
  // is not that many bytes or the depth is not a picture depth.
  bool Assign(const ImageRecordHeader& header, const uint8_t* data, size_t size);

  // Run-length packs the raw pixels; nothing when already packed, without
  // pixels or of another depth.
  void Pack();

  // Writes the picture into locked texture memory whose rows are
  // `texelsPerRow` texels apart and which holds `texelRows` rows: depth 8
  // through the palette and depth 16 as 16-bit texels, depths 24 and 32 as
  // 32-bit texels. `textureDepth` must be the record's own depth. Texels
  // outside the picture are left as they are; pixels beyond the texture are
  // not written. Pixels that the run-length data does not reach become 0.
  void CopyToTexels(void* texels, int textureDepth, int texelsPerRow, int texelRows) const;

  // Reads an uncompressed BMP file (8, 24 or 32 bits, rows bottom-up or
  // top-down, sides up to kLargestImageSide) into the record at the record's
  // depth (0 = the file's own). False, with the record unchanged, when the
  // file cannot be read, is not a BMP, is compressed, is cut short or holds a
  // conversion that is not made; a file there that is refused gets a line in
  // the log that names it and the reason.
  bool LoadBmp(const char* path);
  bool LoadBmp(std::span<const uint8_t> file);

  // Raw 8-, 24- or 32-bit pixels become opaque A1R5G5B5 pixels of the same
  // colours, with no colour keyed out; false (nothing changed) for a packed
  // record, one without pixels or of another depth.
  bool MakeOpaque16();

  // The colour table of a paletted BMP file (8 bits or fewer) as 256
  // A1R5G5B5 entries with bit 15 set, entry 0 transparent; entries the table
  // does not hold are 0. False when the file is not such a BMP or its table
  // runs past the end.
  static bool ReadBmpPalette(const char* path, uint16_t palette[256]);
  static bool ReadBmpPalette(std::span<const uint8_t> file, uint16_t palette[256]);

 private:
  // LoadBmp: empty when the file was taken, else why it was refused.
  std::string TakeBmp(std::span<const uint8_t> file);

  std::unique_ptr<uint16_t[]> ownedPalette_;
};

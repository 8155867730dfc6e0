#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/DGraphics.h"
#include "engine/data/ImageRecord.h"
#include "engine/graphics/Quad.h"
#include "engine/Rect.h"
#include "engine/graphics/ScreenVertex.h"

// A numbered set of pictures (a sprite sheet) with one texture per picture.
// A set is created with a fixed number of images, then filled from an
// image-set file inside a mounted archive; once loaded, each picture lives
// only in its texture and its record keeps the sizes.
//
// The tool side (loose files, folders of numbered BMP files, writing image-set
// files) is offered for making data; the game itself only loads from archives.
class ImageSet {
 public:
  DGraphics graphics;                       // keeps the graphics layer alive
  std::unique_ptr<uint16_t[]> palette;      // 256 A1R5G5B5 entries, or null
  std::vector<ImageRecord> images;          // one per image number
  std::vector<Texture*> textures;           // one per image number, null until loaded
  std::vector<Texture*> sharedTextures;     // 256 by 256 textures of streamed images
  uint8_t targetDepth = 16;                 // depth of BMP pictures read (0 = their own)

  ImageSet();
  ~ImageSet();
  ImageSet(const ImageSet&) = delete;
  ImageSet& operator=(const ImageSet&) = delete;

  int Count() const { return static_cast<int>(images.size()); }

  // Sizing. The file holds no image count, so a set is sized before loading.
  void Create(int count);
  void CreateWithDepth(int count, int depth);
  void CreateStreamed(int count, int sharedCount, int depth);
  void Clear();

  // Loading from an archive mount. `paletteNumber` is 1-based (0 or out of
  // range: the first palette). An absent entry leaves the set as it was.
  void Load(const char* path, const char* mountName);
  void LoadWithPalette(const char* path, int paletteNumber, const char* mountName);
  // The same reading from bytes in memory.
  void LoadFromBytes(std::span<const uint8_t> bytes, int paletteNumber);

  // Null for an index outside the set; a streamed image is uploaded into the
  // first shared texture when it is not the one already there.
  Texture* GetTexture(int index);
  void UploadImage(int index);

  // Tool side.
  void LoadFile(const char* path);
  void LoadFileWithPalette(const char* path, int paletteNumber);
  void LoadBmpFolder(const char* folder);
  void LoadBmpFolderUnstreamed(const char* folder);
  void LoadPaletteBmp(const char* path);
  void Save(const char* folder, const char* path);
  void SaveWithPalettes(const char* folder, const char* path, int paletteCount);
  void ReplaceImage(const ImageRecord& record, int index);

  // Render states of the graphics layer; they stay until changed.
  // SetBlendMode also turns depth writes off for the additive and
  // multiplicative modes (2, 3, 6) and on for the others.
  static void SetBlendMode(int mode);
  static void SetDepthMode(int mode);
  static void SetFilter(int mode);
  static void SetColourScale(float factor);
  static void SetGrayscale(int8_t on);

  // (0, 0, width, height) of the picture; (0, 0, 0, 0) outside the set.
  void GetImageRect(int index, Rect* rect) const;

  // Drawing onto a caller's quad; the quad is not changed.
  void DrawQuad(int index, const Quad& quad, const Rect& source, Colour colour);
  void DrawProjectedQuad(int index, const Quad& quad, const Rect& source, float centreX,
                         float centreY, float focal, Colour colour);
  void DrawStrip(int index, ScreenVertex* points, int count);

  // Drawing a whole picture with its pivot at (x, y), scaled, turned
  // clockwise by `rotationDegrees` and mirrored.
  void Draw(int index, float x, float y, Colour colour, float pivotX, float pivotY, float scale,
            float rotationDegrees, bool mirror);
  // With keepBox the picture is scaled about its pivot and mirrored inside
  // the same box; without it, exactly Draw.
  void DrawInBox(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                 float scale, float rotationDegrees, bool mirror, bool keepBox);
  void DrawScaled(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                  float scaleX, float scaleY, float rotationDegrees, bool mirror);
  // Unscaled with the top-left corner at (x, y), in the plain alpha blend.
  void DrawAt(int index, int x, int y, Colour colour, bool mirror);
  void DrawAtNoMirror(int index, int x, int y, Colour colour);
  void DrawAtWhite(int index, int x, int y);
  static void Present();

 private:
  bool InRange(int index) const { return index >= 0 && index < Count(); }
  void LoadBmpFolderWith(const char* folder, bool streaming);
  // Image i back to an empty record of the set's depth and palette, without
  // a texture, before it is read again.
  void ResetImage(int i);
  void ReleaseTextures();
  void SetPalette(std::unique_ptr<uint16_t[]> newPalette);

  int lastStreamed_ = -1;  // the streamed image now in the first shared texture
};

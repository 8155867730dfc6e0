#include "engine/data/ImageSet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/data/Archive.h"
#include "engine/data/ImageSetFile.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

// Image sets larger than this are refused unread: far more than the pictures
// of any character or stage, far less than would exhaust memory.
constexpr uint32_t kImageSetFileLimit = uint32_t{256} << 20;

// The texture format a picture of this depth is uploaded into.
bool TextureHoldsDepth(const Texture* texture, int depth) {
  const TextureFormat format = TextureFormatOf(texture);
  if (depth == 8 || depth == 16) return format == TextureFormat::A1R5G5B5;
  if (depth == 24 || depth == 32) return format == TextureFormat::A8R8G8B8;
  return false;
}

// Writes a picture into a texture, clipped to the texture. Nothing when the
// texture cannot hold the picture's texels or cannot be locked.
void CopyIntoTexture(const ImageRecord& record, Texture* texture) {
  if (texture == nullptr || !TextureHoldsDepth(texture, record.depth)) return;
  LockedRect locked;
  if (!LockTexture(texture, &locked)) return;
  record.CopyToTexels(locked.bits, record.depth, static_cast<int>(TextureWidth(texture)),
                      static_cast<int>(TextureHeight(texture)));
  UnlockTexture(texture);
}

void Release(Texture*& texture) {
  if (texture != nullptr) ReleaseTexture(texture);
  texture = nullptr;
}

std::string NumberedPath(const char* folder, const char* format, int number) {
  char name[32];
  std::snprintf(name, sizeof(name), format, number);
  return std::string(folder) + "\\" + name;
}

}  // namespace

ImageSet::ImageSet() = default;

ImageSet::~ImageSet() {
  ReleaseTextures();
  for (Texture*& texture : sharedTextures) Release(texture);
}

void ImageSet::ReleaseTextures() {
  for (Texture*& texture : textures) Release(texture);
}

void ImageSet::SetPalette(std::unique_ptr<uint16_t[]> newPalette) {
  const uint16_t* old = palette.get();
  palette = std::move(newPalette);
  // Records borrow the set's palette; none may keep the freed one.
  if (old == nullptr) return;
  for (ImageRecord& record : images)
    if (record.palette == old) record.palette = palette.get();
}

void ImageSet::Create(int count) {
  targetDepth = 0;
  const size_t size = static_cast<size_t>(std::max(count, 0));
  for (size_t i = size; i < textures.size(); ++i)
    Release(textures[i]);
  images.resize(size);
  textures.resize(size, nullptr);
  if (lastStreamed_ >= count) lastStreamed_ = -1;
}

void ImageSet::CreateWithDepth(int count, int depth) {
  Create(count);
  targetDepth = depth == 0 || depth == 16 || depth == 24 || depth == 32 ? static_cast<uint8_t>(depth) : 16;
}

void ImageSet::CreateStreamed(int count, int sharedCount, int depth) {
  Create(count);
  targetDepth = depth == 16 || depth == 24 || depth == 32 ? static_cast<uint8_t>(depth) : 16;
  for (Texture*& texture : sharedTextures) Release(texture);
  sharedTextures.clear();
  lastStreamed_ = -1;
  for (int i = 0; i < sharedCount; ++i) {
    Texture* texture = nullptr;
    if (CreateTexture(256, 256, &texture)) sharedTextures.push_back(texture);
  }
}

void ImageSet::Clear() {
  ReleaseTextures();
  images.clear();
  textures.clear();
  lastStreamed_ = -1;
}

void ImageSet::Load(const char* path, const char* mountName) { LoadWithPalette(path, 0, mountName); }

void ImageSet::LoadWithPalette(const char* path, int paletteNumber, const char* mountName) {
  const EntryReader entry = ArchiveRegistry::OpenEntry(mountName, path);
  if (entry) LoadFromBytes(entry.ReadAll(kImageSetFileLimit), paletteNumber);
}

void ImageSet::LoadFile(const char* path) { LoadFileWithPalette(path, 0); }

void ImageSet::LoadFileWithPalette(const char* path, int paletteNumber) {
  const EntryReader file = OpenLooseFile(path);
  if (file) LoadFromBytes(file.ReadAll(kImageSetFileLimit), paletteNumber);
}

void ImageSet::LoadFromBytes(std::span<const uint8_t> bytes, int paletteNumber) {
  // A device that refuses every texture would otherwise say so once a picture.
  platform::MessageBoxBatch oneReport;
  ImageSetReader reader(bytes);
  auto chosen = std::make_unique<uint16_t[]>(256);
  if (!reader.ReadPalettes(paletteNumber, chosen.get())) chosen.reset();
  SetPalette(std::move(chosen));
  lastStreamed_ = -1;

  // Reading stops at the first damaged picture; it and every later one are
  // left without a texture, and the pictures before it stay.
  bool reading = true;
  for (int i = 0; i < Count(); ++i) {
    ImageRecord& record = images[i];
    ResetImage(i);
    if (!reading) continue;

    ImageRecordHeader header;
    std::span<const uint8_t> data;
    if (!reader.NextRecord(&header, &data) || !record.Assign(header, data.data(), data.size())) {
      reading = false;
      record.depth = 0;
      continue;
    }
    // A picture with a side of 0 has nothing to show and gets no texture.
    if (record.width != 0 && record.height != 0 &&
        CreateTextureOfDepth(static_cast<int>(record.width), static_cast<int>(record.height),
                             &textures[i], record.depth))
      UploadImage(i);
    record.FreePixels();
  }
}

Texture* ImageSet::GetTexture(int index) {
  if (!InRange(index) || static_cast<size_t>(index) >= textures.size()) return nullptr;
  if (images[index].streamed == 0) return textures[index];
  if (sharedTextures.empty()) return nullptr;
  if (lastStreamed_ != index) {
    UploadImage(index);
    lastStreamed_ = index;
  }
  return sharedTextures[0];
}

void ImageSet::UploadImage(int index) {
  if (index < 0 || static_cast<size_t>(index) >= textures.size() || !InRange(index)) return;
  const ImageRecord& record = images[index];
  Texture* texture = record.streamed != 0 ? (sharedTextures.empty() ? nullptr : sharedTextures[0])
                                          : textures[index];
  CopyIntoTexture(record, texture);
}

void ImageSet::ResetImage(int i) {
  ImageRecord& record = images[i];
  Release(textures[i]);
  record.Clear();
  record.depth = targetDepth;
  record.palette = palette.get();
  record.streamed = 0;
}

void ImageSet::LoadBmpFolder(const char* folder) { LoadBmpFolderWith(folder, true); }

void ImageSet::LoadBmpFolderUnstreamed(const char* folder) { LoadBmpFolderWith(folder, false); }

void ImageSet::LoadBmpFolderWith(const char* folder, bool streaming) {
  platform::MessageBoxBatch oneReport;
  lastStreamed_ = -1;
  for (int i = 0; i < Count(); ++i) {
    ImageRecord& record = images[i];
    ResetImage(i);
    if (!record.LoadBmp(NumberedPath(folder, "%04d.bmp", i).c_str())) {
      // The folder ends at the first number without a picture.
      for (size_t j = static_cast<size_t>(i); j < textures.size(); ++j)
        Release(textures[j]);
      images.resize(static_cast<size_t>(i));
      textures.resize(static_cast<size_t>(i));
      return;
    }
    if (record.width == 0 || record.height == 0) {
      record.FreePixels();
      continue;
    }
    // Large and small pictures get their own texture; medium-sized ones stay
    // packed in memory and share the 256 by 256 textures. 24- and 32-bit
    // pictures do not fit the shared 16-bit textures and always get their own.
    const bool ownTexture = !streaming || record.depth >= 24 || record.width >= 256 ||
                            record.height >= 256 || (record.width <= 64 && record.height <= 64);
    if (ownTexture) {
      if (CreateTextureOfDepth(static_cast<int>(record.width), static_cast<int>(record.height),
                               &textures[i], record.depth))
        UploadImage(i);
      record.FreePixels();
    } else {
      record.streamed = 1;
      record.Pack();
    }
  }
}

void ImageSet::LoadPaletteBmp(const char* path) {
  auto built = std::make_unique<uint16_t[]>(256);
  if (!ImageRecord::ReadBmpPalette(path, built.get())) built.reset();
  SetPalette(std::move(built));
}

void ImageSet::Save(const char* folder, const char* path) { SaveWithPalettes(folder, path, 0); }

void ImageSet::SaveWithPalettes(const char* folder, const char* path, int paletteCount) {
  std::vector<uint8_t> out;
  if (palette != nullptr) {
    // The set's palette first, then "pal2p.bmp" and on. The extra palettes
    // are read aside: saving must not change the palette of the set.
    const int count = std::clamp(paletteCount, 1, 127);
    std::vector<std::unique_ptr<uint16_t[]>> extra;
    std::vector<const uint16_t*> palettes = {palette.get()};
    for (int i = 2; i <= count; ++i) {
      extra.push_back(std::make_unique<uint16_t[]>(256));
      ImageRecord::ReadBmpPalette(NumberedPath(folder, "pal%dp.bmp", i).c_str(), extra.back().get());
      palettes.push_back(extra.back().get());
    }
    WriteImageSetPalettes(out, palettes);
  } else {
    out.push_back(0);
  }
  for (int j = 0; j < Count(); ++j) {
    ImageRecord record;
    record.depth = targetDepth;
    record.palette = palette.get();
    // A missing picture leaves an empty record, so the pictures after it keep
    // their numbers; it needs a depth the reader takes, or reading would stop.
    if (!record.LoadBmp(NumberedPath(folder, "%04d.bmp", j).c_str()) &&
        !ImageSetReader::TakesDepth(record.depth, palette != nullptr))
      record.depth = 16;
    record.Pack();
    WriteImageRecord(out, record);
  }
  auto file = platform::File::Open(path, platform::OpenMode::CreateAlways);
  if (file) file->Write(out.data(), out.size());
}

void ImageSet::ReplaceImage(const ImageRecord& record, int index) {
  if (!InRange(index) || static_cast<size_t>(index) >= textures.size()) return;
  CopyIntoTexture(record, textures[index]);
}

// The tool-side WAV reader: RIFF chunks walked with every size checked
// against the file, so a damaged file fails with its message and no more.
#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/sound/DSound.h"
#include "platform/Audio.h"
#include "platform/LittleEndian.h"
#include "platform/Files.h"

namespace {

struct Chunk {
  uint64_t dataAt = 0;  // first byte after the 8-byte header
  uint32_t size = 0;
};


// Searches [from, end) for a chunk with that id; chunks are padded to even
// sizes. A header that does not fit ends the search.
bool FindChunk(const platform::File& file, uint64_t from, uint64_t end, const char* id,
               Chunk* found) {
  uint64_t at = from;
  while (at + 8 <= end) {
    uint8_t header[8];
    if (file.ReadAt(at, header, 8) != 8) return false;
    Chunk chunk{at + 8, ReadLe32(header + 4)};
    if (std::memcmp(header, id, 4) == 0) {
      *found = chunk;
      return true;
    }
    at = chunk.dataAt + chunk.size + (chunk.size & 1);
  }
  return false;
}

bool Fail(const char* text) {
  ShowSoundError(text);
  return false;
}

}  // namespace

bool ReadWavFile(const char* path, std::vector<uint8_t>* data, platform::WaveFormat* format) {
  auto file = platform::File::Open(path, platform::OpenMode::ReadExisting);
  if (!file) return Fail("ファイルのオープンに失敗");
  const uint64_t fileSize = file->Size();

  // The RIFF chunk of form "WAVE" among the top-level chunks.
  Chunk riff;
  uint64_t searchFrom = 0;
  for (;;) {
    if (!FindChunk(*file, searchFrom, fileSize, "RIFF", &riff)) return Fail("WAVEファイルではありません");
    char form[4];
    if (riff.size >= 4 && file->ReadAt(riff.dataAt, form, 4) == 4 && std::memcmp(form, "WAVE", 4) == 0)
      break;
    searchFrom = riff.dataAt + riff.size + (riff.size & 1);
  }
  const uint64_t riffEnd = std::min<uint64_t>(riff.dataAt + riff.size, fileSize);

  Chunk fmt;
  if (!FindChunk(*file, riff.dataAt + 4, riffEnd, "fmt ", &fmt)) return Fail("ファイルのオープンに失敗");
  // The plain 16-byte record has no extra-size field: it reads as 0.
  uint8_t record[platform::kWaveFormatBytes] = {};
  uint32_t recordBytes = std::min<uint32_t>(fmt.size, platform::kWaveFormatBytes);
  if (fmt.size < 16 || file->ReadAt(fmt.dataAt, record, recordBytes) != recordBytes)
    return Fail("fmtチャンクの読み取りに失敗");
  *format = platform::ReadWaveFormat(record);
  if (!platform::IsAcceptedWaveFormat(*format)) return Fail("PCMフォーマットではありません");

  const uint64_t afterFmt = fmt.dataAt + fmt.size + (fmt.size & 1);
  if (afterFmt > fileSize) return Fail("アセンドに失敗");

  Chunk chunk;
  if (!FindChunk(*file, afterFmt, riffEnd, "data", &chunk)) return Fail("dataチャンクの検索に失敗");
  // Checked against the file before anything is allocated.
  if (chunk.dataAt + chunk.size > fileSize) return Fail("dataチャンクの読み込みに失敗");
  uint32_t whole = chunk.size / format->blockAlign * format->blockAlign;
  data->resize(whole);
  if (whole && file->ReadAt(chunk.dataAt, data->data(), whole) != whole) {
    data->clear();
    return Fail("dataチャンクの読み込みに失敗");
  }
  return true;
}

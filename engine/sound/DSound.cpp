/*
 * Holds one sound device and one primary buffer for the whole process, shared by every DSound
 * object through a holder count: the first holder clears both pointers and the last one releases
 * them. DirectSoundInit makes the device, sets its cooperative level and creates the primary
 * buffer, showing a message box at each failed step. CreateSecondaryBuffer makes PCM buffers from
 * that device, so it needs DirectSoundInit to have succeeded first. CreateSecondaryBufferFromWav
 * feeds it from the tool-side WAV reader.
 */
#include "engine/sound/DSound.h"

#include <algorithm>
#include <cstring>

#include "platform/Audio.h"
#include "platform/MessageBox.h"

platform::SoundDevice* g_directSound = nullptr;
platform::PrimarySoundBuffer* g_primaryBuffer = nullptr;
platform::WindowObject* g_soundWindow = nullptr;

namespace {
// Live DSound objects; the device is released only when this falls back to 0.
int g_dsoundHolders = 0;

void ReleaseDevice() {
  if (g_primaryBuffer) g_primaryBuffer->Release();
  g_primaryBuffer = nullptr;
  if (g_directSound) g_directSound->Release();
  g_directSound = nullptr;
}
}  // namespace

DSound::DSound() {
  // Only the first holder resets the pointers; later holders share whatever device is already set.
  if (g_dsoundHolders++ == 0) {
    g_directSound = nullptr;
    g_primaryBuffer = nullptr;
  }
}

DSound::~DSound() {
  if (--g_dsoundHolders == 0) ReleaseDevice();
}

void ShowSoundError(const char* text) { platform::ShowMessageBox("DSound-Error", text); }

bool DirectSoundInit(platform::WindowObject* window) {
  g_soundWindow = window;
  // A second start-up replaces the first device rather than leaking it.
  ReleaseDevice();
  g_directSound = platform::SoundDevice::Create();
  if (!g_directSound) {
    ShowSoundError("DirectSoundオブジェクトの作成に失敗");
    return false;
  }
  if (!g_directSound->Initialize()) {
    ShowSoundError("DirectSoundオブジェクトの初期化に失敗");
    return false;
  }
  // Priority is asked for first; Normal is tried only if Priority is refused.
  if (!g_directSound->SetCooperativeLevel(window, platform::CooperativeLevel::Priority) &&
      !g_directSound->SetCooperativeLevel(window, platform::CooperativeLevel::Normal)) {
    ShowSoundError("協調レベルの設定に失敗");
    return false;
  }
  g_primaryBuffer = g_directSound->CreatePrimaryBuffer();
  if (!g_primaryBuffer) {
    ShowSoundError("プライマリサウンドバッファの生成に失敗");
    return false;
  }
  return true;
}

bool CreateSecondaryBuffer(const platform::WaveFormat& format, const void* data, uint32_t size,
                           platform::SoundBuffer** buffer) {
  if (*buffer) (*buffer)->Release();
  *buffer = nullptr;
  // Without a device from DirectSoundInit there is nothing to create from, and `*buffer` stays
  // null.
  if (!g_directSound) return false;
  platform::SoundBuffer* first = g_directSound->CreateBuffer(format, size);
  if (!first) {
    ShowSoundError("テンポラリバッファの生成に失敗");
    return false;
  }
  *buffer = first->AcquireInterface();
  first->Release();
  if (!*buffer) {
    ShowSoundError("DirectSoundBuffer8の取得に失敗");
    return false;
  }
  if (!data) return true;
  void* bytes = nullptr;
  void* wrapped = nullptr;
  uint32_t count = 0, wrappedCount = 0;
  uint32_t whole = (*buffer)->Size();
  if (!(*buffer)->Lock(0, whole, &bytes, &count, &wrapped, &wrappedCount)) {
    ShowSoundError("バッファのロックに失敗");
    // A buffer without its sound is no use to anyone: the slot stays empty.
    (*buffer)->Release();
    *buffer = nullptr;
    return false;
  }
  // Only the first locked region is filled, with no more than the smaller of its length and
  // `size`.
  std::memcpy(bytes, data, std::min(count, size));
  (*buffer)->Unlock(bytes, count, wrapped, wrappedCount);
  return true;
}

bool CreateSecondaryBufferFromWav(const char* path, platform::SoundBuffer** buffer) {
  std::vector<uint8_t> data;
  platform::WaveFormat format;
  if (!ReadWavFile(path, &data, &format)) {
    ShowSoundError("WAVEファイルのデータ取得に失敗");
    return false;
  }
  // The slot is replaced only through CreateSecondaryBuffer, so a file that fails to read leaves
  // `*buffer` as it was.
  return CreateSecondaryBuffer(format, data.data(), static_cast<uint32_t>(data.size()), buffer);
}

#include "engine/sound/Bgm.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"

std::deque<BgmStream> g_bgmQueue;
std::recursive_mutex g_bgmMutex;
std::atomic<uint8_t> g_bgmPlaying{0};
std::atomic<uint8_t> g_bgmFading{0};

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

BgmLoadedHook g_bgmLoadedHook = nullptr;

// Track numbers to music files: the first row whose range holds the number;
// numbers that no row holds use "wave\bgm\%02d.wav" with the number itself.
struct TrackRange {
  int first;
  int last;
  const char* pattern;  // takes the number minus `first` when `relative`
  bool relative;
  int mode;
};

constexpr TrackRange kTrackTable[] = {
    {0, 9, "wave\\bgm\\%02da.wav", true, BGM_LOOP_POINTS},
    {10, 19, "wave\\bgm\\%02db.wav", true, BGM_LOOP_POINTS},
    {20, 29, "wave\\bgm\\%02dc.wav", true, BGM_LOOP_POINTS},
    {40, 40, "wave\\bgm\\sys00_op.wav", false, BGM_LOOP_POINTS},
    {41, 41, "wave\\bgm\\sys99_ed.wav", false, BGM_ONCE},
};
constexpr TrackRange kOtherTracks = {0, 0, "wave\\bgm\\%02d.wav", false, BGM_LOOP_POINTS};

// Only numbers 0..99 are music; flags above them belong to other records.
constexpr int kLastHeardTrack = 99;

int32_t MusicVolume(int64_t offset) {
  int level = g_bgmLevel;
  if (level == 0) return platform::kVolumeSilent;
  int64_t volume = static_cast<int64_t>(level - 100) * 50 + offset;
  return static_cast<int32_t>(std::clamp<int64_t>(volume, platform::kVolumeSilent, 0));
}

bool LoopsByMode(int mode) { return mode == BGM_LOOP || mode == BGM_LOOP_POINTS; }

void Append(BgmStream&& stream) {
  // A track whose buffer could not be made would block every later one.
  if (!stream.buffer) return;
  Lock lock(g_bgmMutex);
  g_bgmQueue.push_back(std::move(stream));
}

// Prepared and opened outside the lock: the music thread keeps streaming.
void AppendTrack(EntryReader source, const char* path, int mode) {
  if (!source) return;
  BgmStream stream;
  stream.loop = LoopsByMode(mode);
  if (mode == BGM_LOOP_POINTS) stream.ReadLoopPointsFrom(source, path);
  stream.OpenFrom(std::move(source), kBgmRingSize);
  Append(std::move(stream));
}

void DropWaitingTrack() {
  Lock lock(g_bgmMutex);
  if (g_bgmQueue.size() >= 2) g_bgmQueue.pop_back();
}

}  // namespace

void SetBgmLoadedHook(BgmLoadedHook hook) { g_bgmLoadedHook = hook; }

void LoadBgm(int trackNumber) {
  if (trackNumber < 0) return;
  const TrackRange* track = &kOtherTracks;
  for (const TrackRange& range : kTrackTable)
    if (trackNumber >= range.first && trackNumber <= range.last) track = &range;
  char path[64];
  std::snprintf(path, sizeof(path), track->pattern,
                track->relative ? trackNumber - track->first : trackNumber);
  LoadBgmStream(path, track->mode, "sound");
  const bool playingBack = IsReplayPlayback();
  if (trackNumber <= kLastHeardTrack && !playingBack && g_bgmLoadedHook) g_bgmLoadedHook(trackNumber);
}

void LoadBgmStream(const char* path, int mode, const char* mountName) {
  DropWaitingTrack();
  if (!ArchiveRegistry::OpenEntry("sound", path)) return;
  AppendTrack(ArchiveRegistry::OpenEntry(mountName, path), path, mode);
}

void LoadBgmStreamFromFile(const char* path, int mode) {
  DropWaitingTrack();
  AppendTrack(OpenLooseFile(path), path, mode);
}

void SwitchBgm() { FadeBgm(-6000, -200, true, true); }

void StartBgm() {
  Lock lock(g_bgmMutex);
  if (g_bgmQueue.empty()) return;
  BgmStream& stream = g_bgmQueue.front();
  if (!stream.buffer) return;
  stream.buffer->SetVolume(MusicVolume(0));
  // A ring buffer always plays round; a whole-data track loops unless it is
  // a once-track, which ends by itself.
  stream.buffer->Play(stream.bufferSize != 0 || stream.loop);
  g_bgmPlaying = 1;
}

void StopBgm() {
  Lock lock(g_bgmMutex);
  g_bgmPlaying = 0;
  g_bgmFading = 0;
  if (g_bgmQueue.empty() || !g_bgmQueue.front().buffer) return;
  g_bgmQueue.front().buffer->Stop();
  g_bgmQueue.pop_front();
}

void ClearBgm() {
  Lock lock(g_bgmMutex);
  g_bgmPlaying = 0;
  g_bgmFading = 0;
  g_bgmQueue.clear();
}

void SetBgmFadeVolume(int offset) {
  Lock lock(g_bgmMutex);
  if (g_bgmQueue.empty() || !g_bgmQueue.front().buffer) return;
  g_bgmQueue.front().buffer->SetVolume(MusicVolume(offset));
}

void FadeBgm(int target, int step, bool stopAtEnd, bool startNextAtEnd) {
  Lock lock(g_bgmMutex);
  if (g_bgmQueue.empty()) return;
  if (!g_bgmPlaying) {
    g_bgmFading = 0;
    if (startNextAtEnd) StartBgm();
    return;
  }
  BgmStream& stream = g_bgmQueue.front();
  if (!stream.buffer) return;
  stream.fadeTarget = target;
  stream.fadeStep = step;
  stream.stopAtEnd = stopAtEnd;
  stream.startNextAtEnd = startNextAtEnd;
  g_bgmFading = 1;
}

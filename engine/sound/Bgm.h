#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "engine/data/Archive.h"

namespace platform {
class SoundBuffer;
}  // namespace platform

// Music by track number: loaded behind the playing track, started, faded and
// stopped; the music thread streams and fades.
void LoadBgm(int trackNumber);
void SwitchBgm();
void StartBgm();
void StopBgm();
void ClearBgm();
void SetBgmFadeVolume(int offset);
void FadeBgm(int target, int step, bool stopAtEnd, bool startNextAtEnd);

// Called by LoadBgm with the track number 0..99 after the track is loaded (or
// found missing), so that the saved record, which lives above this layer, can
// mark it heard. Not called while a replay plays back: watching one hears
// nothing new.
using BgmLoadedHook = void (*)(int trackNumber);
void SetBgmLoadedHook(BgmLoadedHook hook);

// How a stream loops; any other value plays once.
enum : int {
  BGM_ONCE = 0,
  BGM_LOOP = 1,
  BGM_LOOP_POINTS = 2,  // between the file's loop points, or over all its data
};

constexpr uint32_t kBgmRingSize = 0x100000;  // data below this is held whole
constexpr uint32_t kBgmPieceSize = 0x20000;
constexpr uint32_t kBgmTickMilliseconds = 80;
constexpr uint32_t kLoopPointTailBytes = 320;

// One loaded track: a buffer holding the whole data, or a ring buffer that the
// music thread refills from the track's entry (or, on the tool side, loose
// file; both are read the same way). Positions count bytes from the start of
// that entry or file; loop points count bytes from `dataStart`.
class BgmStream {
 public:
  BgmStream();
  ~BgmStream();
  BgmStream(BgmStream&& other) noexcept;
  BgmStream& operator=(BgmStream&& other) noexcept;
  BgmStream(const BgmStream&) = delete;
  BgmStream& operator=(const BgmStream&) = delete;

  // A music file: a 32-bit "fmt " size F at 16, the format at 20, the data
  // size at F + 24 and the samples from F + 28. A file that does not hold
  // that, or a buffer that cannot be made, leaves the stream without buffer.
  void Open(const char* path, uint32_t ringSize, const char* mountName);
  void ReadLoopPoints(const char* path, const char* mountName);
  // Writes the next piece when the write cursor has entered the last one,
  // and stops a finished once-track's buffer.
  void Refill(uint32_t pieceSize);

  // The tool side: the same from a loose file.
  void OpenFile(const char* path, uint32_t ringSize);
  void ReadLoopPointsFromFile(const char* path);

  // The one reading of both: from an entry or a loose file opened as one.
  void OpenFrom(EntryReader source, uint32_t ringSize);
  void ReadLoopPointsFrom(const EntryReader& source, const char* path);

  platform::SoundBuffer* buffer = nullptr;
  uint32_t bufferSize = 0;  // 0: a buffer holding the whole data
  uint32_t dataStart = 0;
  uint32_t dataEnd = 0;
  uint32_t readPos = 0;
  uint32_t lastPieceStart = 0;
  uint32_t writePos = 0;
  uint32_t loopEnd = 0;
  uint32_t loopLength = 0;
  bool loop = false;
  int32_t fadeOffset = 0;
  int32_t fadeTarget = 0;
  int32_t fadeStep = 0;
  uint8_t stopAtEnd = 0;
  uint8_t startNextAtEnd = 0;

 private:
  // Copies `count` bytes of the track from readPos, going round the loop as
  // often as needed; a once-track ends in silence.
  void Fill(uint8_t* into, uint32_t count);
  bool FillAt(uint32_t offset, uint32_t count);

  EntryReader source_;  // holds its file open while the stream lives
};

// The loop points in the last bytes of a music file: the 32-bit value 16
// bytes after the last "cue" (the loop start in samples) and after the last
// "adtl" (the loop length in samples), each taken only when it lies wholly
// inside `tail`. False unless both are found and not 0.
bool ParseLoopPoints(const uint8_t* tail, size_t size, uint32_t* start, uint32_t* length);

// The queue: the front is the track playing (or next to start); one track may
// wait behind it. Guarded, with the streams in it, by g_bgmMutex, which the
// music thread holds for a whole tick.
extern std::deque<BgmStream> g_bgmQueue;
extern std::recursive_mutex g_bgmMutex;
extern std::atomic<uint8_t> g_bgmPlaying;
extern std::atomic<uint8_t> g_bgmFading;

void LoadBgmStream(const char* path, int mode, const char* mountName);
void LoadBgmStreamFromFile(const char* path, int mode);

// One pass of the music thread: refill or loop the front track, end it, and
// run the fade. The thread runs it every 80 ms; under tests, where the mixer
// runs on a virtual clock, the thread only waits and tests call it by hand.
void BgmTick();
// The music thread's life: a tick, then the wait, for as long as the wait
// (80 ms, ended early only by the stop request) returns false.
void RunBgmThread(const std::function<void()>& tick, const std::function<bool()>& waitForStop);
void StartBgmThread();
// Asks the thread to finish and waits for it.
void StopBgmThread();
bool IsBgmThreadRunning();

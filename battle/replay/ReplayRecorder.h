#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "battle/replay/ReplayFile.h"
#include "battle/replay/ReplayStreams.h"

namespace platform {
class File;
}

constexpr int kReplayPathSize = 260;
// The first number MakeFreeFileName cannot give.
constexpr int kReplayFileNumbers = 1000;
constexpr const char* kReplayFolder = "replay";

// Recording and playback of the matches of one game (one versus match, or
// the stages of a story or arcade run). While recording, each finished match
// goes as one record into the temporary file; saving puts the header in
// front of those records under the first free "replay\replayNNN.rep". In
// playback the header and one match at a time are read back, and the
// fighters take their values from the streams.
//
// Replay files are outside input: every read checks the whole file first,
// and a file that fails gives nothing, so no value of it reaches a battle.
class ReplayRecorder : public ReplayStreams {
 public:
  ReplayRecorder();
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  ReplayStreams& Streams() { return *this; }

  // The temporary file of this process, "replay\replay.<process>.tmp": two
  // games in one folder never share one.
  static std::string TempFileName();
  // A new recording: today's date, no match, a blank name, empty streams and
  // an empty temporary file (its folder made when missing). On failure the
  // box "エラー" says so and nothing will be appended.
  bool Begin();
  // The finished match (match and the streams) as the next record of the
  // temporary file; nothing without one, or once it holds the most matches a
  // header can name. The streams are emptied either way.
  void AppendMatch();
  // The header and the recorded matches as a new replay file, written whole
  // or not at all, under the first free number, never over an existing
  // replay, even one another game makes at the same moment; a failure shows
  // the box "エラー". Saved or not, the recording ends: the temporary file
  // is gone.
  bool Save();
  // The recording is given up: the temporary file is closed and removed.
  void Discard();
  // The first "replay\replay%03d.rep" (000..999) that does not exist, in
  // `buffer`, and its number; kReplayFileNumbers when every number is taken
  // (`buffer` then names 999, which must not be written).
  static int MakeFreeFileName(char (&buffer)[kReplayPathSize]);
  // The box of a replay that cannot be saved; the replay save screen shows it
  // when every number is taken before it asks for a name.
  static void ReportSaveFailure();

  // Whether the file at `path` may be played (the replay list asks before
  // it offers a replay).
  static bool Validate(const char* path);
  // The header of fileName; on failure the previous header stays.
  bool ReadHeader();
  // Match `index` (0-based) of fileName into match and the streams; on
  // failure match stays and the streams are empty.
  bool ReadMatch(int index);

  // In playback: whether the match loaded is the replay's last (a versus
  // replay has one).
  bool LastMatchLoaded() const;

  // Back to the program's start: no file (the temporary one removed), empty
  // header, match and streams.
  void Reset();

  std::unique_ptr<platform::File> tempFile;
  char fileName[kReplayPathSize] = {};  // the replay to play, set by the replay list
  ReplayHeader header;
  ReplayMatch match;
};

// The one recorder, kept in the battle statics.
extern ReplayRecorder& g_replayRecorder;

/*
 * Records the matches of one game into a temporary file and turns them into a numbered replay
 * file, and reads replays back for playback. Begin opens a fresh temporary file. AppendMatch
 * serialises each finished match with its streams and notes its offset in the header. Save reads
 * the records back, puts the header in front and commits the whole under a free number. In
 * playback, ReadHeader and ReadMatch each read the whole file named by fileName again and parse it
 * through the ReplayFile functions. The streams are the recorder's own inherited ReplayStreams.
 */
#include "battle/replay/ReplayRecorder.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

constexpr const char* kErrorCaption = "エラー";

// Stops at the first NUL, or at the buffer's end when there is none, so a buffer without a
// terminator is never read past.
std::string_view NameOf(const char (&buffer)[kReplayPathSize]) {
  return std::string_view(buffer, strnlen(buffer, kReplayPathSize));
}

}  // namespace

ReplayRecorder::ReplayRecorder() = default;
ReplayRecorder::~ReplayRecorder() = default;

std::string ReplayRecorder::TempFileName() { return platform::ProcessTemporaryName("replay\\replay"); }

bool ReplayRecorder::Begin() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // When localtime gives null the date falls back to 1/1. tm_mon counts from 0, hence the +1.
  header.month = local ? static_cast<uint8_t>(local->tm_mon + 1) : 1;
  header.day = local ? static_cast<uint8_t>(local->tm_mday) : 1;
  header.matchCount = 0;
  header.matchOffsets[0] = 0;
  std::memset(header.name, kReplayBlankName, sizeof header.name);
  // No values from an earlier battle may reach the first recorded match.
  ClearStreams();
  // Any earlier handle is closed before the same name is opened again with CreateAlways.
  tempFile.reset();
  platform::CreateFolder(kReplayFolder);
  tempFile = platform::File::Open(TempFileName(), platform::OpenMode::CreateAlways);
  if (!tempFile) {
    platform::ShowMessageBox(kErrorCaption, "テンポラリデータを生成できません");
    return false;
  }
  return true;
}

void ReplayRecorder::AppendMatch() {
  std::vector<uint8_t> record;
  // The record is built before the limit check, so the streams are consumed even when the record
  // is not kept.
  AppendReplayMatch(record, match, Streams());
  // The streams belong to the match just ended, kept or not.
  ClearStreams();
  // The header names at most ten matches.
  if (!tempFile || header.matchCount >= kReplayMaxMatches) return;
  // Where this record starts in the temporary file; it must fit the 32-bit offset field of the
  // header.
  const uint64_t at = tempFile->Tell();
  if (at > UINT32_MAX || tempFile->Write(record.data(), record.size()) != record.size()) {
    // A record cut short is never named by the header, and nothing after it
    // could be trusted: the recording stops here.
    tempFile.reset();
    return;
  }
  // The offset goes in the slot for the new match, then the count grows to name it.
  header.matchOffsets[header.matchCount] = static_cast<uint32_t>(at);
  ++header.matchCount;
}

bool ReplayRecorder::Save() {
  // The temporary file is closed before it is read back whole.
  tempFile.reset();
  std::vector<uint8_t> records;
  // The read is capped at kReplayFileLimit less kReplayHeaderSize, leaving room for the header.
  const bool read =
      platform::ReadWholeFile(TempFileName(), records, kReplayFileLimit - kReplayHeaderSize);
  // The temporary file is removed before any outcome is known, so every return below ends the
  // recording.
  Discard();
  char name[kReplayPathSize];
  int number = MakeFreeFileName(name);
  std::unique_ptr<platform::PendingFile> file;
  // No file is created when the read failed or when number equals kReplayFileNumbers (every name
  // taken); both fall through to the failure box.
  if (read && number < kReplayFileNumbers) file = platform::PendingFile::Create(NameOf(name));
  std::vector<uint8_t> headerBytes;
  AppendReplayHeader(headerBytes, header);
  if (file && file->Write(headerBytes.data(), headerBytes.size()) &&
      file->Write(records.data(), records.size())) {
    // Another game may take a number between the look and the write: the
    // file then goes under the next one, and never over the other's.
    for (; number < kReplayFileNumbers; ++number) {
      std::snprintf(name, sizeof name, "replay\\replay%03d.rep", number);
      const auto result = file->CommitAs(NameOf(name));
      if (result == platform::PendingFile::NewFile::Written) return true;
      if (result == platform::PendingFile::NewFile::Failed) break;
    }
  }
  // Reached after a failed read, no free number, a failed write, a failed commit, or the numbers
  // running out.
  ReportSaveFailure();
  return false;
}

void ReplayRecorder::Discard() {
  tempFile.reset();
  platform::DeleteFile(TempFileName());
}

void ReplayRecorder::ReportSaveFailure() {
  platform::ShowMessageBox(kErrorCaption, "リプレイを保存できません");
}

// Probes 000 to 999 in order and stops at the first name that does not exist.
int ReplayRecorder::MakeFreeFileName(char (&buffer)[kReplayPathSize]) {
  for (int i = 0; i < kReplayFileNumbers; ++i) {
    std::snprintf(buffer, sizeof buffer, "replay\\replay%03d.rep", i);
    if (!platform::FileExists(NameOf(buffer))) return i;
  }
  return kReplayFileNumbers;
}

bool ReplayRecorder::Validate(const char* path) {
  std::vector<uint8_t> file;
  // The whole file, up to the limit, must pass the full check.
  return platform::ReadWholeFile(path, file, kReplayFileLimit) && CheckReplayFile(file);
}

bool ReplayRecorder::ReadHeader() {
  std::vector<uint8_t> file;
  return platform::ReadWholeFile(NameOf(fileName), file, kReplayFileLimit) &&
         ReadReplayHeader(file, header);
}

bool ReplayRecorder::ReadMatch(int index) {
  std::vector<uint8_t> file;
  if (!platform::ReadWholeFile(NameOf(fileName), file, kReplayFileLimit)) {
    // The streams are emptied on a failed read, so playback cannot take values left from the
    // previous match.
    ClearStreams();
    return false;
  }
  return ReadReplayMatch(file, index, match, Streams());
}

bool ReplayRecorder::LastMatchLoaded() const {
  if (header.kind == kReplayKindVersus) return true;
  // ApplyReplayHeader raises g_replayMatchIndex after each load, so it is one past the count of
  // matches loaded. With matchCount 3, loading match 2 leaves the index at 4, and 3 >= 3 is true.
  return g_replayMatchIndex - 1 >= header.matchCount;
}

void ReplayRecorder::Reset() {
  // Discard comes first, so the temporary file is closed and removed before the fields are
  // cleared.
  Discard();
  std::memset(fileName, 0, sizeof fileName);
  header = ReplayHeader{};
  match = ReplayMatch{};
  ClearStreams();
}

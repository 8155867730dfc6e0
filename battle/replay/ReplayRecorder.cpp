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

std::string_view NameOf(const char (&buffer)[kReplayPathSize]) {
  return std::string_view(buffer, strnlen(buffer, kReplayPathSize));
}

}  // namespace

ReplayRecorder::ReplayRecorder() = default;
ReplayRecorder::~ReplayRecorder() = default;

bool ReplayRecorder::Begin() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  header.month = local ? static_cast<uint8_t>(local->tm_mon + 1) : 1;
  header.day = local ? static_cast<uint8_t>(local->tm_mday) : 1;
  header.matchCount = 0;
  header.matchOffsets[0] = 0;
  std::memset(header.name, kReplayBlankName, sizeof header.name);
  ClearStreams();
  tempFile.reset();
  platform::CreateFolder(kReplayFolder);
  tempFile = platform::File::Open(kReplayTempFile, platform::OpenMode::CreateAlways);
  if (!tempFile) {
    platform::ShowMessageBox(kErrorCaption, "テンポラリデータを生成できません");
    return false;
  }
  return true;
}

void ReplayRecorder::AppendMatch() {
  std::vector<uint8_t> record;
  AppendReplayMatch(record, match, Streams());
  // The streams belong to the match just ended, kept or not.
  ClearStreams();
  // The header names at most ten matches.
  if (!tempFile || header.matchCount >= kReplayMaxMatches) return;
  const uint64_t at = tempFile->Tell();
  if (at > UINT32_MAX || tempFile->Write(record.data(), record.size()) != record.size()) {
    // A record cut short is never named by the header, and nothing after it
    // could be trusted: the recording stops here.
    tempFile.reset();
    return;
  }
  header.matchOffsets[header.matchCount] = static_cast<uint32_t>(at);
  ++header.matchCount;
}

bool ReplayRecorder::Save() {
  char name[kReplayPathSize];
  const bool numberFree = MakeFreeFileName(name) < kReplayFileNumbers;
  tempFile.reset();
  std::vector<uint8_t> records;
  if (numberFree && platform::ReadWholeFile(kReplayTempFile, records)) {
    std::vector<uint8_t> file;
    file.reserve(kReplayHeaderSize + records.size());
    AppendReplayHeader(file, header);
    file.insert(file.end(), records.begin(), records.end());
    if (platform::WriteFileAtomic(NameOf(name), file.data(), file.size())) return true;
  }
  ReportSaveFailure();
  return false;
}

void ReplayRecorder::ReportSaveFailure() {
  platform::ShowMessageBox(kErrorCaption, "リプレイを保存できません");
}

int ReplayRecorder::MakeFreeFileName(char (&buffer)[kReplayPathSize]) {
  for (int i = 0; i < kReplayFileNumbers; ++i) {
    std::snprintf(buffer, sizeof buffer, "replay\\replay%03d.rep", i);
    if (!platform::FileExists(NameOf(buffer))) return i;
  }
  return kReplayFileNumbers;
}

bool ReplayRecorder::Validate(const char* path) {
  std::vector<uint8_t> file;
  return platform::ReadWholeFile(path, file) && CheckReplayFile(file);
}

bool ReplayRecorder::ReadHeader() {
  std::vector<uint8_t> file;
  return platform::ReadWholeFile(NameOf(fileName), file) && ReadReplayHeader(file, header);
}

bool ReplayRecorder::ReadMatch(int index) {
  std::vector<uint8_t> file;
  if (!platform::ReadWholeFile(NameOf(fileName), file)) {
    ClearStreams();
    return false;
  }
  return ReadReplayMatch(file, index, match, Streams());
}

bool ReplayRecorder::LastMatchLoaded() const {
  if (header.kind == kReplayKindVersus) return true;
  return g_replayMatchIndex - 1 >= header.matchCount;
}

void ReplayRecorder::Reset() {
  tempFile.reset();
  std::memset(fileName, 0, sizeof fileName);
  header = ReplayHeader{};
  match = ReplayMatch{};
  ClearStreams();
}

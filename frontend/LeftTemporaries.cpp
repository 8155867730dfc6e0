/*
 * Deletes leftover temporary files of ended games at start, first in the game's own folder and
 * then in the replay folder. RemoveFrom lists one folder and reads each name as a temporary name
 * carrying a target and a process number. It deletes the file only when the folder's predicate
 * accepts the target and that process no longer runs.
 */
#include "frontend/LeftTemporaries.h"

#include <string>
#include <string_view>

#include "battle/replay/ReplayRecorder.h"
#include "engine/data/ConfigRecord.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"

namespace {

// "replay" followed by three digits and ".rep": a replay as the game saves it.
bool IsSavedReplayName(std::string_view name) {
  constexpr std::string_view kStart = "replay", kEnd = ".rep";
  // The name must be exactly 13 characters: "replay" (6), three digits and ".rep" (4).
  // "replay007.rep" passes; "replay07.rep" fails on length.
  if (name.size() != kStart.size() + 3 + kEnd.size() || !name.starts_with(kStart) || !name.ends_with(kEnd))
    return false;
  const std::string_view number = name.substr(kStart.size(), 3);
  // Gives npos only when all three characters are digits.
  return number.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsGameFile(std::string_view target) { return target == kScoreFileName || target == kConfigFileName; }

// The recording ("replay\replay.<process>.tmp") and the saved replays.
bool IsReplayFile(std::string_view target) { return target == "replay" || IsSavedReplayName(target); }

void RemoveFrom(const std::string& folder, bool (*isOwn)(std::string_view)) {
  for (const std::string& name : platform::ListFiles(folder)) {
    const auto temporary = platform::ReadTemporaryName(name);
    // Names that don't parse as temporaries, targets of other files and files whose writing
    // process still runs are all kept.
    if (!temporary || !isOwn(temporary->target) || platform::ProcessRuns(temporary->process)) continue;
    // The game's own folder is passed as the empty string, so its files are deleted by bare name,
    // with no leading separator.
    platform::DeleteFile(folder.empty() ? name : folder + "\\" + name);
  }
}

}  // namespace

void RemoveTemporariesOfEndedGames() {
  RemoveFrom("", IsGameFile);
  RemoveFrom(kReplayFolder, IsReplayFile);
}

#include "data/DefaultData.h"

#include "platform/Files.h"

namespace {

using AreaEntries = void (*)(DefaultDataSet&);

// Each area of the game adds the entries its readers ask for. A later part
// of the game adds its own file and a row here.
constexpr AreaEntries kAreas[] = {
    AddSystemEntries,
    AddSoundEffectEntries,
    AddMusicEntries,
    AddFighterScriptEntries,
    AddEffectEntries,
    AddFrontEndEntries,
    AddFighterEntries,
    AddBattleSystemEntries,
    AddStageEntries,
    AddStoryEndEntries,
    AddReplayEntries,
    AddMenuEntries,
};

// The game's files stay inside the game's folder, so the set is written with
// that folder pointed at the target for the time of the build.
class InGameFolder {
 public:
  explicit InGameFolder(const std::string& folder)
      : previous_(platform::GameFolder()), entered_(platform::SetGameFolder(folder)) {}
  ~InGameFolder() { platform::SetGameFolder(previous_); }
  bool Entered() const { return entered_; }

 private:
  std::string previous_;
  bool entered_;
};

DefaultDataResult BuildInGameFolder();

}  // namespace

DefaultDataSet MakeDefaultDataSet() {
  DefaultDataSet set;
  for (AreaEntries area : kAreas) area(set);
  return set;
}

DefaultDataResult BuildDefaultData(const std::string& folder) {
  InGameFolder inFolder(folder);
  if (!inFolder.Entered()) return DefaultDataResult::Failed;
  return BuildInGameFolder();
}

namespace {

DefaultDataResult BuildInGameFolder() {
  if (!platform::FileExists(kDefaultDataMarker))
    for (const GameArchive& archive : kGameArchives)
      if (platform::FileExists(archive.fileName)) return DefaultDataResult::KeptUsers;

  const DefaultDataSet set = MakeDefaultDataSet();
  const std::vector<ArchiveSource>* entries[] = {&set.data, &set.sound, &set.datab};
  static_assert(std::size(kGameArchives) == std::size(entries));
  // The marker first: should a write fail half-way, the next build may still
  // replace what this one left.
  static constexpr char kNote[] =
      "The archives beside this file are the default data set, made by make_default_data.\n"
      "Building it again replaces them; remove this file to keep them.\n";
  if (!platform::WriteFileAtomic(kDefaultDataMarker, kNote, sizeof(kNote) - 1)) return DefaultDataResult::Failed;
  for (size_t i = 0; i < std::size(kGameArchives); ++i)
    if (!Archive::BuildFromEntries(kGameArchives[i].fileName, *entries[i]))
      return DefaultDataResult::Failed;
  return DefaultDataResult::Built;
}

}  // namespace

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
    AddFrontEndEntries,
    // "effect.pat" and the effect pictures come with the effect-pattern
    // writer of the battle objects (EffectEntries.cpp).
};

std::string InFolder(const std::string& folder, const char* name) { return folder + "/" + name; }

}  // namespace

DefaultDataSet MakeDefaultDataSet() {
  DefaultDataSet set;
  for (AreaEntries area : kAreas) area(set);
  return set;
}

DefaultDataResult BuildDefaultData(const std::string& folder) {
  const std::string marker = InFolder(folder, kDefaultDataMarker);
  if (!platform::FileExists(marker))
    for (const GameArchive& archive : kGameArchives)
      if (platform::FileExists(InFolder(folder, archive.fileName))) return DefaultDataResult::KeptUsers;

  const DefaultDataSet set = MakeDefaultDataSet();
  const std::vector<ArchiveSource>* entries[] = {&set.data, &set.sound, &set.datab};
  static_assert(std::size(kGameArchives) == std::size(entries));
  // The marker first: should a write fail half-way, the next build may still
  // replace what this one left.
  static constexpr char kNote[] =
      "The archives beside this file are the default data set, made by make_default_data.\n"
      "Building it again replaces them; remove this file to keep them.\n";
  if (!platform::WriteFileAtomic(marker, kNote, sizeof(kNote) - 1)) return DefaultDataResult::Failed;
  for (size_t i = 0; i < std::size(kGameArchives); ++i)
    if (!Archive::BuildFromEntries(InFolder(folder, kGameArchives[i].fileName).c_str(), *entries[i]))
      return DefaultDataResult::Failed;
  return DefaultDataResult::Built;
}

/*
 * Chooses the archive a character's file of one kind is read from: the data key is looked up in
 * that kind's list of names, giving "datab" on a hit and "data" otherwise.
 */
#include "battle/fighter/FighterFiles.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

namespace {

// Characters whose files are in the second data archive, by file.
constexpr std::string_view kSoundsInDatab[] = {"lotrin"};
constexpr std::string_view kPicturesInDatab[] = {"voska", "lotrin"};
constexpr std::string_view kPortraitsInDatab[] = {"quilla", "nolwen", "caspen", "fennar", "berrit", "lotrin"};

}  // namespace

const char* FighterFileMount(const char* dataKey, FighterFile file) {
  // Any kind but Sounds or Pictures searches the portrait list.
  std::span<const std::string_view> keys = kPortraitsInDatab;
  if (file == FighterFile::Sounds) keys = kSoundsInDatab;
  if (file == FighterFile::Pictures) keys = kPicturesInDatab;
  const std::string_view key = dataKey ? dataKey : "";
  return std::find(keys.begin(), keys.end(), key) != keys.end() ? "datab" : "data";
}

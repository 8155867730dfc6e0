#include "battle/fighter/FighterFiles.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Characters whose files are in the second data archive, by file.
constexpr std::string_view kSoundsInDatab[] = {"lotrin"};
constexpr std::string_view kPicturesInDatab[] = {"voska", "lotrin"};
constexpr std::string_view kPortraitsInDatab[] = {"quilla", "nolwen", "caspen", "fennar", "berrit", "lotrin"};

template <size_t N>
const char* MountFor(const char* dataKey, const std::string_view (&keysInDatab)[N]) {
  const std::string_view key = dataKey ? dataKey : "";
  return std::find(std::begin(keysInDatab), std::end(keysInDatab), key) != std::end(keysInDatab) ? "datab" : "data";
}

}  // namespace

const char* SoundMountOf(const char* dataKey) { return MountFor(dataKey, kSoundsInDatab); }
const char* PictureMountOf(const char* dataKey) { return MountFor(dataKey, kPicturesInDatab); }
const char* PortraitMountOf(const char* dataKey) { return MountFor(dataKey, kPortraitsInDatab); }

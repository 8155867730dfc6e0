/*
 * Copies the listed settings globals into one byte buffer when made and writes them back when
 * destroyed. Both walk kSettings in the same order, so each global's offset in the buffer matches.
 */
#include "support/SavedSettings.h"

#include <cstring>
#include <type_traits>

#include "engine/GameState.h"
#include "engine/Scene.h"

namespace testsupport {

namespace {

struct Setting {
  void* address;
  size_t size;
};

template <typename T>
Setting Of(T& global) {
  // Raw byte copies are only valid for trivially copyable types, so anything else fails to
  // compile.
  static_assert(std::is_trivially_copyable_v<T>);
  return {&global, sizeof global};
}

// A global listed here is saved and restored with no other change.
const Setting kSettings[] = {
    Of(g_controllerAssignment), Of(g_characterKeys),   Of(g_fullBackgrounds), Of(g_fullFrameRate),
    Of(g_fullScreen),           Of(g_resizeTextures),  Of(g_color16),         Of(g_showJuggleMeter),
    Of(g_bgmVolume),            Of(g_seVolume),        Of(g_transitionKinds), Of(g_difficulty),
    Of(g_damageScaleIndex),     Of(g_autoGuard),
};

}  // namespace

SavedSettings::SavedSettings() {
  for (const Setting& setting : kSettings) {
    const auto* bytes = static_cast<const uint8_t*>(setting.address);
    bytes_.insert(bytes_.end(), bytes, bytes + setting.size);
  }
}

SavedSettings::~SavedSettings() {
  size_t offset = 0;
  for (const Setting& setting : kSettings) {
    // The offset grows by each size: a 1-byte global then a 4-byte one come back from offsets 0
    // and 1.
    std::memcpy(setting.address, bytes_.data() + offset, setting.size);
    offset += setting.size;
  }
}

}  // namespace testsupport

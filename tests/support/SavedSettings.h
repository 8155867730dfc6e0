#pragma once
#include <cstdint>
#include <vector>

namespace testsupport {

// The settings globals that "config.ini" and the first system-data reference
// set (options, volumes, difficulty, handicaps, auto-guard, key assignments
// and character keys), kept when made and put back when destroyed, so that a
// test leaves them to the next one as it found them.
class SavedSettings {
 public:
  SavedSettings();
  ~SavedSettings();
  SavedSettings(const SavedSettings&) = delete;
  SavedSettings& operator=(const SavedSettings&) = delete;

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace testsupport

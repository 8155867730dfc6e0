/*
 * Copies the build's default data set into a test game folder, one file at a time, so that it can
 * be mounted there.
 */
#include "support/DefaultDataCopy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/DefaultData.h"
#include "engine/data/Archive.h"

namespace testsupport {

bool CopyDefaultData(const std::string& folder) {
  const std::filesystem::path from = VELMORA_DEFAULT_DATA_DIR;
  // The marker file comes first, then every archive named in kGameArchives; files already in the
  // folder are overwritten.
  std::vector<std::string> names = {kDefaultDataMarker};
  for (const GameArchive& archive : kGameArchives) names.emplace_back(archive.fileName);
  for (const std::string& name : names) {
    std::error_code error;
    std::filesystem::copy_file(from / name, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing, error);
    // The first failed copy stops the loop and is reported; files copied before it stay in the
    // folder.
    if (error) {
      ADD_FAILURE() << "the default data set's " << (from / name).string() << " could not be copied: "
                    << error.message() << " (the build writes it: cmake --build <folder>)";
      return false;
    }
  }
  return true;
}

}  // namespace testsupport

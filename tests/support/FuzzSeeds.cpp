/*
 * Writes each byte vector, in list order, to its own binary file in the folder, so the first
 * becomes seed0 with the suffix.
 */
#include "support/FuzzSeeds.h"

#include <fstream>

namespace testsupport {

void WriteSeedFiles(const std::string& folder, const std::vector<std::vector<uint8_t>>& files,
                    const std::string& suffix) {
  int number = 0;
  for (const std::vector<uint8_t>& file : files) {
    // The count restarts at 0 on each call, so a second call into the same folder overwrites the
    // earlier seeds.
    std::ofstream out(folder + "/seed" + std::to_string(number++) + suffix, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
}

}  // namespace testsupport

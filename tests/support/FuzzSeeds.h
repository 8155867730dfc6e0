#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// Writes each file as "<folder>/seed<n><suffix>", for a fuzz target's corpus.
void WriteSeedFiles(const std::string& folder, const std::vector<std::vector<uint8_t>>& files,
                    const std::string& suffix);

}  // namespace testsupport

#pragma once
#include <string>

namespace testsupport {

// The default data set as the build wrote it (make_default_data, into the
// build folder) copied into a game folder: the same bytes the generator
// writes, without every test process generating them again. False, with a
// failure, when the built set is missing or a copy fails.
bool CopyDefaultData(const std::string& folder);

}  // namespace testsupport

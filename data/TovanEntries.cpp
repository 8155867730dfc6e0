// Tovan's files: its animations, pictures, portraits and sounds.
#include "battle/objects/PatternFile.h"
#include "data/DefaultData.h"
#include "data/TovanPattern.h"

void AddTovanEntries(DefaultDataSet& set) {
  // The fighter reads its animations from the second data archive.
  set.datab.push_back(
      {"data\\character\\tovan\\tovan.pat", WritePatternFile(kTovanPatternTableSize, TovanPatternActions())});
}

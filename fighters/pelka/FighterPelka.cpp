#include "fighters/pelka/FighterPelka.h"

FighterPelka::FighterPelka() : Fighter({.dataKey = "pelka", .fileKey = "01", .imageCount = 665}) {
  BindActionFields(&work1, &work2, &guardEffectShown);
}

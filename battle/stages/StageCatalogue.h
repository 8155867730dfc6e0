#pragma once
#include <memory>

#include "battle/stages/StageBackground.h"

// The catalogue of stage backgrounds: which class each stage id makes, full
// (several layers, lights, animation) while the full-backgrounds option is
// on, or simple (one flat picture in two halves) while it is off.

// Whether a stage id has a background class: 0 to 15, 20 and 22.
bool IsCatalogueStage(int stageId);

// A new background of the stage's class, full or simple as g_fullBackgrounds
// says; null for an id the catalogue does not list. The caller owns it
// (g_stageBackground, deleted through the virtual destructor).
std::unique_ptr<StageBackground> CreateStageBackground(int stageId);
// The same with the choice given.
std::unique_ptr<StageBackground> CreateStageBackground(int stageId, bool fullBackground);

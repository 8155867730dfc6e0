/*
 * Maps a stage id to factories for its full and its simple background, and builds one of the two
 * on request. It chooses by the global option unless the caller gives the choice.
 */
#include "battle/stages/StageCatalogue.h"

#include "battle/stages/LayeredStages.h"
#include "battle/stages/LightStages.h"
#include "battle/stages/ScrollingStages.h"
#include "battle/stages/SimpleStages.h"
#include "engine/GameState.h"

namespace {

using MakeStage = std::unique_ptr<StageBackground> (*)();

// One instantiation per class gives each table row a plain function pointer, so a background is
// built only when its row is picked.
template <typename Stage>
std::unique_ptr<StageBackground> Make() {
  return std::make_unique<Stage>();
}

struct CatalogueRow {
  int stageId;
  MakeStage full;
  MakeStage simple;
};

// Stages 10 to 15, 20 and 22 are variants of the scenery of stages 0 to 5
// and 2: their own pictures on the class of the same kind.
constexpr CatalogueRow kCatalogue[] = {
    {0, Make<StageBg00a>, Make<StageBg00x>},   {1, Make<StageBg01a>, Make<StageBg01x>},
    {2, Make<StageBg02a>, Make<StageBg02x>},   {3, Make<StageBg03a>, Make<StageBg03x>},
    {4, Make<StageBg04a>, Make<StageBg04x>},   {5, Make<StageBg05a>, Make<StageBg05x>},
    {6, Make<StageBg06a>, Make<StageBg06x>},   {7, Make<StageBg07a>, Make<StageBg07x>},
    {8, Make<StageBg08a>, Make<StageBg08x>},   {9, Make<StageBg09a>, Make<StageBg09x>},
    {10, Make<StageBg00b>, Make<StageBg00y>},  {11, Make<StageBg01b>, Make<StageBg01y>},
    {12, Make<StageBg02b>, Make<StageBg02y>},  {13, Make<StageBg03b>, Make<StageBg03y>},
    {14, Make<StageBg04b>, Make<StageBg04y>},  {15, Make<StageBg05b>, Make<StageBg05y>},
    {20, Make<StageBg00c>, Make<StageBg00z>},  {22, Make<StageBg02c>, Make<StageBg02z>},
};

// Linear search of the eighteen rows. Ids are unique, so the first match is the only one, and an
// unlisted id gives null.
const CatalogueRow* Find(int stageId) {
  for (const CatalogueRow& row : kCatalogue)
    if (row.stageId == stageId) return &row;
  return nullptr;
}

}  // namespace

bool IsCatalogueStage(int stageId) { return Find(stageId) != nullptr; }

std::unique_ptr<StageBackground> CreateStageBackground(int stageId) {
  // Any nonzero value of the option picks the full class.
  return CreateStageBackground(stageId, g_fullBackgrounds != 0);
}

std::unique_ptr<StageBackground> CreateStageBackground(int stageId, bool fullBackground) {
  const CatalogueRow* row = Find(stageId);
  if (row == nullptr) return nullptr;
  // Only the chosen factory runs; the other class is never constructed.
  return fullBackground ? row->full() : row->simple();
}

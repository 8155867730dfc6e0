/*
 * Builds a fighter from its class's descriptor, loads its data files, and resets the state a round
 * starts from. The constructor copies the keys and counts that LoadData later uses to form file
 * paths and to pick the "data" or "datab" mount per character. LoadData must run before a fight:
 * it loads the sound bank, the pattern table, the pictures and the script, then builds the
 * afterimage trail and ends with ResetForRound. Objects that point into other data are dropped
 * first, both on teardown and when the pattern is reloaded. DefineOpponentCard writes into the
 * opponent's story card list, not this fighter's.
 */
#include "battle/fighter/Fighter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "battle/fighter/FighterFiles.h"
#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "engine/Log.h"

namespace {

// Characters whose files are in the second data archive, by file.
constexpr std::string_view kSoundsInDatab[] = {"lotrin"};
constexpr std::string_view kPicturesInDatab[] = {"voska", "lotrin"};
constexpr std::string_view kPortraitsInDatab[] = {"quilla", "nolwen", "caspen", "fennar", "berrit", "lotrin"};

// A null key always gives "data". Otherwise the key is compared by text against the list, so
// "lotrin" gives "datab" and a key not listed gives "data".
template <size_t N>
const char* MountFor(const char* dataKey, const std::string_view (&keysInDatab)[N]) {
  if (dataKey == nullptr) return "data";
  return std::find(std::begin(keysInDatab), std::end(keysInDatab), dataKey) != std::end(keysInDatab) ? "datab"
                                                                                                       : "data";
}

// snprintf cuts a key to 259 characters and always terminates it; a null key becomes an empty
// string.
void CopyKey(char (&to)[260], const char* from) {
  std::snprintf(to, sizeof to, "%s", from ? from : "");
}

}  // namespace

const char* FighterSoundsMount(const char* dataKey) { return MountFor(dataKey, kSoundsInDatab); }
const char* FighterPicturesMount(const char* dataKey) { return MountFor(dataKey, kPicturesInDatab); }
const char* FighterPortraitsMount(const char* dataKey) { return MountFor(dataKey, kPortraitsInDatab); }

// The manager is created and its owner set before anything else, so projectiles spawned later can
// reach this fighter.
Fighter::Fighter(const FighterDescriptor& descriptor) : projectiles(std::make_unique<ProjectileManager>()) {
  projectiles->SetOwner(this);
  CopyKey(dataKey, descriptor.dataKey);
  CopyKey(fileKey, descriptor.fileKey);
  characterId = descriptor.characterId;
  imageCount = descriptor.imageCount;
  portraitCount = descriptor.portraitCount;
  // All ten descriptor counts are copied, one for each of the kStoryStages stages.
  std::copy(descriptor.stageImageCounts.begin(), descriptor.stageImageCounts.end(), stageImageCounts);
  shadowOffsetY = descriptor.shadowOffsetY;
  storyStage = descriptor.storyStage;
}

Fighter::~Fighter() {
  actions.clear();
  afterimage.reset();
  // The projectiles go before the pictures and the table they point into.
  projectiles.reset();
  // imageSet points into mainImages_, so it is cleared before that set is freed.
  imageSet = nullptr;
  mainImages_.reset();
  portraits.reset();
  stagePortraits.reset();
}

void Fighter::LoadData() {
  char path[600];
  WriteLog("\tLoadSE...\r\n");
  // With fileKey "03", for example, the path is "wave\se03.dat".
  std::snprintf(path, sizeof path, "wave\\se%s.dat", fileKey);
  sounds.Load(path, FighterSoundsMount(dataKey));

  WriteLog("\tLoadPattern...\r\n");
  LoadPattern();

  WriteLog("\tLoadPicture...\r\n");
  afterimage.reset();  // it draws from the main set about to be replaced
  mainImages_ = std::make_unique<ImageSet>();
  // imageSet is only a view of the set that mainImages_ owns.
  imageSet = mainImages_.get();
  portraits = std::make_unique<ImageSet>();
  mainImages_->Create(imageCount);
  std::snprintf(path, sizeof path, "data\\character\\%s.dat", fileKey);
  mainImages_->LoadWithPalette(path, palette + 1, FighterPicturesMount(dataKey));
  portraits->Create(portraitCount);
  std::snprintf(path, sizeof path, "data\\character\\%s2.dat", fileKey);
  portraits->Load(path, FighterPortraitsMount(dataKey));

  // A loose script is read first; where the archive defines a block too, its
  // version is the one reached.
  std::snprintf(path, sizeof path, "data\\character\\%s\\%s.sce", dataKey, dataKey);
  script.LoadFromFile(path, SCENARIO_FILE_STORED, nullptr);
  script.LoadFromArchive(path, "datab");

  // The trail is created after the pictures because it draws from imageSet.
  afterimage = std::make_unique<AfterimageTrail>(imageSet);
  SetTalkPhase(0);
  // Running the round reset last starts the fighter from round state on data that is already
  // loaded.
  ResetForRound();
}

void Fighter::UnbindPattern() {
  // Projectiles are cleared first because they point into the action table.
  projectiles->Clear();
  patternFrame = nullptr;
  patternAction = nullptr;
  frame = nullptr;
}

void Fighter::LoadPattern() {
  // Unbinding first means no frame or projectile still points into the old table when it is
  // replaced.
  UnbindPattern();
  char path[600];
  std::snprintf(path, sizeof path, "data\\character\\%s\\%s.pat", dataKey, dataKey);
  LoadPatternFile(path, "datab", &actions);
}

void Fighter::LoadStagePicture() {
  const int stage = g_storyStage;
  if (stage < 1) return;
  stagePortraits.reset();
  // Above stage 10 the old set is already freed and no new one is made. Stage 3, for example,
  // loads "stage3.dat" with stageImageCounts[2] images.
  if (stage > kStoryStages) return;
  stagePortraits = std::make_unique<ImageSet>();
  stagePortraits->Create(stageImageCounts[stage - 1]);
  char path[600];
  std::snprintf(path, sizeof path, "data\\character\\%s\\stage%d.dat", dataKey, stage);
  stagePortraits->Load(path, "data");
}

void Fighter::ResetForRound() {
  stickX = 0;
  stickY = 0;
  buttonA = buttonB = buttonC = buttonD = 0;
  bufferTime = 0;
  ClearInputBuffer();
  // Side 1 starts at x 800 facing -1; any other side starts at 480 facing 1.
  x = side == 1 ? 800.0f : 480.0f;
  y = 0.0f;
  speedX = speedY = 0.0f;
  extraSpeedX = extraSpeedY = 0.0f;
  pushOpponent = 0.0f;
  hitSpeedX = hitSpeedY = 0.0f;
  accelX = gravity = 0.0f;
  clashX = clashY = 0.0f;
  invulnerableTime = throwImmuneTime = actionTimer = 0;
  guardLock = armourTime = armourHits = 0;
  pendingGauge = skillGauge = 0.0f;
  spirit = spiritPrevious = 1000;
  spiritDelay = spiritBreakTime = 0;
  cardTimer = 0;
  cardEnded = 0;
  dashMomentum = airDashCount = airDashCount2 = 0;
  comboHits = comboDamage = 0;
  comboScale = 1.0f;
  hitsLeft = 0;
  hitResult = HIT_NONE;
  SetAnimationState(0, 0, 0);
  hitStop = freezeTime = freezeTimePrevious = keepRunning = 0;
  cardTimer = 0;
  DisableRenderBlock();
  roundFrames = 0;
  facing = side == 1 ? -1 : 1;
  talkSlideMode = 0;
  talkFace = -1;
  talkFront = 1;
  talkAlpha = 0;
  talkSlide = 25;
  talkDrop = 0;
  talkWindowOn = 0;
  storySceneDone = 0;
  afterimageTime = 0;
  flashTime = 0;
  damageScale = damageScale2 = 1.0f;
  cutInTime = 0;
  noDamage = 0;
  upright = 1;
  controller.ClearCounters();
  projectiles->Clear();
  stock = 2;
  roundsLeft = 2;
  cardTime = cardBonus = 0;
  // Both life values start full, at kFullHealth (10000).
  health = recoverableHealth = kFullHealth;
  dummyStance = dummyWalk = dummyGuard = dummyRecovery = practiceCard = practiceGauge = 0;
  talkFlag = 0;
  talkWordW = -1;
  talkWordV = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  spawnRecord = SpawnRecord{};
}

void Fighter::BindFrame() { BindFromTable(actions, dataKey); }

void Fighter::BindController(const ControllerAssignment* assignment) { controller.SetAssignment(assignment); }

void Fighter::DefineOpponentCard(int index, int16_t life, uint8_t kind, uint8_t cardNumber, uint8_t behaviour,
                                 int32_t bonus, int32_t time, int32_t bonusPerFrame) {
  // Nothing is written when there is no opponent or when the index is outside 1..11.
  if (!opponent || index < 1 || index >= kStoryCardEntries) return;
  // Index 1 writes entries 1 and 0; any other index writes its one entry twice.
  for (int entry : {index, index == 1 ? 0 : index}) {
    opponent->cardLife[entry] = life;
    opponent->cardKind[entry] = kind;
    opponent->cardId[entry] = cardNumber;
    opponent->cardBehaviour[entry] = behaviour;
    opponent->cardBonusStart[entry] = bonus;
    opponent->cardTimeStart[entry] = time;
    opponent->cardBonusStep[entry] = bonusPerFrame;
  }
  // roundsLeft only rises, to the highest index defined: defining entries 1, 2 and 3 leaves it at
  // 3, and roundsTotal is copied from it on every call.
  if (opponent->roundsLeft < index) opponent->roundsLeft = static_cast<int8_t>(index);
  opponent->roundsTotal = opponent->roundsLeft;
}

#include "frontend/TitleScene.h"

#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/GameWindow.h"
#include "engine/input/Controller.h"
#include "engine/Random.h"
#include "engine/sound/Bgm.h"
#include "frontend/MenuInput.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/SceneFrame.h"
#include "frontend/SystemSounds.h"
#include "platform/Clock.h"

namespace {

constexpr SceneCode kStay = SCENE_TITLE;
constexpr SceneCode kQuit = SCENE_TITLE;
constexpr SceneCode kToDemo = 0x2201;
constexpr SceneCode kToLogo = 0x3304;
constexpr uint32_t kLastChoice = 57000;  // A is ignored from here on
constexpr uint32_t kIdleTimeout = 60000;

enum : int { ITEM_QUIT = 9 };

// The menu: what each item leads to, and whether player 2 may choose it.
struct MenuItem {
  int mode;  // MODE_ value set, or 0
  SceneCode code;
  bool firstPlayerOnly;
};
constexpr MenuItem kItems[TitleScene::kItemCount] = {
    {MODE_STORY, 0x2203, true},     {MODE_ARCADE, 0x2203, true},
    {MODE_VS_PLAYER, 0x2203, false}, {MODE_VS_CPU, 0x2203, false},
    {MODE_PRACTICE, 0x2203, true},  {0, 0x2205, false},
    {0, 0x220C, false},             {0, 0x220E, false},
    {0, 0x2209, false},             {0, kQuit, false},
};
constexpr int ITEM_REPLAYS = 5;

// The demo plays the six first characters on the stages every record opens.
constexpr int kDemoCharacters = 6;

bool AnyDemoCharacterBuilt() {
  for (int c = 0; c < kDemoCharacters; ++c)
    if (IsFighterBuilt(c)) return true;
  return false;
}

// A character whose class the program lacks would only be refused by the
// loading scene, so it is drawn again; with every class built the first draw
// stands.
uint8_t DrawDemoCharacter() {
  int character = 0;
  do {
    character = Rand() % kDemoCharacters;
  } while (!IsFighterBuilt(character));
  return static_cast<uint8_t>(character);
}

// The next built character after `character`, round the six; itself when it
// is the only one.
uint8_t NextDemoCharacter(uint8_t character) {
  for (int step = 1; step < kDemoCharacters; ++step) {
    const int next = (character + step) % kDemoCharacters;
    if (IsFighterBuilt(next)) return static_cast<uint8_t>(next);
  }
  return character;
}

SceneCode QuitGame() {
  DestroyGameWindow(g_mainWindow);
  return kQuit;
}

void Raise(uint8_t& alpha) {
  if (alpha < 255) alpha = static_cast<uint8_t>(alpha + 10);
}

}  // namespace

TitleScene::TitleScene() : images(std::make_unique<ImageSet>()) {
  // Every road back from a replay's playback passes here: the player's own
  // difficulty, auto-guard and handicaps return before the options or the
  // select screen can see the replay's.
  RestorePlayerSettings();
  startTime = platform::TimeGetTime();
  elapsed = platform::TimeGetTime() - startTime;
  images->Create(4);
  images->Load("data\\system\\title.dat", "data");
  cursor = static_cast<int8_t>(g_titleCursor < kItemCount ? g_titleCursor : 0);
  // The select screen starts on character 0 and stage 0 after every visit here.
  g_selectedCharacter[0] = g_selectedCharacter[1] = 0;
  g_stageId = 0;
}

TitleScene::~TitleScene() { g_titleCursor = static_cast<uint8_t>(cursor); }

SceneCode TitleScene::Choose(int side) {
  g_humanSide = static_cast<uint8_t>(side);
  if (cursor == ITEM_QUIT) return QuitGame();
  const MenuItem& item = kItems[cursor];
  if (item.firstPlayerOnly && side != 0) return 0;
  PlaySystemSound(SOUND_CONFIRM);
  if (item.mode != 0) g_gameMode = static_cast<uint8_t>(item.mode);
  if (cursor == ITEM_REPLAYS) g_humanSide = 0;
  return item.code;
}

SceneCode TitleScene::Cancel() {
  if (cursor == ITEM_QUIT) return QuitGame();
  PlaySystemSound(SOUND_CANCEL);
  cursor = ITEM_QUIT;
  return 0;
}

SceneCode TitleScene::IdleTimeout() {
  // Without a character to show, the logo comes in the demo's place.
  if (g_demoToggle != 0 || !AnyDemoCharacterBuilt()) {
    g_demoToggle = 0;
    FadeBgm(-10000, -35, true, false);
    return kToLogo;
  }
  for (int side = 0; side < 2; ++side) {
    g_selectedCharacter[side] = DrawDemoCharacter();
    g_palette[side] = 0;
    g_selectChoice1[side] = static_cast<uint8_t>(Rand() % 3);
    g_selectChoice2[side] = static_cast<uint8_t>(Rand() % 3);
  }
  if (g_selectedCharacter[0] == g_selectedCharacter[1])
    g_selectedCharacter[1] = NextDemoCharacter(g_selectedCharacter[1]);
  const int column = Rand() % 6;
  const int page = Rand() % 2;
  g_stageId = static_cast<uint8_t>(column + page * 10);
  g_gameMode = MODE_DEMO;
  // The computer sides act only while recording, and a state left from a
  // playback would replay an old file; nothing of the demo is ever saved, so
  // the recording gets fresh streams but no file.
  g_replayState = REPLAY_RECORD;
  g_replayRecorder.ClearStreams();
  ++g_demoToggle;
  FadeBgm(-10000, -300, true, false);
  return kToDemo;
}

SceneCode TitleScene::Update() {
  move = ReadMenuPresses().vertical;
  escapeFrames = IsEscapeHeld() ? escapeFrames + 1 : 0;

  Render();
  PresentFrame();

  for (int side = 0; side < 2; ++side) {
    const Controller& c = g_controllers[side];
    if (c.buttonA == 1 && elapsed < kLastChoice)
      if (SceneCode code = Choose(side)) return code;
    if (c.buttonB == 1)
      if (SceneCode code = Cancel()) return code;
  }
  if (escapeFrames == 1)
    if (SceneCode code = Cancel()) return code;

  if (move != 0) {
    PlaySystemSound(SOUND_CURSOR);
    cursor = static_cast<int8_t>((cursor + move + kItemCount) % kItemCount);
  }

  for (int i = 0; i < kItemCount; ++i) {
    if (i == cursor)
      itemAlpha[i] = menuAlpha;
    else
      itemAlpha[i] = itemAlpha[i] > 10 ? static_cast<uint8_t>(itemAlpha[i] - 10) : 0;
  }

  Raise(backgroundAlpha);
  if (backgroundAlpha > 150) Raise(logoAlpha);
  if (logoAlpha > 150) Raise(stripAlpha);
  if (stripAlpha > 150) Raise(menuAlpha);

  if (elapsed > kIdleTimeout) return IdleTimeout();
  elapsed = platform::TimeGetTime() - startTime;
  return kStay;
}

void TitleScene::Render() {
  if (!BeginFrame()) return;
  ImageSet& set = *images;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  DrawWholeScreen(set, 0, WhiteColour(backgroundAlpha));
  DrawInto(set, 2, Rect{0, 0, 512, 192}, 64, 32, 576, 224, WhiteColour(logoAlpha));
  DrawInto(set, 3, Rect{0, 0, 512, 32}, 64, 448, 576, 480, WhiteColour(stripAlpha));

  ImageSet::SetFilter(FILTER_LINEAR);
  for (int i = 0; i < kItemCount; ++i) {
    const float offset = itemOffsetX[i];
    // The highlight bar is stored upright and laid on its side behind the label.
    Quad bar = Quad::FromCoords(0, 0, 25, 256);
    bar.RotateAbout(5, 0, 0, 0, 0, -90);
    bar.Translate(220, static_cast<float>(240 + 23 * i), 0);
    bar.Translate(offset, 0, 0);
    set.DrawQuad(1, bar, Rect{0, 0, 25, 256}, WhiteColour(itemAlpha[i]));

    Quad label = Quad::FromCoords(245, static_cast<float>(225 + 23 * i), 476,
                                  static_cast<float>(250 + 23 * i));
    label.Translate(offset, 0, 0);
    set.DrawQuad(1, label, Rect{25, 25 * i, 256, 25 * i + 25},
                 GreyColour(menuAlpha, i == cursor ? 255 : 128));
  }
  ImageSet::SetFilter(FILTER_POINT);
  EndFrame();
}

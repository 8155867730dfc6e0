#include "engine/Scene.h"

#include "engine/graphics/DGraphics.h"
#include "engine/graphics/Transitions.h"

int g_transitionCounter = -1;

namespace {

constexpr int OutKind(SceneCode code) { return (code >> 8) & 0xF; }
constexpr int InKind(SceneCode code) { return (code >> 12) & 0xF; }

constexpr SceneCode WithOutKind(SceneCode code, int kind) {
  return static_cast<SceneCode>((code & 0xF0FF) | (kind << 8));
}

// What each kind starts: the counter and the effect. A cut (no effect, counter
// 0) presents one plain frame. Kinds no scene returns are played as cuts, so a
// stray code still moves on instead of stalling the loop for ever.
struct TransitionStart {
  int counter;
  OverlayCallback effect;
};
constexpr TransitionStart kCut{0, nullptr};
constexpr TransitionStart kNothing{-1, nullptr};

constexpr TransitionStart kOutKinds[16] = {
    kNothing,                    // 0: no out transition, the in kind decides
    {40, TransitionWhiteOut},    // 1
    {10, TransitionFadeOut},     // 2
    {40, TransitionTilesOut},    // 3
    {10, TransitionFadeOut},     // 4
    {10, TransitionFadeOut},     // 5
    {10, TransitionFadeOut},     // 6
    {10, TransitionFadeOut},     // 7
    kCut, kCut, kCut, kCut, kCut, kCut, kCut,  // 8..14
    kCut,                        // 15
};

constexpr TransitionStart kInKinds[16] = {
    kNothing,                   // 0
    {40, TransitionWhiteIn},    // 1
    {10, TransitionFadeIn},     // 2
    {40, TransitionTilesIn},    // 3
    kCut,                       // 4
    kCut,                       // 5
    {10, TransitionFadeIn},     // 6
    kCut, kCut, kCut, kCut, kCut, kCut, kCut, kCut,  // 7..14
    kCut,                       // 15
};

}  // namespace

SceneCode Scene::RunTransition(SceneCode code) {
  if (g_transitionCounter < 0) {
    int out = OutKind(code);
    if (g_transitionKinds == 0 && out != TRANSITION_NONE) {
      out = TRANSITION_FADE;
      code = WithOutKind(code, out);
    }
    const TransitionStart* start = &kOutKinds[out];
    if (out == TRANSITION_NONE) {
      // The in kind is replaced for the effect only: written back into the
      // code, the changed code would make the loop switch scenes a second time.
      int in = InKind(code);
      if (g_transitionKinds == 0 && in != TRANSITION_NONE) in = TRANSITION_FADE;
      start = &kInKinds[in];
    }
    if (start->counter >= 0) {
      g_transitionCounter = start->counter;
      if (start->effect) {
        SetOverlayCallback(start->effect);
        Render();  // the first picture goes into the render texture, unpresented
      }
    }
    return code;
  }

  Render();
  PresentFrame();
  if (--g_transitionCounter >= 0) return code;
  SetOverlayCallback(nullptr);
  if (OutKind(code) != TRANSITION_NONE) return WithOutKind(code, TRANSITION_NONE);
  return static_cast<SceneCode>(code & 0x00FF);
}

SceneCode RunSceneFrame(Scene*& scene, SceneCode code, SceneFactory create) {
  if (!scene) return code;
  SceneCode previous = code;
  code = (code & 0xFF00) ? scene->RunTransition(code) : scene->Update();
  if (code != previous && OutKind(code) == TRANSITION_NONE && InKind(code) != TRANSITION_NONE) {
    delete scene;
    scene = nullptr;
    int id = code & 0xFF;
    if (id > SCENE_RESULT_LIST) id = SCENE_TITLE;
    scene = create ? create(id) : nullptr;
  }
  return code;
}

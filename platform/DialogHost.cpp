/*
 * Draws a dialog with Dear ImGui on an SDL renderer and turns mouse actions on it into the same
 * calls a test makes. Open makes the renderer and toolkit context, loads fonts and installs
 * ForwardEvent as the SDL event observer. Only one host exists at a time: a second Open while one
 * lives returns null. The destructor undoes this in reverse order. Each DrawFrame lays out every
 * control from its rectangle in dialog units and collects clicks and drags while the frame is
 * built. It presents the frame, then applies the clicks and drags, since they may change controls
 * or end the dialog.
 */
#include "platform/DialogHost.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/DialogRenderer.h"
#include "platform/Glyphs.h"
#include "platform/sdl/EventObserver.h"

namespace platform {
namespace {

constexpr float kFontPixels = 15.0f;
// The captions and key names are Latin; the pad texts carry arrows and one key
// name a full-width character, which come from the gothic face.
constexpr ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0};
// Each pair is an inclusive character range, and the list ends with 0, as the toolkit expects.
constexpr ImWchar kJapaneseRanges[] = {0x0020, 0x00FF, 0x2190, 0x2193, 0x3000, 0x30FF,
                                       0xFF00, 0xFFEF, 0};

const ImU32 kFace = IM_COL32(240, 240, 240, 255);
const ImU32 kText = IM_COL32(0, 0, 0, 255);
const ImU32 kGroupLine = IM_COL32(200, 200, 200, 255);
const ImU32 kEditBorder = IM_COL32(122, 122, 122, 255);
const ImU32 kDefaultBorder = IM_COL32(0, 120, 215, 255);

// These are shared with ForwardEvent, which as an observer callback carries no context. Open sets
// them and the destructor clears them.
DialogHost* g_openHost = nullptr;
DialogObject* g_hostDialog = nullptr;
uint32_t g_hostWindowId = 0;

// The mouse and the window's own events reach the toolkit; keys and typed text
// never do, so no key works a control while the program reads the keyboard.
void ForwardEvent(const SDL_Event& event) {
  if (!g_openHost) return;
  uint32_t windowId = 0;
  // Keyboard and text events fall to default and return.
  switch (event.type) {
    case SDL_MOUSEMOTION:
      windowId = event.motion.windowID;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      windowId = event.button.windowID;
      break;
    case SDL_MOUSEWHEEL:
      windowId = event.wheel.windowID;
      break;
    case SDL_WINDOWEVENT:
      windowId = event.window.windowID;
      break;
    default:
      return;
  }
  // Events for other windows, the game's own among them, are ignored.
  if (windowId != g_hostWindowId) return;
  ImGui_ImplSDL2_ProcessEvent(&event);
  // What the mouse does and what the window system shows or hides is drawn.
  g_hostDialog->Redraw();
}

// The template's face when it is installed, with the game's gothic face for
// the characters it lacks; the gothic face alone otherwise.
void LoadFonts(const char* faceName) {
  ImGuiIO& io = ImGui::GetIO();
  std::string gothicPath, facePath;
  int gothicIndex = 0, faceIndex = 0;
  bool gothic = FindFontFile(nullptr, &gothicPath, &gothicIndex);
  // A face that resolves to the gothic file counts as absent, so the same file is not loaded
  // twice.
  bool face = FindFontFile(faceName, &facePath, &faceIndex) && facePath != gothicPath;
  ImFontConfig config;
  if (face) {
    config.FontNo = faceIndex;
    io.Fonts->AddFontFromFileTTF(facePath.c_str(), kFontPixels, &config, kLatinRanges);
    if (gothic) {
      ImFontConfig merged;
      // Merge mode adds these glyphs to the font loaded just before, rather than making a second
      // font.
      merged.MergeMode = true;
      merged.FontNo = gothicIndex;
      io.Fonts->AddFontFromFileTTF(gothicPath.c_str(), kFontPixels, &merged, kJapaneseRanges);
    }
  } else if (gothic) {
    config.FontNo = gothicIndex;
    io.Fonts->AddFontFromFileTTF(gothicPath.c_str(), kFontPixels, &config, kJapaneseRanges);
  }
  // With neither face found, the toolkit's built-in font is used.
  if (io.Fonts->Fonts.empty()) io.Fonts->AddFontDefault();
}

void SetLook() {
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  // With no padding or border, control coordinates map straight onto window pixels.
  style.WindowPadding = ImVec2(0, 0);
  style.WindowBorderSize = 0;
  style.WindowRounding = 0;
  style.FrameBorderSize = 1;
  style.FrameRounding = 0;
  style.GrabRounding = 0;
  style.GrabMinSize = 10;
  style.Colors[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(kFace);
  style.Colors[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(kText);
  style.Colors[ImGuiCol_Button] = ImVec4(0.88f, 0.88f, 0.88f, 1.0f);
  style.Colors[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(kEditBorder);
}

struct Rect {
  ImVec2 min, max;
};

Rect PixelRect(const DialogControl& control) {
  float x = static_cast<float>(control.x * kDialogUnitPixels);
  // A control at (10, 20) sized 50 × 14 units covers pixels (20, 40) to (120, 68).
  float y = static_cast<float>(control.y * kDialogUnitPixels);
  return {ImVec2(x, y), ImVec2(x + static_cast<float>(control.width * kDialogUnitPixels),
                               y + static_cast<float>(control.height * kDialogUnitPixels))};
}

// Where a widget of the toolkit's own height sits, centred in the control.
void PlaceWidget(const Rect& rect) {
  float height = ImGui::GetFrameHeight();
  // A 28-pixel control with a 20-pixel frame height places the widget 4 pixels below its top.
  ImGui::SetCursorScreenPos(
      ImVec2(rect.min.x, rect.min.y + (rect.max.y - rect.min.y - height) / 2));
}

}  // namespace

std::unique_ptr<DialogHost> DialogHost::Open(DialogObject& dialog) {
  auto* window = static_cast<SDL_Window*>(NativeWindow(dialog.window));
  // Headless windows have no native window; a second host is refused while one is open.
  if (!window || g_openHost) return nullptr;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // If no accelerated renderer can be made, a software one is used.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return nullptr;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the toolkit's is written beside the program
  io.LogFilename = nullptr;
  SetLook();
  LoadFonts(dialog.dialogTemplate.fontFace);
  ImGui_ImplSDL2_InitForSDLRenderer(window);
  InitDialogRenderer(renderer);
  // Stops SDL's text input events while the dialog is up.
  SDL_StopTextInput();

  std::unique_ptr<DialogHost> host(new DialogHost(dialog, renderer));
  g_openHost = host.get();
  g_hostDialog = &dialog;
  g_hostWindowId = SDL_GetWindowID(window);
  // The observer is installed last, once the context exists, since ForwardEvent hands events to
  // the toolkit.
  SetSdlEventObserver(ForwardEvent);
  return host;
}

DialogHost::~DialogHost() {
  // The observer is removed first, so no event reaches a context being destroyed.
  SetSdlEventObserver(nullptr);
  g_openHost = nullptr;
  g_hostDialog = nullptr;
  ShutdownDialogRenderer();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  SDL_DestroyRenderer(renderer_);
}

void DialogHost::DrawFrame() {
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  // One borderless toolkit window covers the whole client area and holds every control.
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("##dialog", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const float fontSize = ImGui::GetFontSize();

  std::vector<int> clicks;
  std::vector<std::pair<int, int>> drags;
  const DialogTemplate& layout = dialog_.dialogTemplate;
  for (size_t i = 0; i < layout.controlCount; ++i) {
    const DialogControl& control = layout.controls[i];
    const ControlState& state = dialog_.controls[i];
    const char* caption = dialog_.controlCaptionsUtf8[i].c_str();
    Rect rect = PixelRect(control);
    // Each control is scoped by its index, so equal captions and the shared "##trackbar" label get
    // distinct toolkit ids.
    ImGui::PushID(static_cast<int>(i));
    switch (control.kind) {
      case ControlKind::GroupBox: {
        // The frame's top line runs through the middle of the caption's height.
        float top = rect.min.y + fontSize / 2;
        draw->AddRect(ImVec2(rect.min.x, top), rect.max, kGroupLine);
        ImVec2 size = ImGui::CalcTextSize(caption);
        ImVec2 at(rect.min.x + 8, rect.min.y);
        // The caption interrupts the frame's top line.
        draw->AddRectFilled(ImVec2(at.x - 2, at.y), ImVec2(at.x + size.x + 2, at.y + size.y),
                            kFace);
        draw->AddText(at, kText, caption);
        break;
      }
      case ControlKind::Static:
        draw->AddText(rect.min, kText, caption);
        break;
      case ControlKind::RadioButton:
        PlaceWidget(rect);
        // The toolkit's return marks a click; the checked state changes later, in
        // ClickDialogControl.
        if (ImGui::RadioButton(caption, state.checked)) clicks.push_back(control.id);
        break;
      case ControlKind::CheckBox: {
        PlaceWidget(rect);
        // A copy, so the toolkit's toggle does not touch the state; ClickDialogControl toggles it
        // after the frame.
        bool checked = state.checked;
        if (ImGui::Checkbox(caption, &checked)) clicks.push_back(control.id);
        break;
      }
      case ControlKind::Edit:
        draw->AddRectFilled(rect.min, rect.max, kFace);
        draw->AddRect(rect.min, rect.max, kEditBorder);
        // Clipped inside the border, so long text cannot spill over it.
        draw->PushClipRect(ImVec2(rect.min.x + 1, rect.min.y + 1),
                           ImVec2(rect.max.x - 1, rect.max.y - 1), true);
        draw->AddText(ImVec2(rect.min.x + 4, rect.min.y + (rect.max.y - rect.min.y - fontSize) / 2),
                      kText, state.textUtf8.c_str());
        draw->PopClipRect();
        break;
      case ControlKind::Trackbar: {
        PlaceWidget(rect);
        ImGui::SetNextItemWidth(rect.max.x - rect.min.x);
        int position = state.position;
        // The empty format hides the number; the result of a drag is only collected here.
        if (ImGui::SliderInt("##trackbar", &position, state.minimum, state.maximum, ""))
          drags.emplace_back(control.id, position);
        break;
      }
      case ControlKind::PushButton: {
        ImGui::SetCursorScreenPos(rect.min);
        if (ImGui::Button(caption, ImVec2(rect.max.x - rect.min.x, rect.max.y - rect.min.y)))
          clicks.push_back(control.id);
        if (control.style & CONTROL_DEFAULT) draw->AddRect(rect.min, rect.max, kDefaultBorder);
        break;
      }
    }
    ImGui::PopID();
  }
  ImGui::End();
  ImGui::Render();

  // The clear colour is the same as kFace.
  SDL_SetRenderDrawColor(renderer_, 240, 240, 240, 255);
  SDL_RenderClear(renderer_);
  RenderDialogDrawData(ImGui::GetDrawData());
  SDL_RenderPresent(renderer_);

  // After the frame: a command may change any control, or end the dialog.
  for (auto [id, position] : drags) DragTrackbar(&dialog_, id, position);
  for (int id : clicks) ClickDialogControl(&dialog_, id);
}

}  // namespace platform

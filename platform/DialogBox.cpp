/*
 * Keeps every dialog in one list of owned objects and checks each handle against it, so a
 * destroyed handle makes calls do nothing or return a neutral value. CreateDialogBox shows the
 * window, converts the captions from code page 932 once and sends WM_INITDIALOG. RunDialogBox then
 * loops until EndDialog sets ended: it handles window messages and the dialog timer, and it draws
 * when a DialogHost could be opened. DestroyDialogBox destroys the window and frees the object.
 * The check, text and position setters ask for a redraw only when the value changes. The click and
 * drag calls act like the system's controls.
 */
#include <algorithm>
#include <memory>

#include "platform/Clock.h"
#include "platform/Dialog.h"
#include "platform/DialogHost.h"
#include "platform/DialogState.h"
#include "platform/Platform.h"
#include "platform/TextEncoding.h"

namespace platform {
namespace {

constexpr const char* kDialogClass = "VelmoraDialog";
// The dialog is drawn at about sixty frames a second; its timer may ask for
// a shorter step.
constexpr uint32_t kFramePeriod = 16;

// unique_ptr keeps each dialog's address, and so its handle, fixed when the vector grows.
std::vector<std::unique_ptr<DialogObject>> g_dialogs;

// Handles are checked against the live dialogs, so a stale one is refused.
DialogObject* Live(DialogHandle dialog) {
  // A linear search, so each call costs in proportion to the number of dialogs open.
  for (auto& live : g_dialogs)
    if (live.get() == dialog) return live.get();
  return nullptr;
}

ControlState* Control(DialogHandle dialog, int id) {
  DialogObject* live = Live(dialog);
  if (!live) return nullptr;
  int index = live->IndexOf(id);
  return index < 0 ? nullptr : &live->controls[index];
}

intptr_t DialogWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) {
  // WM_CLOSE is not passed on: it becomes a press of the close button, and the dialog procedure's
  // handling of SC_CLOSE decides what follows.
  if (message == WM_CLOSE) {
    for (auto& live : g_dialogs)
      if (live->window == window) PressDialogCloseButton(live.get());
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// An auto radio button clears the other radio buttons of its group: the
// controls from the group's first one up to the next group.
void CheckRadioInGroup(DialogObject& dialog, int index) {
  const DialogControl* controls = dialog.dialogTemplate.controls;
  int count = static_cast<int>(dialog.dialogTemplate.controlCount);
  int first = index;
  while (first > 0 && !(controls[first].style & CONTROL_GROUP)) --first;
  int end = index + 1;
  while (end < count && !(controls[end].style & CONTROL_GROUP)) ++end;
  for (int i = first; i < end; ++i)
    if (controls[i].kind == ControlKind::RadioButton) dialog.controls[i].checked = (i == index);
}

}  // namespace

int DialogObject::IndexOf(int id) const {
  // Id 0 never matches; for duplicate ids the first control wins.
  if (id == 0) return -1;
  for (size_t i = 0; i < dialogTemplate.controlCount; ++i)
    if (dialogTemplate.controls[i].id == id) return static_cast<int>(i);
  return -1;
}

DialogHandle CreateDialogBox(const DialogTemplate& dialogTemplate, DialogProc procedure,
                             intptr_t param) {
  if (!procedure || !RegisterWindowClass(kDialogClass, DialogWindowProc)) return nullptr;
  // Units become pixels at kDialogUnitPixels each: 200 × 100 units give a 400 × 200 window.
  WindowHandle window = CreateMainWindow(kDialogClass, dialogTemplate.caption,
                                         dialogTemplate.width * kDialogUnitPixels,
                                         dialogTemplate.height * kDialogUnitPixels);
  if (!window) return nullptr;

  auto dialog = std::make_unique<DialogObject>();
  dialog->dialogTemplate = dialogTemplate;
  dialog->procedure = procedure;
  dialog->window = window;
  // Converted once here, so drawing needs no conversion on each frame; a null caption becomes
  // empty.
  dialog->captionUtf8 = Cp932ToUtf8(dialogTemplate.caption ? dialogTemplate.caption : "");
  dialog->controls.resize(dialogTemplate.controlCount);
  for (size_t i = 0; i < dialogTemplate.controlCount; ++i) {
    const char* caption = dialogTemplate.controls[i].caption;
    dialog->controlCaptionsUtf8.push_back(Cp932ToUtf8(caption ? caption : ""));
  }
  DialogObject* made = dialog.get();
  // Listed before WM_INITDIALOG, so that the procedure's calls with this handle pass Live.
  g_dialogs.push_back(std::move(dialog));

  // Shown before the procedure sets it up, so that devices it binds to the
  // window can be taken at once.
  ShowWindow(window);
  made->procedure(made, WM_INITDIALOG, 0, param);
  return made;
}

intptr_t RunDialogBox(DialogHandle dialog) {
  DialogObject* live = Live(dialog);
  if (!live) return -1;
  // Null when headless or when another host is open; the loop still runs messages and the timer,
  // but it draws nothing.
  std::unique_ptr<DialogHost> host = DialogHost::Open(*live);
  while (!live->ended) {
    Message message;
    while (!live->ended && PeekMessage(&message)) {
      // The quit message is posted again, so the program's own loop still sees it after the dialog
      // ends.
      if (!GetMessage(&message)) {
        // A quit request ends the dialog and stays for the program's own loop.
        PostQuitMessage(static_cast<int>(message.wParam));
        live->ended = true;
        break;
      }
      DispatchMessage(&message);
    }
    if (live->ended) break;

    uint32_t now = TimeGetTime();
    // The signed difference survives the 32-bit wrap: with nextTimer 0xFFFFFFF0 and now 0x00000005
    // it is 21, so the timer fires.
    if (live->timerPeriod != 0 && static_cast<int32_t>(now - live->nextTimer) >= 0) {
      // Counted from now, not from the missed tick, so a late loop sends one WM_TIMER rather than
      // a burst.
      live->nextTimer = now + live->timerPeriod;
      SendDialogMessage(live, WM_TIMER, 1, 0);
      if (live->ended) break;
    }
    // Draws only while redrawFrames is above zero, one frame per pass.
    if (host && live->redrawFrames > 0) {
      --live->redrawFrames;
      host->DrawFrame();
    }

    uint32_t wait = kFramePeriod;
    if (live->timerPeriod != 0) {
      int32_t untilTimer = static_cast<int32_t>(live->nextTimer - TimeGetTime());
      // Sleeps until the timer is due, at most one frame: a timer due in 5 ms gives a 5 ms sleep,
      // and an overdue one gives 0.
      wait = static_cast<uint32_t>(std::clamp<int32_t>(untilTimer, 0, kFramePeriod));
    }
    Sleep(wait);
  }
  return live->result;
}

void DestroyDialogBox(DialogHandle dialog) {
  DialogObject* live = Live(dialog);
  if (!live) return;
  DestroyWindow(live->window);
  // find_if cannot return end here, because Live has just found this dialog.
  g_dialogs.erase(std::find_if(g_dialogs.begin(), g_dialogs.end(),
                               [live](const auto& d) { return d.get() == live; }));
}

intptr_t DialogBox(const DialogTemplate& dialogTemplate, DialogProc procedure, intptr_t param) {
  // Only the SDL backend has a display, so nothing is made otherwise.
  if (CurrentBackend() != Backend::Sdl) return -1;
  DialogHandle dialog = CreateDialogBox(dialogTemplate, procedure, param);
  if (!dialog) return -1;
  intptr_t result = RunDialogBox(dialog);
  DestroyDialogBox(dialog);
  return result;
}

WindowHandle DialogWindow(DialogHandle dialog) {
  DialogObject* live = Live(dialog);
  return live ? live->window : nullptr;
}

intptr_t SendDialogMessage(DialogHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam) {
  DialogObject* live = Live(dialog);
  return live ? live->procedure(live, message, wParam, lParam) : 0;
}

void EndDialog(DialogHandle dialog, intptr_t result) {
  DialogObject* live = Live(dialog);
  // The first EndDialog wins; later results are ignored.
  if (!live || live->ended) return;
  live->ended = true;
  live->result = result;
}

bool DialogEnded(DialogHandle dialog) {
  DialogObject* live = Live(dialog);
  // A handle that is no longer live counts as ended.
  return !live || live->ended;
}

void SetDialogTimer(DialogHandle dialog, uint32_t periodMilliseconds) {
  DialogObject* live = Live(dialog);
  if (!live) return;
  live->timerPeriod = periodMilliseconds;
  // The first tick comes one period from now; with a period of 0, RunDialogBox never fires it.
  live->nextTimer = TimeGetTime() + periodMilliseconds;
}

void CheckDialogButton(DialogHandle dialog, int id, bool checked) {
  ControlState* control = Control(dialog, id);
  if (!control || control->checked == checked) return;
  control->checked = checked;
  dialog->Redraw();
}

bool IsDialogButtonChecked(DialogHandle dialog, int id) {
  ControlState* control = Control(dialog, id);
  return control && control->checked;
}

void SetDialogItemText(DialogHandle dialog, int id, std::string_view text) {
  ControlState* control = Control(dialog, id);
  if (!control || control->text == text) return;
  control->text = std::string(text);
  control->textUtf8 = Cp932ToUtf8(text);
  dialog->Redraw();
}

std::string DialogItemText(DialogHandle dialog, int id) {
  ControlState* control = Control(dialog, id);
  return control ? control->text : std::string();
}

void SetTrackbarRange(DialogHandle dialog, int id, int minimum, int maximum) {
  ControlState* control = Control(dialog, id);
  // An inverted range is refused; the position is pulled into the new range.
  if (!control || minimum > maximum) return;
  control->minimum = minimum;
  control->maximum = maximum;
  control->position = std::clamp(control->position, minimum, maximum);
  dialog->Redraw();
}

void SetTrackbarPosition(DialogHandle dialog, int id, int position) {
  ControlState* control = Control(dialog, id);
  if (!control) return;
  // With a range of 0..100, 150 is kept as 100.
  const int kept = std::clamp(position, control->minimum, control->maximum);
  if (control->position == kept) return;
  control->position = kept;
  dialog->Redraw();
}

int TrackbarPosition(DialogHandle dialog, int id) {
  ControlState* control = Control(dialog, id);
  return control ? control->position : 0;
}

void ClickDialogControl(DialogHandle dialog, int id) {
  DialogObject* live = Live(dialog);
  if (!live) return;
  int index = live->IndexOf(id);
  if (index < 0) return;
  switch (live->dialogTemplate.controls[index].kind) {
    case ControlKind::RadioButton:
      CheckRadioInGroup(*live, index);
      live->Redraw();
      break;
    case ControlKind::CheckBox:
      live->controls[index].checked = !live->controls[index].checked;
      live->Redraw();
      break;
    case ControlKind::PushButton:
      break;
    default:
      // Group boxes, statics, edits and trackbars send no WM_COMMAND.
      return;  // nothing else answers a click with a command
  }
  // The id is cut to 16 bits, matching how wParam carries it.
  SendDialogMessage(live, WM_COMMAND, static_cast<uint16_t>(id), 0);
}

void DragTrackbar(DialogHandle dialog, int id, int position) {
  DialogObject* live = Live(dialog);
  if (!live) return;
  int index = live->IndexOf(id);
  // Only trackbars move, and as with SetTrackbarPosition no WM_COMMAND follows.
  if (index >= 0 && live->dialogTemplate.controls[index].kind == ControlKind::Trackbar)
    SetTrackbarPosition(dialog, id, position);
}

void PressDialogCloseButton(DialogHandle dialog) {
  SendDialogMessage(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

}  // namespace platform

#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Window.h"

// Modal dialogs made from a template of controls, with a dialog procedure that
// receives WM_INITDIALOG, WM_COMMAND, WM_SYSCOMMAND and WM_TIMER. With a
// display the dialog is drawn in its own window and worked with the mouse
// only: no key reaches its controls, so a program may read the keyboard while
// it runs. Headless the dialog and its controls exist all the same, and a
// test works them with the calls at the end.
//
// Control texts are code page 932; they are converted where they are drawn.
namespace platform {

struct DialogObject;
using DialogHandle = DialogObject*;

enum class ControlKind : uint8_t {
  GroupBox,     // a frame with its caption; never addressed
  Static,       // a caption
  RadioButton,  // auto radio button: a click checks it and clears its group
  CheckBox,     // auto check box: a click toggles it
  Edit,         // read-only, bordered, one line
  Trackbar,     // horizontal, without ticks; the mouse moves it
  PushButton,
};

enum : uint32_t {
  CONTROL_GROUP = 0x1,    // first control of a group, which runs to the next one
  CONTROL_DEFAULT = 0x2,  // the default push button (drawn so)
};

// Place and size in dialog units; a unit is kDialogUnitPixels pixels each way.
struct DialogControl {
  ControlKind kind;
  int id;  // 0: not addressed
  const char* caption;
  int x, y, width, height;
  uint32_t style = 0;
};

constexpr int kDialogUnitPixels = 2;

// The controls must outlive every dialog made from the template.
struct DialogTemplate {
  const char* caption;
  const char* fontFace;  // asked for first; the game's gothic face fills in
  int width, height;     // of the client area, in dialog units
  const DialogControl* controls;
  size_t controlCount;
};

enum : uint32_t {
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,  // wParam's low 16 bits: the control id
  WM_SYSCOMMAND = 0x0112,
  WM_TIMER = 0x0113,
};
enum : uintptr_t { SC_CLOSE = 0xF060 };

using DialogProc = intptr_t (*)(DialogHandle dialog, uint32_t message, uintptr_t wParam,
                                intptr_t lParam);

// Makes the dialog's window and controls (unchecked, empty, trackbars at 0 in
// 0..100), shows it and sends WM_INITDIALOG with `param`. Null when the window
// cannot be made.
DialogHandle CreateDialogBox(const DialogTemplate& dialogTemplate, DialogProc procedure,
                             intptr_t param);
// The dialog's own loop until EndDialog: window messages, the timer and, with
// a display, drawing and the mouse. The window's close button is the close
// box: WM_SYSCOMMAND with SC_CLOSE. Returns what EndDialog was given.
intptr_t RunDialogBox(DialogHandle dialog);
void DestroyDialogBox(DialogHandle dialog);
// The three in a row; -1, with nothing made, when there is no display to show
// it on.
intptr_t DialogBox(const DialogTemplate& dialogTemplate, DialogProc procedure, intptr_t param);

WindowHandle DialogWindow(DialogHandle dialog);
intptr_t SendDialogMessage(DialogHandle dialog, uint32_t message, uintptr_t wParam,
                           intptr_t lParam);
// The loop ends after the message being handled.
void EndDialog(DialogHandle dialog, intptr_t result);
bool DialogEnded(DialogHandle dialog);
// WM_TIMER every `period` milliseconds from the dialog's loop; 0 stops it.
void SetDialogTimer(DialogHandle dialog, uint32_t periodMilliseconds);

void CheckDialogButton(DialogHandle dialog, int id, bool checked);
bool IsDialogButtonChecked(DialogHandle dialog, int id);
void SetDialogItemText(DialogHandle dialog, int id, std::string_view text);
std::string DialogItemText(DialogHandle dialog, int id);
void SetTrackbarRange(DialogHandle dialog, int id, int minimum, int maximum);
// Kept within the range.
void SetTrackbarPosition(DialogHandle dialog, int id, int position);
int TrackbarPosition(DialogHandle dialog, int id);

// What the mouse does, for the drawn dialog and for tests: a click on a radio
// button, check box or push button changes it as the system would and sends
// WM_COMMAND; a drag moves a trackbar (no WM_COMMAND); the close button sends
// WM_SYSCOMMAND with SC_CLOSE.
void ClickDialogControl(DialogHandle dialog, int id);
void DragTrackbar(DialogHandle dialog, int id, int position);
void PressDialogCloseButton(DialogHandle dialog);

}  // namespace platform

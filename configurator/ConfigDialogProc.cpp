/*
 * Runs the settings program. WinMain stores the instance and runs the modal dialog. On
 * WM_INITDIALOG its procedure first sets up the input layer, then builds the shared ConfigDialog
 * and passes it every later command, close request and timer tick. When the dialog returns,
 * WinMain deletes that object and clears the pointer.
 */
#include "configurator/ConfigDialogProc.h"

#include "configurator/ConfigDialog.h"
#include "configurator/ConfigInput.h"
#include "platform/Files.h"

namespace {

void* g_instance = nullptr;

}  // namespace

intptr_t ConfigDialogProc(platform::DialogHandle dialog, uint32_t message, uintptr_t wParam,
                          intptr_t lParam) {
  switch (message) {
    case platform::WM_INITDIALOG:
      // A step that fails has shown its own box; the dialog opens all the same.
      DirectInputInit(platform::DialogWindow(dialog), g_instance);
      JoystickInit(ConfigEnumJoystickCallback);
      KeyboardInit(kConfigKeyboardLevel);
      g_configDialog = new ConfigDialog(dialog, g_instance);
      g_configDialog->Init();
      break;
    case platform::WM_COMMAND:
      // Messages that arrive before WM_INITDIALOG find no object and are skipped.
      if (g_configDialog) {
        g_configDialog->OnCommand(wParam, lParam);
        g_configDialog->UpdateSelectedSlot();
      }
      break;
    case platform::WM_SYSCOMMAND:
      if (g_configDialog && (wParam & 0xFFF0) == platform::SC_CLOSE) g_configDialog->Close();
      break;
    case platform::WM_TIMER:
      if (g_configDialog) g_configDialog->CaptureRound();
      break;
    default:
      break;
  }
  return 0;
}

int WinMain(void* instance) {
  // "config.ini" is the file beside the program.
  platform::SetGameFolder(platform::ProgramFolder());
  g_instance = instance;
  platform::DialogBox(kConfigDialogTemplate, ConfigDialogProc, 0);
  // Deleting a null pointer does nothing, so this step holds even if the dialog never opened.
  delete g_configDialog;
  g_configDialog = nullptr;
  return 0;
}

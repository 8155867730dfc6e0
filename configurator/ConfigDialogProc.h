#pragma once
#include <cstdint>

#include "platform/Dialog.h"

// The procedure of the settings dialog: sets up the input layer and the
// dialog state, runs the commands of its buttons, a capture round on each
// timer tick, and closes without saving on the close button.
intptr_t ConfigDialogProc(platform::DialogHandle dialog, uint32_t message, uintptr_t wParam,
                          intptr_t lParam);

// The settings program: runs the dialog in the program's folder, where
// "config.ini" is, until OK, Cancel or the close button. 0 on every path.
int WinMain(void* instance);

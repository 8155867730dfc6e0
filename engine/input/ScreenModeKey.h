#pragma once

// Alt+Enter switches between window and full screen once per press: in the
// frame in which Enter and an Alt key are held together after a poll in which
// they were not. Every scene's input step (but the loading scene's) and the
// battle's pause check call it after PollKeyboard.
bool IsScreenModeKeyPressed();
void CheckScreenModeKey();

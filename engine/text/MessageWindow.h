#pragma once
#include <cstdint>

#include "engine/graphics/DGraphics.h"
#include "engine/data/ImageSet.h"

// The text box of story dialogue, winners' quotes and the endings: a 571 by
// 78 frame picture that opens from its middle line, and up to five lines of
// text that fade in, drawn in their rendered colours with a one-pixel black
// outline. Callers place it (Init), give it text (SetText) and call Draw once
// per frame, between BeginFrame and EndFrame, while it is to be seen.
class MessageWindow {
 public:
  static constexpr int kFrameWidth = 571;
  static constexpr int kFrameHeight = 78;
  static constexpr int kMaxLines = 5;

  MessageWindow();
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  // Places the window and closes its frame; the text and its fade stay.
  void Init(float x, float y, bool showFrame);
  // Renders a new text (code page 932, escapes allowed) in the colour
  // (r, g, b). With keepShownLines the lines of the previous text stay steady
  // while the rest fades in; the new text repeats them at its start.
  void SetText(const char* text, uint8_t r, uint8_t g, uint8_t b, uint8_t fontHeight,
               int8_t maxLines, bool keepShownLines);
  // Draws the frame and the text for this frame and advances the fades.
  void Draw();
  void SetMetrics(uint8_t fontHeight, float charSpacing, float lineSpacing);

  Texture* textTexture = nullptr;  // 1024 by 512, 32-bit; text in the top 1024 by 256
  float x = 0;
  float y = 0;
  uint8_t textAlpha = 5;  // alpha of the lines that are fading in
  float frameFade = 0;    // opening of the frame, 0 to 1 (a hair above once open)
  int8_t lineCount = 0;   // the line budget of the last SetText
  int8_t shownLines = 0;  // leading lines drawn at full alpha
  float charSpacing = 0;
  float lineSpacing = 6;
  uint8_t fontHeight = 0;
  bool showFrame = false;
  ImageSet frameImages;
};

// The one message window, made and deleted by the system data.
extern MessageWindow* g_messageWindow;

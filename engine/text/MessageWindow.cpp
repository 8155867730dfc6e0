#include "engine/text/MessageWindow.h"

#include "engine/text/TextRenderer.h"

MessageWindow* g_messageWindow = nullptr;

namespace {

constexpr int kTextureWidth = 1024;
constexpr int kTextureHeight = 512;
constexpr int kRenderHeight = 256;   // the part of the texture the text is drawn into
constexpr int kShownHeight = 128;    // the part of it that is ever shown
constexpr int kWrapWidth = 560;
constexpr float kFrameMiddle = 39;   // the frame opens from this line
constexpr float kFadeStep = 0.05f;
constexpr Colour kOpaqueBlack = 0xFF000000;
constexpr Colour kOpaqueWhite = 0xFFFFFFFF;

// Where the text's copies go, relative to the window's corner: four black
// ones around the white one make the outline.
struct TextCopy {
  float dx;
  float dy;
  bool white;
};
constexpr TextCopy kTextCopies[] = {
    {8, 9, false}, {7, 8, false}, {8, 7, false}, {9, 8, false}, {8, 8, true},
};

}  // namespace

MessageWindow::MessageWindow() {
  frameImages.Create(1);
  frameImages.Load("data\\system\\window.dat", "data");
  CreateTextureOfDepth(kTextureWidth, kTextureHeight, &textTexture, 32);
}

MessageWindow::~MessageWindow() { ReleaseTexture(textTexture); }

void MessageWindow::Init(float x_, float y_, bool showFrame_) {
  x = x_;
  y = y_;
  frameFade = 0;
  shownLines = 0;
  lineCount = 0;
  showFrame = showFrame_;
}

void MessageWindow::SetMetrics(uint8_t fontHeight_, float charSpacing_, float lineSpacing_) {
  fontHeight = fontHeight_;
  charSpacing = charSpacing_;
  lineSpacing = lineSpacing_;
}

void MessageWindow::SetText(const char* text, uint8_t r, uint8_t g, uint8_t b,
                            uint8_t fontHeight_, int8_t maxLines, bool keepShownLines) {
  shownLines = keepShownLines ? lineCount : 0;
  LockedRect locked;
  // A texture that could not be made is never drawn into; the old text stays.
  if (textTexture != nullptr && LockTexture(textTexture, &locked)) {
    if (maxLines > kMaxLines) maxLines = kMaxLines;
    fontHeight = fontHeight_;
    charSpacing = 0;
    lineSpacing = 6;
    {
      TextRenderer renderer(nullptr);  // for the screen, not a window
      renderer.SetFont("ＭＳ ゴシック", fontHeight, r, g, b);
      renderer.RenderText(text, locked.bits, kTextureWidth, kRenderHeight, kWrapWidth,
                          static_cast<int>(charSpacing), static_cast<int>(lineSpacing), 4,
                          maxLines);
    }
    UnlockTexture(textTexture);
    lineCount = maxLines;
  }
  textAlpha = 5;
}

void MessageWindow::Draw() {
  Quad frame = Quad::FromCoords(0, 0, kFrameWidth, kFrameHeight);
  frame.ScaleAbout(0, kFrameMiddle, 0, 1, frameFade, 1);
  frame.Translate(x, y, 0);
  if (showFrame) {
    frameImages.DrawQuad(0, frame, Rect{0, 0, kFrameWidth, kFrameHeight}, kOpaqueWhite);
  } else {
    frameFade = 1;
  }
  // No text while the frame opens: it takes 20 calls, the text shows in the 21st.
  if (frameFade < 1) {
    frameFade += kFadeStep;
    return;
  }

  const int lineHeight = fontHeight + 6;
  auto drawText = [&](const Rect& area, Colour black, Colour white) {
    Quad quad = Quad::FromRect(area);
    quad.ScaleAbout(0, kFrameMiddle, 0, 1, frameFade, 1);
    for (const TextCopy& copy : kTextCopies) {
      Quad moved = quad;
      moved.Translate(x + copy.dx, y + copy.dy, 0);
      DrawQuad(moved, area, copy.white ? white : black, textTexture);
    }
  };

  // Lines kept from the previous text, steady at full alpha.
  drawText(Rect{0, 0, kFrameWidth, lineHeight * shownLines}, kOpaqueBlack, kOpaqueWhite);
  if (textAlpha < 255) textAlpha = static_cast<uint8_t>(textAlpha + 10);
  // The rest, fading in.
  const Colour alpha = static_cast<Colour>(textAlpha) << 24;
  drawText(Rect{0, lineHeight * shownLines, kFrameWidth, kShownHeight}, alpha,
           alpha | 0x00FFFFFF);
}

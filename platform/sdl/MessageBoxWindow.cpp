/*
 * Lays out a text message with an OK button, draws it into an SDL window of its own and runs a
 * polled event loop until the box is dismissed or termination is requested. LayOutMessageBox wraps
 * the text by the fixed-pitch widths from CharacterAt and places the button. Present redraws the
 * whole box into a Canvas, an ARGB pixel buffer, and blits it to the window surface at first and
 * on each show or expose. Events meant for other windows go to the window module through
 * DeliverSdlEvent, so the game's messages wait in its queue while the box is up.
 */
#include "platform/sdl/MessageBoxWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/Glyphs.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/sdl/DisplayWatch.h"
#include "platform/sdl/EventObserver.h"

namespace platform {
namespace {

constexpr int kMargin = 20;
constexpr int kLineHeight = 20;
constexpr int kMinimumWidth = 240;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 26;
// With 16-pixel glyphs a single-byte character advances 8 pixels and a double-byte one 16, so
// kMessageBoxTextWidth of 560 holds 70 single-byte characters a line.
constexpr int kHalfAdvance = kMessageBoxGlyphHeight / 2;  // the gothic face is fixed-pitch

// Colours are in the ARGB8888 order the canvas hands to SDL, with the alpha byte at the top.
constexpr uint32_t kFace = 0xFFF0F0F0;
constexpr uint32_t kText = 0xFF000000;
constexpr uint32_t kButtonFace = 0xFFE1E1E1;
constexpr uint32_t kButtonBorder = 0xFF0078D7;

bool IsLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The length in bytes of the character at `at` and its width on the screen.
void CharacterAt(std::string_view text, size_t at, size_t* length, int* advance) {
  // A lead byte that is the last byte of the text has no trail byte, so it counts as a single
  // 8-pixel character instead of being read past the end.
  const bool pair = IsLeadByte(static_cast<uint8_t>(text[at])) && at + 1 < text.size();
  *length = pair ? 2 : 1;
  *advance = pair ? 2 * kHalfAdvance : kHalfAdvance;
}

int TextWidth(std::string_view line) {
  int width = 0;
  for (size_t at = 0; at < line.size();) {
    size_t length;
    int advance;
    CharacterAt(line, at, &length, &advance);
    width += advance;
    at += length;
  }
  return width;
}

class Canvas {
 public:
  // Every pixel starts at the face colour, so only the text and the button are drawn over it.
  Canvas(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height, kFace) {}

  // Clipped to the canvas: a rectangle partly off it draws only the overlap, and one wholly off
  // it, or with a zero or negative size, draws nothing.
  void Fill(int x, int y, int width, int height, uint32_t colour) {
    for (int row = std::max(y, 0); row < std::min(y + height, height_); ++row)
      for (int column = std::max(x, 0); column < std::min(x + width, width_); ++column)
        pixels_[size_t(row) * width_ + column] = colour;
  }

  // A one-pixel outline inside the rectangle: for an 80 by 26 button at x, y, the rows y and y+25
  // and the columns x and x+79.
  void Frame(int x, int y, int width, int height, uint32_t colour) {
    Fill(x, y, width, 1, colour);
    Fill(x, y + height - 1, width, 1, colour);
    Fill(x, y, 1, height, colour);
    Fill(x + width - 1, y, 1, height, colour);
  }

  // Black text over whatever is there, its grey levels as coverage.
  void Text(GlyphFont* font, std::string_view line, int x, int baseline) {
    for (size_t at = 0; at < line.size();) {
      size_t length;
      int advance;
      CharacterAt(line, at, &length, &advance);
      uint32_t code = static_cast<uint8_t>(line[at]);
      // A double-byte character is looked up with its lead byte in bits 8 to 15 and its trail byte
      // in bits 0 to 7.
      if (length == 2) code = code << 8 | static_cast<uint8_t>(line[at + 1]);
      GlyphBitmap glyph;
      // Without a font or a glyph the pen still advances, leaving a blank of the character's
      // width.
      if (font && LoadGlyphBitmap(font, code, &glyph)) Blend(glyph, x + glyph.originX, baseline - glyph.originY);
      x += advance;
      at += length;
    }
  }

  // The surface borrows pixels_ without owning it, so the Canvas must outlive it; Present frees
  // the surface before the canvas goes out of scope.
  SDL_Surface* Surface() {
    return SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, width_ * 4,
                                              SDL_PIXELFORMAT_ARGB8888);
  }

 private:
  void Blend(const GlyphBitmap& glyph, int left, int top) {
    for (int row = 0; row < glyph.height; ++row) {
      for (int column = 0; column < glyph.width; ++column) {
        int x = left + column, y = top + row;
        if (x < 0 || y < 0 || x >= width_ || y >= height_) continue;
        const int cover = glyph.bits[size_t(row) * glyph.pitch + column];
        uint32_t& pixel = pixels_[size_t(y) * width_ + x];
        // The result is always opaque; only the three colour bytes (shifts 0, 8 and 16) are mixed.
        uint32_t mixed = 0xFF000000;
        for (int shift = 0; shift < 24; shift += 8) {
          const int under = (pixel >> shift) & 0xFF, over = (kText >> shift) & 0xFF;
          // Coverage is on a scale of 16: a byte of 240 under black text at cover 8 gives (240*8 +
          // 0*8)/16 = 120.
          mixed |= static_cast<uint32_t>((under * (16 - cover) + over * cover) / 16) << shift;
        }
        pixel = mixed;
      }
    }
  }

  int width_, height_;
  std::vector<uint32_t> pixels_;
};

void Present(SDL_Window* window, const MessageBoxLayout& layout, GlyphFont* font) {
  Canvas canvas(layout.width, layout.height);
  // Without a font, baselines are placed as if the ascent were the full glyph height.
  const int ascent = font ? GlyphFontAscent(font) : kMessageBoxGlyphHeight;
  int y = kMargin;
  for (const std::string& line : layout.lines) {
    canvas.Text(font, line, kMargin, y + ascent);
    y += kLineHeight;
  }
  canvas.Fill(layout.buttonX, layout.buttonY, layout.buttonWidth, layout.buttonHeight, kButtonFace);
  canvas.Frame(layout.buttonX, layout.buttonY, layout.buttonWidth, layout.buttonHeight, kButtonBorder);
  // Centred by measured width: "OK" is 16 pixels, so it starts (80-16)/2 = 32 pixels into the
  // button, and the glyph box sits (26-16)/2 = 5 pixels below its top.
  canvas.Text(font, "OK", layout.buttonX + (layout.buttonWidth - TextWidth("OK")) / 2,
              layout.buttonY + (layout.buttonHeight - kMessageBoxGlyphHeight) / 2 + ascent);
  SDL_Surface* picture = canvas.Surface();
  SDL_Surface* target = SDL_GetWindowSurface(window);
  // If either surface is missing, this redraw shows nothing; the next expose or show draws again.
  if (picture && target) {
    SDL_BlitSurface(picture, nullptr, target, nullptr);
    SDL_UpdateWindowSurface(window);
  }
  SDL_FreeSurface(picture);
}

uint32_t EventWindow(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    // An event of any other type, including the X11 destruction notice, is treated as not the
    // box's.
    default: return 0;
  }
}

bool ClosesTheBox(SDL_Scancode key) {
  return key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_SPACE ||
         key == SDL_SCANCODE_ESCAPE;
}

}  // namespace

// Example: "AB\r\nC" gives lines "AB" and "C", widest 16, width max(16+40, 240) = 240, buttonX
// (240-80)/2 = 80, buttonY 20+2*20+20 = 80, height 80+26+10+4 = 120.
MessageBoxLayout LayOutMessageBox(std::string_view text) {
  MessageBoxLayout layout;
  std::string line;
  int lineWidth = 0, widest = 0;
  auto endLine = [&] {
    widest = std::max(widest, lineWidth);
    layout.lines.push_back(line);
    line.clear();
    lineWidth = 0;
  };
  for (size_t at = 0; at < text.size();) {
    if (text[at] == '\r' || text[at] == '\n') {
      // A CR LF pair is one break; a CR or LF alone is one break too.
      const bool pair = text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n';
      endLine();
      at += pair ? 2 : 1;
      continue;
    }
    size_t length;
    int advance;
    CharacterAt(text, at, &length, &advance);
    // The break comes before a character that would pass the width, so a double-byte character
    // moves whole to the next line.
    if (lineWidth + advance > kMessageBoxTextWidth) endLine();
    line.append(text.substr(at, length));
    lineWidth += advance;
    at += length;
  }
  // Text ending in a break adds no empty last line, while empty text still yields one empty line,
  // so the box always has a row.
  if (!line.empty() || layout.lines.empty()) endLine();

  layout.width = std::max(widest + 2 * kMargin, kMinimumWidth);
  layout.buttonWidth = kButtonWidth;
  layout.buttonHeight = kButtonHeight;
  layout.buttonX = (layout.width - kButtonWidth) / 2;
  layout.buttonY = kMargin + static_cast<int>(layout.lines.size()) * kLineHeight + kMargin;
  layout.height = layout.buttonY + kButtonHeight + kMargin / 2 + 4;
  return layout;
}

void RunMessageBoxWindow(const std::string& captionUtf8, std::string_view text) {
  const MessageBoxLayout layout = LayOutMessageBox(text);
  SDL_Window* window = SDL_CreateWindow(captionUtf8.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, layout.width, layout.height,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_ALWAYS_ON_TOP);
  // Without a window the call returns at once, as though the box had been dismissed.
  if (!window) return;
  GlyphFont* font = CreateGlyphFont(nullptr, kMessageBoxGlyphHeight);
  const uint32_t id = SDL_GetWindowID(window);
  SDL_ShowWindow(window);
  SDL_RaiseWindow(window);
  // Drawn right after showing, since the window surface holds nothing until Present fills it.
  Present(window, layout, font);

  bool done = false, buttonHeld = false, taken = false;
  SDL_Scancode keyHeld = SDL_SCANCODE_UNKNOWN;
  auto inButton = [&](int x, int y) {
    return x >= layout.buttonX && x < layout.buttonX + layout.buttonWidth && y >= layout.buttonY &&
           y < layout.buttonY + layout.buttonHeight;
  };
  auto handle = [&](const SDL_Event& event) {
    // Checked before the window-id test, as the destruction notice carries no window id that
    // EventWindow reads.
    if (DestroyedFromOutside(event, window)) {
      // Taken from us as the display is at a logout: the game ends in order.
      taken = done = true;
      // Marked abandoned before termination is requested, so VideoMustStayUp already holds when
      // the shutdown path asks.
      AbandonWindow();
      WriteNotice("The message box was destroyed by another program: the program ends.");
      RequestTermination();
      return;
    }
    if (EventWindow(event) != id) {
      DeliverSdlEvent(event);
      return;
    }
    switch (event.type) {
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) done = true;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN)
          Present(window, layout, font);
        break;
      case SDL_MOUSEBUTTONDOWN:
        // A click counts only if the left button is both pressed and released over the button;
        // releasing elsewhere cancels it.
        if (event.button.button == SDL_BUTTON_LEFT) buttonHeld = inButton(event.button.x, event.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && buttonHeld && inButton(event.button.x, event.button.y))
          done = true;
        buttonHeld = false;
        break;
      // Closed when the key is let go, so that the game does not find it
      // still held once the box has gone.
      case SDL_KEYDOWN:
        // A later closing key replaces the first, and only the last one pressed closes the box on
        // release.
        if (ClosesTheBox(event.key.keysym.scancode)) keyHeld = event.key.keysym.scancode;
        break;
      case SDL_KEYUP:
        if (event.key.keysym.scancode == keyHeld) done = true;
        break;
      default:
        break;
    }
  };
  while (!done && !TerminationRequested()) {
    // Polled, as the window module's loop is (GetMessage): SDL's own wait
    // is not safe against a display that goes away.
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
      SDL_Delay(10);
      continue;
    }
    handle(event);
    while (!done && SDL_PollEvent(&event)) handle(event);
  }
  DestroyGlyphFont(font);
  // A window taken by another program, or one on a lost display, is left alone, since destroying
  // it would wait for an unmapping that never comes.
  if (!taken && !DisplayLost()) SDL_DestroyWindow(window);
}

}  // namespace platform

// The pictures of the engine and the system data at start-up, and of the
// first scene.
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"

namespace {

// The message window's frame: a translucent box with a light outline, the
// size the window draws.
std::vector<uint8_t> WindowFrame() {
  Canvas frame(571, 78, 32, Argb(0xC0, 20, 24, 60));
  frame.Outline(0, 0, 571, 78, 3, Argb(0xFF, 200, 200, 255));
  return PlaceholderImageSet({frame});
}

// The logo: one 640 by 480 picture.
std::vector<uint8_t> Logo() {
  Canvas logo(640, 480, 16, Argb(0xFF, 16, 16, 32));
  logo.Outline(120, 140, 400, 200, 6, PlaceholderColour(11));
  logo.Disc(320, 240, 70, PlaceholderColour(1));
  logo.Fill(250, 230, 140, 20, PlaceholderColour(3));
  return PlaceholderImageSet({logo});
}

}  // namespace

void AddSystemEntries(DefaultDataSet& set) {
  set.data.push_back({"data\\system\\window.dat", WindowFrame()});
  set.data.push_back({"data\\system\\logo.dat", Logo()});
}

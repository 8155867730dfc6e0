// The pictures of every stage background, full and simple, under the names
// the background classes load: "data\background\BG" + two digits for the
// scenery + a variant letter. Each scenery has its own colour, each layer its
// own shade of it, and the shapes are plain so that parallax, glows, bands
// and lights can be seen moving.
#include <cmath>
#include <string>
#include <vector>

#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"

namespace {

constexpr uint32_t kClear = Argb(0, 0, 0, 0);
constexpr uint32_t kWhite = Argb(255, 255, 255, 255);
constexpr float kTurn = 6.2831853f;

// One background file: its scenery number, its variant letter and its colour.
// Variants b and y are the scenery at dusk, c and z in brighter light.
struct Scenery {
  int number;
  char variant;

  std::string Name() const { return "BG0" + std::to_string(number) + variant; }
  uint32_t Colour() const {
    const int percent = variant == 'b' || variant == 'y' ? 60 : variant == 'c' || variant == 'z' ? 130 : 100;
    return ScaledColour(PlaceholderColour(number), percent);
  }
  uint32_t Shade(int percent) const { return ScaledColour(Colour(), percent); }
};

void Label(Canvas& canvas, int x, int y, const std::string& text, uint32_t colour) {
  canvas.Text(x, y, text, 3, colour);
}

// Far layer: a sky from dark to light over distant hills, and a sun. Drawn
// three times its size.
Canvas Far(const Scenery& s) {
  Canvas far(512, 256, 16, s.Shade(30));
  far.Bands(0, 0, 512, 256, 16, s.Shade(30), ScaledColour(s.Colour() | 0xFF404040, 110));
  far.Disc(400, 60, 26, Argb(255, 250, 230, 150));
  far.Disc(90, 330, 150, s.Shade(45));
  far.Disc(290, 360, 170, s.Shade(55));
  far.Disc(470, 320, 110, s.Shade(40));
  Label(far, 8, 8, s.Name() + " FAR", s.Shade(130));
  return far;
}

// Middle layer: a row of buildings of differing heights standing on the
// bottom edge, with lit windows; the sky above them is clear. Tall buildings
// reach nearly to the top, for a middle layer drawn low on the screen.
Canvas Middle(const Scenery& s, int width, int height, int seed, bool tall = false) {
  Canvas middle(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 16, kClear);
  const uint32_t wall = s.Shade(65);
  const uint32_t window = ScaledColour(s.Colour() | 0xFF606060, 120);
  for (int x = 0, i = seed; x < width; x += 110, ++i) {
    const int top = (tall ? 0 : height / 3) + (i * 97 % 5) * height / (tall ? 12 : 10);
    middle.Fill(x + 8, top, 94, height - top, wall);
    middle.Outline(x + 8, top, 94, height - top, 3, s.Shade(90));
    for (int row = top + 20; row + 14 < height; row += 40)
      for (int column = x + 24; column + 14 < x + 100; column += 30) middle.Fill(column, row, 12, 14, window);
  }
  Label(middle, 16, tall ? 8 : height / 3 - 30, s.Name() + " MIDDLE", window);
  return middle;
}

// Near layer: the floor from the ground line down, posts standing on it at
// regular places and marks every 100 pixels along the line, so that the
// stage can be seen moving under the fighters. From row `backdropFrom` down
// to the ground the picture is opaque: the sky of a stage without far and
// middle layers, or a wall behind the fighters.
Canvas Near(const Scenery& s, int width, int height, int groundRow, int backdropFrom = -1) {
  Canvas near(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 16, kClear);
  if (backdropFrom >= 0) {
    near.Bands(0, backdropFrom, width, groundRow - backdropFrom, 16, s.Shade(15), s.Shade(70));
    for (int x = 150; x < width; x += 300) near.Disc(x, groundRow - 40, 90, s.Shade(30));
  }
  near.Bands(0, groundRow, width, height - groundRow, 8, s.Shade(50), s.Shade(20));
  near.Fill(0, groundRow, width, 3, s.Shade(140));
  for (int x = 0; x < width; x += 100) near.Fill(x, groundRow + 3, 3, 12, s.Shade(140));
  for (int x : {60, width / 4, width * 3 / 4, width - 60}) {
    near.Fill(x - 14, groundRow - 280, 28, 280, s.Shade(35));
    near.Outline(x - 14, groundRow - 280, 28, 280, 3, s.Shade(110));
    near.Disc(x, groundRow - 296, 20, s.Shade(120));
  }
  near.TextCentred(width / 2, groundRow + 30, s.Name() + " NEAR", 4, s.Shade(140));
  return near;
}

// A soft round glow, scaled about its middle (32, 32).
Canvas GlowPicture(uint32_t colour) {
  Canvas glow(64, 64, 32, kClear);
  glow.Glow(32, 32, 31, 31, (colour & 0x00FFFFFF) | 0xE0000000);
  return glow;
}

// A light quad's picture: bright at its top row, fading downward.
Canvas LightPicture(uint32_t width, uint32_t height, uint32_t colour) {
  Canvas light(width, height, 32, kClear);
  light.Bands(0, 0, static_cast<int>(width), static_cast<int>(height), 16, (colour & 0x00FFFFFF) | 0xC0000000,
              colour & 0x00FFFFFF);
  return light;
}

// A flag on a pole, 32 by 41, turning in the distance.
Canvas Flag(uint32_t colour) {
  Canvas flag(32, 41, 16, kClear);
  flag.Fill(14, 0, 4, 41, Argb(255, 200, 200, 200));
  flag.Fill(0, 2, 32, 18, colour);
  flag.Outline(0, 2, 32, 18, 2, kWhite);
  return flag;
}

// A band picture that repeats every 128 texels: 640 by 128, an arch per
// column.
Canvas BandPicture(uint32_t colour) {
  Canvas band(640, 128, 32, kClear);
  for (int column = 0; column < 5; ++column) {
    band.Ring(64 + 128 * column, 128, 52, 12, colour);
    band.Fill(128 * column, 100, 128, 28, (colour & 0x00FFFFFF) | 0x80000000);
    band.Fill(128 * column, 100, 4, 28, colour);
  }
  return band;
}

// The flowing strip's texture: soft stripes of light across its height,
// repeating, so that they flow seamlessly.
Canvas StripPicture(uint32_t colour) {
  Canvas strip(64, 256, 32, kClear);
  for (int y = 0; y < 256; ++y) {
    const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(y) * kTurn / 64.0f);
    const auto alpha = static_cast<uint32_t>(40.0f + 200.0f * wave);
    strip.Fill(0, y, 64, 1, (colour & 0x00FFFFFF) | alpha << 24);
  }
  return strip;
}

// A flame of the 14-frame animation, its foot on the bottom edge (pivot
// (32, 64)).
Canvas Flame(int frame, uint32_t colour) {
  Canvas flame(64, 64, 32, kClear);
  const float phase = static_cast<float>(frame) * kTurn / 14.0f;
  const int height = 22 + static_cast<int>(6.0f * std::sin(phase));
  const int width = 12 + static_cast<int>(3.0f * std::cos(phase));
  flame.Glow(32, 62 - height, width, height, (colour & 0x00FFFFFF) | 0xF0000000);
  flame.Glow(32, 62 - height / 2, width / 2, height / 2, Argb(0xF0, 255, 240, 180));
  return flame;
}

// A small moon, drawn about its middle (64, 64).
Canvas Moon() {
  Canvas moon(128, 128, 32, kClear);
  moon.Glow(64, 64, 63, 63, Argb(0x60, 200, 210, 255));
  moon.Disc(64, 64, 36, Argb(255, 230, 230, 210));
  moon.Disc(78, 56, 30, Argb(255, 200, 200, 190));
  return moon;
}

// A picture lying on the floor: a circle with spokes, drawn additively.
Canvas FloorCircle(uint32_t colour, int spokes) {
  Canvas circle(256, 256, 32, kClear);
  circle.Ring(128, 128, 112, 8, (colour & 0x00FFFFFF) | 0xC0000000);
  circle.Ring(128, 128, 70, 6, (colour & 0x00FFFFFF) | 0xA0000000);
  circle.Rays(128, 128, spokes, 110, 10, (colour & 0x00FFFFFF) | 0x90000000);
  return circle;
}

// Frames of a loop: waves rolling along a 256 by 128 picture.
Canvas Waves(int frame, uint32_t colour) {
  Canvas waves(256, 128, 32, kClear);
  waves.Fill(0, 64, 256, 64, (colour & 0x00FFFFFF) | 0x90000000);
  for (int x = 0; x < 256; x += 4) {
    const float phase = (static_cast<float>(x) / 64.0f + static_cast<float>(frame) / 24.0f) * kTurn;
    const int crest = 64 + static_cast<int>(10.0f * std::sin(phase));
    waves.Fill(x, crest, 4, 6, Argb(0xE0, 230, 240, 255));
  }
  return waves;
}

// Frames of a loop: water falling down a 64 by 128 picture.
Canvas Fall(int frame, uint32_t colour) {
  Canvas fall(64, 128, 32, kClear);
  fall.Fill(8, 0, 48, 128, (colour & 0x00FFFFFF) | 0x80000000);
  for (int y = (frame * 128 / 24) % 32 - 32; y < 128; y += 32) fall.Fill(12, y, 40, 8, Argb(0xD0, 220, 240, 255));
  return fall;
}

// Frames of a loop: a ripple spreading from the middle of a 256 by 256
// picture.
Canvas Ripple(int frame, uint32_t colour) {
  Canvas ripple(256, 256, 32, kClear);
  ripple.Ring(128, 128, 8 + frame * 5, 6, (colour & 0x00FFFFFF) | 0xC0000000);
  ripple.Ring(128, 128, 8 + (frame + 10) % 21 * 5, 4, (colour & 0x00FFFFFF) | 0x80000000);
  return ripple;
}

// The perspective ground's texture: 700 texels across (the strip reads
// u up to 700 / 1024), 128 rows that repeat, a grid of lines of light.
Canvas GroundGrid(uint32_t colour) {
  Canvas grid(700, 128, 32, (colour & 0x00FFFFFF) | 0x30000000);
  for (int x = 0; x < 700; x += 50) grid.Fill(x, 0, 3, 128, (colour & 0x00FFFFFF) | 0xC0000000);
  for (int y = 0; y < 128; y += 32) grid.Fill(0, y, 700, 3, (colour & 0x00FFFFFF) | 0xC0000000);
  return grid;
}

// The standard three layers: near, middle, far. A middle picture drawn as a
// mirrored pair holds the left half of the scene (700 wide, its pivot on its
// right edge); one drawn once holds all of it.
std::vector<Canvas> Layers(const Scenery& s, bool pairedMiddle) {
  std::vector<Canvas> layers;
  layers.push_back(Near(s, 1400, 900, 800));
  layers.push_back(Middle(s, pairedMiddle ? 700 : 1400, 700, s.number));
  layers.push_back(Far(s));
  return layers;
}

using Pictures = std::vector<Canvas>;

Pictures Stage00(const Scenery& s) {
  Pictures pictures = Layers(s, true);
  if (s.variant == 'b') pictures.push_back(GlowPicture(Argb(255, 255, 200, 120)));
  return pictures;
}

Pictures Stage01(const Scenery& s) { return Layers(s, false); }

Pictures Stage02(const Scenery& s) {
  Pictures pictures = Layers(s, false);
  pictures[1] = Middle(s, 1200, 600, 2, true);  // drawn low, pivot (600, 300)
  pictures.push_back(Flag(PlaceholderColour(0)));
  pictures.push_back(Flag(PlaceholderColour(1)));
  return pictures;
}

Pictures Stage03(const Scenery& s) { return Layers(s, false); }

Pictures Stage04(const Scenery& s) {
  Pictures pictures;
  pictures.push_back(Near(s, 1400, 900, 800, 0));
  if (s.variant == 'a') pictures.push_back(StripPicture(Argb(255, 200, 230, 255)));
  else pictures.push_back(GlowPicture(Argb(255, 180, 220, 255)));
  return pictures;
}

Pictures Stage05(const Scenery& s) {
  Pictures pictures = Layers(s, false);
  pictures[1] = Middle(s, 1400, 500, 5);  // pivot (700, 200)
  pictures.push_back(BandPicture(ScaledColour(s.Colour(), 150)));
  if (s.variant == 'b')
    for (int frame = 0; frame < 14; ++frame) pictures.push_back(Flame(frame, Argb(255, 255, 130, 40)));
  return pictures;
}

Pictures Stage06(const Scenery& s) {
  Pictures pictures;
  pictures.push_back(Near(s, 1400, 900, 800, 0));
  pictures.push_back(FloorCircle(Argb(255, 120, 200, 255), 6));
  pictures.push_back(FloorCircle(Argb(255, 255, 160, 220), 8));
  pictures.push_back(LightPicture(256, 128, Argb(255, 160, 200, 255)));
  pictures.push_back(GlowPicture(Argb(255, 200, 220, 255)));
  return pictures;
}

Pictures Stage07(const Scenery& s) {
  Pictures pictures;
  pictures.push_back(Near(s, 1400, 420, 300, 200));  // anchored at its row 120
  pictures.push_back(Middle(s, 700, 700, 7));
  pictures.push_back(BandPicture(Argb(255, 200, 200, 255)));
  pictures.push_back(Moon());
  return pictures;
}

Pictures Stage08(const Scenery& s) {
  Pictures pictures = Layers(s, true);
  pictures.push_back(GlowPicture(Argb(255, 255, 230, 150)));
  pictures.push_back(Middle(s, 700, 700, 11));  // the second middle picture, drawn mirrored
  for (int frame = 0; frame < 24; ++frame) pictures.push_back(Waves(frame, Argb(255, 60, 120, 220)));
  for (int frame = 0; frame < 24; ++frame) pictures.push_back(Fall(frame, Argb(255, 120, 180, 255)));
  pictures.push_back(LightPicture(64, 256, Argb(255, 255, 220, 160)));
  return pictures;
}

Pictures Stage09(const Scenery& s) {
  Pictures pictures;
  pictures.push_back(Near(s, 1024, 512, 412, 150));  // pivot (512, 232); the floor under the ground strip
  // A pale far picture, so that its tint shows.
  Canvas tinted(512, 256, 16, Argb(255, 200, 200, 200));
  tinted.Bands(0, 0, 512, 256, 8, Argb(255, 150, 150, 160), Argb(255, 250, 250, 250));
  for (int x = 40; x < 512; x += 120) tinted.Disc(x, 60 + x % 50, 24, kWhite);
  tinted.Text(8, 8, s.Name() + " TINTED", 3, Argb(255, 90, 90, 90));
  pictures.push_back(tinted);
  Canvas tower(256, 256, 16, kClear);
  tower.Fill(104, 40, 48, 216, s.Shade(60));
  tower.Outline(104, 40, 48, 216, 3, s.Shade(120));
  tower.Disc(128, 36, 28, s.Shade(140));
  pictures.push_back(tower);
  pictures.push_back(GroundGrid(Argb(255, 120, 255, 200)));
  pictures.push_back(LightPicture(64, 256, Argb(255, 160, 255, 220)));
  for (int frame = 0; frame < 21; ++frame) pictures.push_back(Ripple(frame, Argb(255, 140, 255, 220)));
  return pictures;
}

// A simple background: one flat picture in two halves of 700 by 900, the
// ground line at row 800.
Pictures Halves(const Scenery& s) {
  Pictures halves;
  for (int half = 0; half < 2; ++half) {
    Canvas picture(700, 900, 16, s.Shade(40));
    picture.Bands(0, 0, 700, 800, 10, s.Shade(30), s.Shade(90));
    picture.Disc(half == 0 ? 200 : 500, 820, 260, s.Shade(55));
    picture.Bands(0, 800, 700, 100, 4, s.Shade(45), s.Shade(20));
    picture.Fill(0, 800, 700, 3, s.Shade(140));
    picture.TextCentred(350, 440, s.Name() + (half == 0 ? " LEFT" : " RIGHT"), 5, s.Shade(150));
    halves.push_back(std::move(picture));
  }
  return halves;
}

using StagePictures = Pictures (*)(const Scenery&);

// Every file of the catalogue with the pictures of its class.
struct StageFile {
  Scenery scenery;
  StagePictures pictures;
};
const StageFile kStageFiles[] = {
    {{0, 'a'}, Stage00}, {{0, 'b'}, Stage00}, {{0, 'c'}, Stage00}, {{1, 'a'}, Stage01}, {{1, 'b'}, Stage01},
    {{2, 'a'}, Stage02}, {{2, 'b'}, Stage02}, {{2, 'c'}, Stage02}, {{3, 'a'}, Stage03}, {{3, 'b'}, Stage03},
    {{4, 'a'}, Stage04}, {{4, 'b'}, Stage04}, {{5, 'a'}, Stage05}, {{5, 'b'}, Stage05}, {{6, 'a'}, Stage06},
    {{7, 'a'}, Stage07}, {{8, 'a'}, Stage08}, {{9, 'a'}, Stage09}, {{0, 'x'}, Halves},  {{0, 'y'}, Halves},
    {{0, 'z'}, Halves},  {{1, 'x'}, Halves},  {{1, 'y'}, Halves},  {{2, 'x'}, Halves},  {{2, 'y'}, Halves},
    {{2, 'z'}, Halves},  {{3, 'x'}, Halves},  {{3, 'y'}, Halves},  {{4, 'x'}, Halves},  {{4, 'y'}, Halves},
    {{5, 'x'}, Halves},  {{5, 'y'}, Halves},  {{6, 'x'}, Halves},  {{7, 'x'}, Halves},  {{8, 'x'}, Halves},
    {{9, 'x'}, Halves},
};

}  // namespace

void AddStageEntries(DefaultDataSet& set) {
  for (const StageFile& file : kStageFiles)
    set.data.push_back({"data\\background\\" + file.scenery.Name() + ".dat",
                        PlaceholderImageSet(file.pictures(file.scenery))});
}

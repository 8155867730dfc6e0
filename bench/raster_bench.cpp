// The rasteriser against SDL2's own software renderer on the same scenes:
// (a) a full-screen alpha-blended textured layer, (b) 500 alpha-blended 64 by
// 64 sprites, (c) rotated and scaled sprites with linear filtering. Each scene
// is drawn by ours, by SDL's geometry path (`sdl`: triangles, as ours draws)
// and by SDL's own blitters (`sdl_copy`: SDL_RenderCopy, SDL_RenderCopyEx for
// the turned sprites), its fastest path, all in the same run; the end of the
// run prints the medians and the bests of the repetitions and their ratios.
// The layer is also blended by a plain exact blend in the machine's widest
// vectors (`plain`: no triangles, no texture, no tests, only the pixels), the
// floor the layer is compared with. (d) 100 small turned sprites added by
// their alpha, point sampled, as the battle's effects are: rows of a few
// pixels, where what each row costs besides its pixels shows; ours alone.
// --kernels=baseline|avx2|avx512 draws ours with that set of span kernels.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchKernels.h"
#include "bench/BenchSummary.h"
#include "engine/graphics/DGraphics.h"
#include "platform/Platform.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kSprites = 500;
constexpr int kRotatedSprites = 200;
constexpr int kSmallSprites = 100;

// Deterministic scene content.
uint32_t NextRandom(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return (state >> 16) & 0x7FFF;
}

// A picture with soft alpha and colour everywhere, so no pixel is trivially
// skipped by either side.
std::vector<uint32_t> LayerPixels() {
  std::vector<uint32_t> pixels(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      uint32_t alpha = 64 + (x + y) % 160;
      pixels[y * kWidth + x] = alpha << 24 | (x & 0xFF) << 16 | (y & 0xFF) << 8 | ((x ^ y) & 0xFF);
    }
  }
  return pixels;
}

// A round sprite: opaque in the middle, fading at the rim, clear outside.
std::vector<uint32_t> SpritePixels() {
  std::vector<uint32_t> pixels(64 * 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      double d = std::hypot(x - 31.5, y - 31.5);
      uint32_t alpha = d < 24 ? 255 : d < 32 ? static_cast<uint32_t>((32 - d) * 31) : 0;
      pixels[y * 64 + x] = alpha << 24 | (x * 4) << 16 | (y * 4) << 8 | 0x80;
    }
  }
  return pixels;
}

// A small streak: alpha and colour fading along it.
std::vector<uint32_t> StreakPixels() {
  std::vector<uint32_t> pixels(32 * 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 32; ++x) pixels[y * 32 + x] = static_cast<uint32_t>(x * 8) << 24 | (0xFF8040u + y);
  }
  return pixels;
}

struct Sprite {
  float x, y, angle, scale;
};

std::vector<Sprite> SpritePlacements(int count, bool turned) {
  std::vector<Sprite> sprites;
  uint32_t state = 12345;
  for (int i = 0; i < count; ++i) {
    Sprite s;
    s.x = static_cast<float>(NextRandom(state) % (kWidth - 64));
    s.y = static_cast<float>(NextRandom(state) % (kHeight - 64));
    s.angle = turned ? static_cast<float>(NextRandom(state) % 360) : 0.0f;
    s.scale = turned ? 0.75f + static_cast<float>(NextRandom(state) % 100) / 100.0f : 1.0f;
    sprites.push_back(s);
  }
  return sprites;
}

// The four corners of a sprite turned about its centre, in picture order.
void SpriteCorners(const Sprite& s, float out[4][2]) {
  const float corners[4][2] = {{-32, -32}, {32, -32}, {32, 32}, {-32, 32}};
  float c = std::cos(s.angle * 0.017453292f) * s.scale;
  float n = std::sin(s.angle * 0.017453292f) * s.scale;
  for (int i = 0; i < 4; ++i) {
    out[i][0] = s.x + 32 + corners[i][0] * c - corners[i][1] * n;
    out[i][1] = s.y + 32 + corners[i][0] * n + corners[i][1] * c;
  }
}

// ---- ours ----------------------------------------------------------------

struct Ours {
  DGraphics holder;
  Texture* layer = nullptr;
  Texture* sprite = nullptr;
  Texture* streak = nullptr;

  Ours() {
    DirectGraphicsInit(nullptr, kWidth, kHeight, true, false, false);
    layer = Upload(LayerPixels(), kWidth, kHeight);
    sprite = Upload(SpritePixels(), 64, 64);
    streak = Upload(StreakPixels(), 32, 8);
    BeginFrame();
  }
  ~Ours() {
    EndFrame();
    ReleaseTexture(layer);
    ReleaseTexture(sprite);
    ReleaseTexture(streak);
  }
  static Texture* Upload(const std::vector<uint32_t>& pixels, int width, int height) {
    Texture* texture = nullptr;
    CreateTextureOfDepth(width, height, &texture, 32);
    LockedRect locked;
    LockTexture(texture, &locked);
    uint32_t pitch = TextureWidth(texture);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        static_cast<uint32_t*>(locked.bits)[y * pitch + x] = pixels[y * width + x];
      }
    }
    UnlockTexture(texture);
    return texture;
  }
};

void OursLayer(benchmark::State& state) {
  Ours ours;
  SetBlendMode(BLEND_ALPHA);
  Quad quad = Quad::FromCoords(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    DrawQuad(quad, {0, 0, kWidth, kHeight}, 0xFFFFFFFFu, ours.layer);
    benchmark::DoNotOptimize(BackBufferPixels());
  }
  state.counters["Mpixel/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6, benchmark::Counter::kIsRate);
}

void OursSprites(benchmark::State& state) {
  Ours ours;
  SetBlendMode(BLEND_ALPHA);
  std::vector<Sprite> sprites = SpritePlacements(kSprites, false);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      DrawQuad(Quad::FromCoords(s.x, s.y, s.x + 64, s.y + 64), {0, 0, 64, 64}, 0xFFFFFFFFu,
               ours.sprite);
    }
    benchmark::DoNotOptimize(BackBufferPixels());
  }
}

void OursRotated(benchmark::State& state) {
  Ours ours;
  SetBlendMode(BLEND_ALPHA);
  SetTextureFilter(FILTER_LINEAR);
  std::vector<Sprite> sprites = SpritePlacements(kRotatedSprites, true);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      float c[4][2];
      SpriteCorners(s, c);
      Quad quad;
      for (int i = 0; i < 4; ++i) quad.corners[i].Set(c[i][0], c[i][1], 0, 0);
      DrawQuad(quad, {0, 0, 64, 64}, 0xFFFFFFFFu, ours.sprite);
    }
    benchmark::DoNotOptimize(BackBufferPixels());
  }
  SetTextureFilter(FILTER_POINT);
}

void OursSmall(benchmark::State& state) {
  Ours ours;
  SetBlendMode(BLEND_ADD_ALPHA);
  std::vector<Sprite> sprites = SpritePlacements(kSmallSprites, true);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      const float c = std::cos(s.angle * 0.017453292f), n = std::sin(s.angle * 0.017453292f);
      const float corners[4][2] = {{-16, -4}, {16, -4}, {16, 4}, {-16, 4}};
      Quad quad;
      for (int i = 0; i < 4; ++i) {
        quad.corners[i].Set(s.x + corners[i][0] * c - corners[i][1] * n, s.y + corners[i][0] * n + corners[i][1] * c,
                            0, 0);
      }
      DrawQuad(quad, {0, 0, 32, 8}, 0xFFFFFFFFu, ours.streak);
    }
    benchmark::DoNotOptimize(BackBufferPixels());
  }
  SetBlendMode(BLEND_ALPHA);
}

// ---- the plain blend ------------------------------------------------------

// No clones under ThreadSanitizer: their resolver runs while the program is
// loaded, before the sanitizer's runtime is there to serve its calls.
#if defined(__SANITIZE_THREAD__)
#define PLAIN_NO_CLONES 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define PLAIN_NO_CLONES 1
#endif
#endif
#if (defined(__x86_64__) || defined(__i386__)) && !defined(PLAIN_NO_CLONES)
#define PLAIN_CLONES __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define PLAIN_CLONES
#endif

// Sixteen pixels a vector: one register with AVX-512, split by the compiler
// where the processor is narrower. (The vectors never cross a call.)
#pragma GCC diagnostic ignored "-Wpsabi"
typedef uint32_t PlainPixels __attribute__((vector_size(64)));
typedef uint16_t PlainHalf __attribute__((vector_size(64)));

// round(x / 255) for x up to 255 × 255.
inline __attribute__((always_inline)) PlainHalf Div255(PlainHalf x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// dest = round((source × a + dest × (255 - a)) / 255) per channel, a the
// source's alpha: the exact alpha blend, channels two to a 32-bit lane.
PLAIN_CLONES void PlainBlend(const uint32_t* source, uint32_t* dest, int count) {
  int i = 0;
  for (; i + 16 <= count; i += 16) {
    PlainPixels s, d;
    std::memcpy(&s, source + i, sizeof(s));
    std::memcpy(&d, dest + i, sizeof(d));
    const PlainPixels a32 = s >> 24;
    const PlainHalf a = reinterpret_cast<PlainHalf>(a32 | (a32 << 16));
    const PlainHalf inv = 255 - a;
    const PlainHalf even = Div255(reinterpret_cast<PlainHalf>(s & 0x00FF00FFu) * a +
                                  reinterpret_cast<PlainHalf>(d & 0x00FF00FFu) * inv);
    const PlainHalf odd = Div255(reinterpret_cast<PlainHalf>((s >> 8) & 0x00FF00FFu) * a +
                                 reinterpret_cast<PlainHalf>((d >> 8) & 0x00FF00FFu) * inv);
    const PlainPixels out = reinterpret_cast<PlainPixels>(even) | (reinterpret_cast<PlainPixels>(odd) << 8);
    std::memcpy(dest + i, &out, sizeof(out));
  }
  for (; i < count; ++i) {
    const uint32_t a = source[i] >> 24;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const uint32_t x = ((source[i] >> shift) & 0xFF) * a + ((dest[i] >> shift) & 0xFF) * (255 - a) + 128;
      out |= ((x + (x >> 8)) >> 8) << shift;
    }
    dest[i] = out;
  }
}

void PlainLayer(benchmark::State& state) {
  const std::vector<uint32_t> layer = LayerPixels();
  std::vector<uint32_t> screen(kWidth * kHeight, 0xFF000000u);
  for (auto _ : state) {
    PlainBlend(layer.data(), screen.data(), kWidth * kHeight);
    benchmark::DoNotOptimize(screen.data());
    benchmark::ClobberMemory();
  }
  state.counters["Mpixel/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6, benchmark::Counter::kIsRate);
}

// ---- SDL2's software renderer ----------------------------------------------

struct Sdl {
  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* layer = nullptr;
  SDL_Texture* sprite = nullptr;

  Sdl() {
    target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target);
    layer = Upload(LayerPixels(), kWidth, kHeight);
    sprite = Upload(SpritePixels(), 64, 64);
  }
  ~Sdl() {
    SDL_DestroyTexture(layer);
    SDL_DestroyTexture(sprite);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
  }
  SDL_Texture* Upload(const std::vector<uint32_t>& pixels, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
  }
  void Quad(SDL_Texture* texture, const float corners[4][2]) {
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
      vertices[i].position = {corners[i][0], corners[i][1]};
      vertices[i].color = {255, 255, 255, 255};
      vertices[i].tex_coord = {uv[i][0], uv[i][1]};
    }
    const int indices[6] = {0, 1, 3, 1, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
  }
};

void SdlLayer(benchmark::State& state) {
  Sdl sdl;
  const float corners[4][2] = {{0, 0}, {kWidth, 0}, {kWidth, kHeight}, {0, kHeight}};
  for (auto _ : state) {
    sdl.Quad(sdl.layer, corners);
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
  state.counters["Mpixel/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6, benchmark::Counter::kIsRate);
}

void SdlSprites(benchmark::State& state) {
  Sdl sdl;
  std::vector<Sprite> sprites = SpritePlacements(kSprites, false);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      const float corners[4][2] = {{s.x, s.y}, {s.x + 64, s.y}, {s.x + 64, s.y + 64}, {s.x, s.y + 64}};
      sdl.Quad(sdl.sprite, corners);
    }
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
}

// The same scenes through SDL's blitters: a copy of a rectangle for the layer
// and the sprites, a turned and scaled copy for the third scene.
void SdlCopyLayer(benchmark::State& state) {
  Sdl sdl;
  const SDL_Rect to{0, 0, kWidth, kHeight};
  for (auto _ : state) {
    SDL_RenderCopy(sdl.renderer, sdl.layer, nullptr, &to);
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
  state.counters["Mpixel/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kWidth * kHeight / 1e6, benchmark::Counter::kIsRate);
}

void SdlCopySprites(benchmark::State& state) {
  Sdl sdl;
  std::vector<Sprite> sprites = SpritePlacements(kSprites, false);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      const SDL_Rect to{static_cast<int>(s.x), static_cast<int>(s.y), 64, 64};
      SDL_RenderCopy(sdl.renderer, sdl.sprite, nullptr, &to);
    }
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
}

void SdlCopyRotated(benchmark::State& state) {
  Sdl sdl;
  SDL_SetTextureScaleMode(sdl.sprite, SDL_ScaleModeLinear);
  std::vector<Sprite> sprites = SpritePlacements(kRotatedSprites, true);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      const float size = 64 * s.scale;
      const SDL_FRect to{s.x + 32 - size / 2, s.y + 32 - size / 2, size, size};
      SDL_RenderCopyExF(sdl.renderer, sdl.sprite, nullptr, &to, s.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
}

void SdlRotated(benchmark::State& state) {
  Sdl sdl;
  SDL_SetTextureScaleMode(sdl.sprite, SDL_ScaleModeLinear);
  std::vector<Sprite> sprites = SpritePlacements(kRotatedSprites, true);
  for (auto _ : state) {
    for (const Sprite& s : sprites) {
      float c[4][2];
      SpriteCorners(s, c);
      sdl.Quad(sdl.sprite, c);
    }
    SDL_RenderFlush(sdl.renderer);
    benchmark::DoNotOptimize(sdl.target->pixels);
  }
}

// Every case in microseconds, with the best of the repetitions beside the
// usual statistics.
void Register(const char* name, void (*run)(benchmark::State&)) {
  benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", bench::Min);
}

// Each scene's three times and the ratios, for the medians and the bests.
void PrintRatios(const bench::SummaryReporter& summary) {
  for (const bool best : {false, true}) {
    std::printf("\n%-10s %-6s %11s %11s %11s %9s %10s\n", "scene", "", "ours (us)", "SDL (us)", "copy (us)",
                "SDL/ours", "copy/ours");
    for (const char* scene : {"a_layer", "b_sprites", "c_rotated"}) {
      double times[3];
      bool ran = true;
      const char* ways[] = {"/ours", "/sdl", "/sdl_copy"};
      for (int i = 0; i < 3; ++i) {
        double median = 0, least = 0;
        ran = ran && summary.Times(std::string(scene) + ways[i], &median, &least);
        times[i] = best ? least : median;
      }
      if (!ran) continue;
      std::printf("%-10s %-6s %11.1f %11.1f %11.1f %8.2fx %9.2fx\n", scene, best ? "best" : "median", times[0],
                  times[1], times[2], times[1] / times[0], times[2] / times[0]);
    }
  }
  // The layer's speed as a share of the plain blend's.
  double ours[2], plain[2];
  if (summary.Times("a_layer/ours", &ours[0], &ours[1]) && summary.Times("a_layer/plain", &plain[0], &plain[1])) {
    std::printf("\n%-10s %-6s %11s %11s %11s\n", "scene", "", "ours (us)", "plain (us)", "plain/ours");
    for (const int i : {0, 1}) {
      std::printf("%-10s %-6s %11.1f %11.1f %10.0f %%\n", "a_layer", i ? "best" : "median", ours[i], plain[i],
                  100.0 * plain[i] / ours[i]);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  if (!bench::ChooseKernels(&argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  Register("a_layer/ours", OursLayer);
  Register("a_layer/sdl", SdlLayer);
  Register("a_layer/sdl_copy", SdlCopyLayer);
  Register("a_layer/plain", PlainLayer);
  Register("b_sprites/ours", OursSprites);
  Register("b_sprites/sdl", SdlSprites);
  Register("b_sprites/sdl_copy", SdlCopySprites);
  Register("c_rotated/ours", OursRotated);
  Register("c_rotated/sdl", SdlRotated);
  Register("c_rotated/sdl_copy", SdlCopyRotated);
  Register("d_small/ours", OursSmall);
  bench::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintRatios(reporter);
  benchmark::Shutdown();
  platform::Shutdown();
  return 0;
}

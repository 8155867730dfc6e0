#include "platform/Glyphs.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/Faults.h"
#include "platform/LazyLibraries.h"
#include "platform/TextEncoding.h"

namespace platform {

class GlyphFont {
 public:
  FT_Face face = nullptr;
  int ascent = 0;
  std::string family;
};

namespace {

// The face every caller asks for is not shipped with the system; this freely
// licensed gothic face is drawn to the same fixed-pitch grid.
constexpr const char* kFallbackFamily = "IPAGothic";

struct FaceFile {
  std::string path;
  int index = 0;
  std::string family;
};

std::mutex g_mutex;
FT_Library g_library = nullptr;
// Face names resolve once: fontconfig's match is slow next to a glyph.
std::map<std::string, FaceFile> g_resolved;

// Fontconfig keeps its configuration until told to let go; it is let go at
// exit, once nothing can ask it any more.
bool InitFontconfig() {
  static const bool ready = [] {
    if (!OpenLazyLibrary(LazyLibrary::Fontconfig) || !FcInit()) return false;
    std::atexit([] { FcFini(); });
    return true;
  }();
  return ready;
}

bool FamilyOf(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
      return true;
  }
  return false;
}

// The installed file of exactly that family; fontconfig's nearest match of
// another family does not count, so that the fallback is ours to choose.
bool FindFamily(const std::string& family, FaceFile* file) {
  auto cached = g_resolved.find(family);
  if (cached != g_resolved.end()) {
    *file = cached->second;
    return !file->path.empty();
  }
  FaceFile found;
  if (InitFontconfig()) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr && result == FcResultMatch && FamilyOf(match, family)) {
      FcChar8* path = nullptr;
      int index = 0;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found.path = reinterpret_cast<const char*>(path);
        found.index = index;
        found.family = family;
      }
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  g_resolved[family] = found;
  *file = found;
  return !found.path.empty();
}

// Decodes one UTF-8 character that must make up the whole text.
bool SingleCodePoint(const std::string& text, uint32_t* codePoint) {
  if (text.empty()) return false;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t length = 0;
  uint32_t value = 0;
  if (s[0] < 0x80) {
    length = 1;
    value = s[0];
  } else if ((s[0] & 0xE0) == 0xC0) {
    length = 2;
    value = s[0] & 0x1F;
  } else if ((s[0] & 0xF0) == 0xE0) {
    length = 3;
    value = s[0] & 0x0F;
  } else if ((s[0] & 0xF8) == 0xF0) {
    length = 4;
    value = s[0] & 0x07;
  } else {
    return false;
  }
  if (text.size() != length) return false;
  for (size_t i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) return false;
    value = (value << 6) | (s[i] & 0x3F);
  }
  if (value == 0xFFFD) return false;  // the converter's mark for a byte it could not read
  *codePoint = value;
  return true;
}

// The Unicode character of a code page 932 code, through the code page's own
// table (0x5C stays a backslash, 0x815F is the full-width reverse solidus).
bool CodeToUnicode(uint32_t code, uint32_t* codePoint) {
  std::string bytes;
  if (code < 0x100) {
    bytes.push_back(static_cast<char>(code));
  } else if (code < 0x10000) {
    bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xFF));
  } else {
    return false;
  }
  return SingleCodePoint(Cp932ToUtf8(bytes), codePoint);
}

// The face of that name, else the fallback face. Called under the mutex.
bool FindFace(const char* faceName, FaceFile* file) {
  std::string requested = faceName != nullptr ? Cp932ToUtf8(faceName) : std::string();
  return (!requested.empty() && FindFamily(requested, file)) || FindFamily(kFallbackFamily, file);
}

}  // namespace

bool FindFontFile(const char* faceName, std::string* path, int* faceIndex) {
  std::lock_guard<std::mutex> lock(g_mutex);
  FaceFile file;
  if (!FindFace(faceName, &file)) return false;
  *path = file.path;
  *faceIndex = file.index;
  return true;
}

GlyphFont* CreateGlyphFont(const char* faceName, int height) {
  if (FaultTriggered("FontCreate")) return nullptr;
  if (height <= 0) return nullptr;
  std::lock_guard<std::mutex> lock(g_mutex);
  if (g_library == nullptr && (!OpenLazyLibrary(LazyLibrary::FreeType) || FT_Init_FreeType(&g_library) != 0)) {
    g_library = nullptr;
    return nullptr;
  }
  FaceFile file;
  if (!FindFace(faceName, &file)) return nullptr;

  FT_Face face = nullptr;
  if (FT_New_Face(g_library, file.path.c_str(), file.index, &face) != 0) return nullptr;
  long cell = static_cast<long>(face->ascender) - face->descender;
  if (!FT_IS_SCALABLE(face) || cell <= 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  // The height is the whole cell, ascent plus descent, as the game's layout
  // expects; the ascent is rounded and the descent takes the rest.
  FT_Size_RequestRec request{};
  request.type = FT_SIZE_REQUEST_TYPE_CELL;
  request.height = static_cast<FT_Long>(height) * 64;
  if (FT_Request_Size(face, &request) != 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  auto* font = new GlyphFont;
  font->face = face;
  font->ascent = static_cast<int>(
      std::lround(static_cast<double>(face->ascender) * height / static_cast<double>(cell)));
  font->family = file.family;
  return font;
}

void DestroyGlyphFont(GlyphFont* font) {
  if (font == nullptr) return;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    FT_Done_Face(font->face);
  }
  delete font;
}

int GlyphFontAscent(const GlyphFont* font) { return font != nullptr ? font->ascent : 0; }

const char* GlyphFontFamily(const GlyphFont* font) {
  return font != nullptr ? font->family.c_str() : "";
}

bool LoadGlyphBitmap(GlyphFont* font, uint32_t code, GlyphBitmap* glyph) {
  *glyph = GlyphBitmap{};
  if (font == nullptr) return false;
  if (FaultTriggered("GlyphLoad")) return false;
  uint32_t codePoint = 0;
  if (!CodeToUnicode(code, &codePoint)) return true;

  std::lock_guard<std::mutex> lock(g_mutex);
  FT_UInt index = FT_Get_Char_Index(font->face, codePoint);
  if (index == 0) return true;  // the font has no such character: nothing to draw
  if (FT_Load_Glyph(font->face, index, FT_LOAD_NO_BITMAP) != 0) return false;
  if (FT_Render_Glyph(font->face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;

  const FT_GlyphSlot slot = font->face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  int width = static_cast<int>(bitmap.width);
  int height = static_cast<int>(bitmap.rows);
  glyph->originX = slot->bitmap_left;
  glyph->originY = slot->bitmap_top;
  if (width <= 0 || height <= 0) return true;

  // Rows padded to four bytes, as the game's glyph reader expects.
  glyph->width = width;
  glyph->height = height;
  glyph->pitch = (width + 3) & ~3;
  glyph->bits.assign(static_cast<size_t>(glyph->pitch) * height, 0);
  const int maxGrey = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
  for (int row = 0; row < height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* target = glyph->bits.data() + static_cast<size_t>(row) * glyph->pitch;
    for (int column = 0; column < width; ++column) {
      // Coverage to the 17 grey levels 0..16, rounded.
      int coverage = source[column] * 255 / maxGrey;
      target[column] = static_cast<uint8_t>((coverage * 16 + 127) / 255);
    }
  }
  return true;
}

}  // namespace platform

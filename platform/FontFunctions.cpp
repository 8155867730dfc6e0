// FreeType's and fontconfig's functions that the glyph code calls, each
// opening its library at its first call and then forwarding to it
// (platform/LazyLibraries.h). The definitions are checked against the
// libraries' own declarations: a signature that differs does not compile.
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/LazyLibraries.h"

// Each entry gives the result type, the name, the parameter list with names and the bare argument
// list; the parameter list has to match FreeType's declaration exactly, since the forwarder is
// defined against it.
#define VELMORA_FREETYPE_FUNCTIONS(FUNCTION) \
  FUNCTION(FT_Error, FT_Done_Face, (FT_Face face), (face)) \
  FUNCTION(FT_UInt, FT_Get_Char_Index, (FT_Face face, FT_ULong charcode), (face, charcode)) \
  FUNCTION(FT_Error, FT_Init_FreeType, (FT_Library *alibrary), (alibrary)) \
  FUNCTION(FT_Error, FT_Load_Glyph, (FT_Face face, FT_UInt glyph_index, FT_Int32 load_flags), (face, glyph_index, load_flags)) \
  FUNCTION(FT_Error, FT_New_Face, (FT_Library library, const char *filepathname, FT_Long face_index, FT_Face *aface), (library, filepathname, face_index, aface)) \
  FUNCTION(FT_Error, FT_Render_Glyph, (FT_GlyphSlot slot, FT_Render_Mode render_mode), (slot, render_mode)) \
  FUNCTION(FT_Error, FT_Request_Size, (FT_Face face, FT_Size_Request req), (face, req))

// The same four-part entries for fontconfig. Empty parentheses give functions without parameters a
// call of no arguments, as for FcInit and FcFini.
#define VELMORA_FONTCONFIG_FUNCTIONS(FUNCTION) \
  FUNCTION(FcBool, FcConfigSubstitute, (FcConfig *config, FcPattern *p, FcMatchKind kind), (config, p, kind)) \
  FUNCTION(void, FcDefaultSubstitute, (FcPattern *pattern), (pattern)) \
  FUNCTION(void, FcFini, (), ()) \
  FUNCTION(FcPattern *, FcFontMatch, (FcConfig *config, FcPattern *p, FcResult *result), (config, p, result)) \
  FUNCTION(FcBool, FcInit, (), ()) \
  FUNCTION(FcBool, FcPatternAddBool, (FcPattern *p, const char *object, FcBool b), (p, object, b)) \
  FUNCTION(FcBool, FcPatternAddString, (FcPattern *p, const char *object, const FcChar8 *s), (p, object, s)) \
  FUNCTION(FcPattern *, FcPatternCreate, (), ()) \
  FUNCTION(void, FcPatternDestroy, (FcPattern *p), (p)) \
  FUNCTION(FcResult, FcPatternGetInteger, (const FcPattern *p, const char *object, int n, int *i), (p, object, n, i)) \
  FUNCTION(FcResult, FcPatternGetString, (const FcPattern *p, const char *object, int n, FcChar8 **s), (p, object, n, s)) \
  FUNCTION(int, FcStrCmpIgnoreCase, (const FcChar8 *s1, const FcChar8 *s2), (s1, s2))

// The function-local static is set on the first call alone, and C++ makes that initialisation
// thread-safe, so later calls go straight through the stored pointer. The name is stringised with
// #name, so the symbol looked up always equals the forwarder's own name; the parameter list both
// types the pointer and declares the function.
#define VELMORA_FORWARD(library, result, name, parameters, arguments)                            \
  extern "C" result name parameters {                                                             \
    static const auto real = reinterpret_cast<result(*) parameters>(                              \
        platform::LazyLibraryFunction(platform::LazyLibrary::library, #name));                    \
    return real arguments;                                                                        \
  }
// Binds the forwarder to the FreeType entry of LazyLibrary, so that a list entry needs no library
// argument.
#define VELMORA_FREETYPE(result, name, parameters, arguments) \
  VELMORA_FORWARD(FreeType, result, name, parameters, arguments)
// Likewise for the Fontconfig entry.
#define VELMORA_FONTCONFIG(result, name, parameters, arguments) \
  VELMORA_FORWARD(Fontconfig, result, name, parameters, arguments)

// Applying each list to its binder defines one extern "C" forwarder per entry, seven for FreeType
// and twelve for fontconfig.
VELMORA_FREETYPE_FUNCTIONS(VELMORA_FREETYPE)
VELMORA_FONTCONFIG_FUNCTIONS(VELMORA_FONTCONFIG)

#include "platform/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// The code page 932 table keeps 0x5C a backslash and maps 0x8160 to U+FF5E.
std::string Convert(const char* from, const char* to, std::string_view text,
                    std::string_view replacement) {
  std::string out;
  iconv_t cd = ::iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(text);
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof(buffer);
    size_t result = ::iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, sizeof(buffer) - outLeft);
    if (result == static_cast<size_t>(-1)) {
      if (errno == E2BIG) continue;
      // Invalid or cut-short sequence: replace one byte and go on.
      out.append(replacement);
      ++in;
      --inLeft;
      ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  ::iconv_close(cd);
  return out;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view text) {
  return Convert("CP932", "UTF-8", text, "\xEF\xBF\xBD");
}

std::string Utf8ToCp932(std::string_view text) {
  return Convert("UTF-8", "CP932", text, "?");
}

}  // namespace platform

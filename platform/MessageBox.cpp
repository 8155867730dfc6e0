#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/Platform.h"
#include "platform/TextEncoding.h"

namespace platform {
namespace {
std::mutex g_mutex;
std::vector<ShownMessage> g_shown;
}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text) {
  std::string captionUtf8 = Cp932ToUtf8(caption);
  std::string textUtf8 = Cp932ToUtf8(text);
  std::fprintf(stderr, "%s: %s\n", captionUtf8.c_str(), textUtf8.c_str());
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_shown.size() == kKeptMessages) g_shown.erase(g_shown.begin());
    g_shown.push_back({std::string(caption), std::string(text)});
  }
  if (IsInteractive())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, captionUtf8.c_str(), textUtf8.c_str(), nullptr);
}

// A copy, taken under the lock: boxes may be shown from other threads (the
// music thread) while a test reads.
std::vector<ShownMessage> ShownMessages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_shown;
}

void ClearShownMessages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_shown.clear();
}

}  // namespace platform

#include "platform/MessageBox.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/Platform.h"
#include "platform/TextEncoding.h"
#include "platform/Window.h"
#include "platform/sdl/MessageBoxWindow.h"

namespace platform {
namespace {
std::mutex g_mutex;
std::vector<ShownMessage> g_shown;
size_t g_boxed = 0;
std::atomic<MessageLogWriter> g_logWriter{nullptr};

// The open batches of this thread, and whether one of them has shown its box.
thread_local int t_batchDepth = 0;
thread_local bool t_batchShown = false;
thread_local std::string t_subject;
}  // namespace

MessageSubject::MessageSubject(std::string subject) : outer_(std::exchange(t_subject, std::move(subject))) {}

MessageSubject::~MessageSubject() { t_subject = std::move(outer_); }

MessageBoxBatch::MessageBoxBatch() {
  if (t_batchDepth++ == 0) t_batchShown = false;
}

MessageBoxBatch::~MessageBoxBatch() { --t_batchDepth; }

void SetMessageLogWriter(MessageLogWriter writer) { g_logWriter.store(writer); }

void WriteStandardError(std::string_view text) {
  std::string utf8 = Cp932ToUtf8(text);
  utf8 += '\n';
  // Nothing to do when standard error is closed or its reader has gone.
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

void WriteNotice(std::string_view text) {
  WriteStandardError(text);
  if (MessageLogWriter writer = g_logWriter.load()) writer(std::string(text) + "\r\n");
}

void ShowMessageBox(std::string_view caption, std::string_view text) {
  std::string line = std::string(caption) + ": " + std::string(text);
  if (!t_subject.empty()) line += " (" + t_subject + ")";
  WriteStandardError(line);
  if (MessageLogWriter writer = g_logWriter.load()) writer(line + "\r\n");

  const bool boxed = t_batchDepth == 0 || !t_batchShown;
  if (t_batchDepth > 0) t_batchShown = true;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_shown.size() == kKeptMessages) g_shown.erase(g_shown.begin());
    g_shown.push_back({std::string(caption), std::string(text), t_subject, boxed});
    if (boxed) ++g_boxed;
  }
  // Windows belong to the main thread; a box from another thread (the
  // music's) stays in the lines above.
  if (boxed && IsInteractive() && OnMainThread() && !TerminationRequested())
    RunMessageBoxWindow(Cp932ToUtf8(caption), text);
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
  g_boxed = 0;
}

size_t BoxedMessageCount() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_boxed;
}

}  // namespace platform

#include "engine/Log.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {
std::string g_logName;

void WriteBoxLine(std::string_view line) { WriteLog(std::string(line).c_str()); }
}  // namespace

void OpenLog(const char* fileName) {
  g_logName = fileName ? fileName : "";
  // Created empty; a log that cannot be made simply stays absent.
  platform::File::Open(g_logName, platform::OpenMode::CreateAlways);
  platform::SetMessageLogWriter(WriteBoxLine);
}

void WriteLog(const char* text) {
  if (!text || g_logName.empty()) return;
  size_t length = std::strlen(text);
  // Only an existing log is appended to: a deleted log stays deleted.
  auto file = platform::File::Open(g_logName, platform::OpenMode::WriteExisting);
  if (!file) return;
  if (length == 0) return;
  file->Seek(0, platform::SeekOrigin::End);
  file->Write(text, length);
}

void WriteLogInt(int value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%d", value);
  WriteLog(text);
}

void WriteLogFloat(float value) {
  char text[64];
  std::snprintf(text, sizeof(text), "%f", static_cast<double>(value));
  WriteLog(text);
}

void LogError(const char* text) {
  if (!text) return;
  WriteLog((std::string(text) + "\r\n").c_str());
  platform::WriteStandardError(text);
}

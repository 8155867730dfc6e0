#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>

#include "platform/Faults.h"

namespace platform {
namespace {

std::mutex g_folderMutex;
std::string g_gameFolder;  // empty: the process's current directory

std::string NativeName(std::string_view gamePath) {
  std::string name(gamePath);
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

}  // namespace

std::unique_ptr<File> File::Open(std::string_view gamePath, OpenMode mode) {
  if (FaultTriggered("FileOpen")) return nullptr;
  std::string path = ResolvePath(gamePath);
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::ReadExisting: flags |= O_RDONLY; break;
    case OpenMode::WriteExisting: flags |= O_WRONLY; break;
    case OpenMode::CreateAlways: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
  }
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  // Only regular files are game files: a folder or a pipe under a game name
  // must not block or confuse a reader.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<File>(new File(fd));
}

File::~File() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

size_t File::Read(void* destination, size_t count) {
  size_t done = 0;
  auto* out = static_cast<uint8_t*>(destination);
  while (done < count) {
    ssize_t got = ::read(descriptor_, out + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

size_t File::Write(const void* source, size_t count) {
  size_t done = 0;
  auto* in = static_cast<const uint8_t*>(source);
  while (done < count) {
    ssize_t put = ::write(descriptor_, in + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) break;
    done += static_cast<size_t>(put);
  }
  return done;
}

size_t File::ReadAt(uint64_t offset, void* destination, size_t count) const {
  size_t done = 0;
  auto* out = static_cast<uint8_t*>(destination);
  while (done < count) {
    ssize_t got = ::pread(descriptor_, out + done, count - done,
                          static_cast<off_t>(offset + done));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

bool File::Seek(int64_t offset, SeekOrigin origin) {
  int whence = origin == SeekOrigin::Begin ? SEEK_SET
             : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
  return ::lseek(descriptor_, static_cast<off_t>(offset), whence) >= 0;
}

uint64_t File::Tell() const {
  off_t at = ::lseek(descriptor_, 0, SEEK_CUR);
  return at < 0 ? 0 : static_cast<uint64_t>(at);
}

uint64_t File::Size() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

bool File::Sync() { return ::fsync(descriptor_) == 0; }

std::string ResolvePath(std::string_view gamePath) {
  std::string name = NativeName(gamePath);
  if (!name.empty() && name[0] == '/') return name;
  std::lock_guard<std::mutex> lock(g_folderMutex);
  if (g_gameFolder.empty()) return name;
  return g_gameFolder + "/" + name;
}

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (length <= 0) return ".";
  std::string path(buffer, static_cast<size_t>(length));
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool SetGameFolder(std::string_view nativeFolder) {
  std::string folder(nativeFolder);
  if (::chdir(folder.c_str()) != 0) return false;
  char buffer[PATH_MAX];
  if (::getcwd(buffer, sizeof(buffer))) folder = buffer;
  std::lock_guard<std::mutex> lock(g_folderMutex);
  g_gameFolder = folder;
  return true;
}

std::string GameFolder() {
  std::lock_guard<std::mutex> lock(g_folderMutex);
  if (!g_gameFolder.empty()) return g_gameFolder;
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof(buffer)) ? std::string(buffer) : std::string(".");
}

bool FileExists(std::string_view gamePath) {
  struct stat info {};
  return ::stat(ResolvePath(gamePath).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool CreateFolder(std::string_view gamePath) {
  std::string path = ResolvePath(gamePath);
  if (::mkdir(path.c_str(), 0755) == 0) return true;
  struct stat info {};
  return errno == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool DeleteFile(std::string_view gamePath) {
  return ::unlink(ResolvePath(gamePath).c_str()) == 0;
}

std::vector<std::string> ListFiles(std::string_view gameFolder) {
  std::vector<std::string> names;
  std::string folder = ResolvePath(gameFolder);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return names;
  while (dirent* entry = ::readdir(dir)) {
    std::string full = folder + "/" + entry->d_name;
    struct stat info {};
    if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size) {
  std::string target = ResolvePath(gamePath);
  // A file without write permission is read-only for every user, root
  // included, as a read-only file is on the system the game was made for.
  struct stat status {};
  if (::stat(target.c_str(), &status) == 0 &&
      ((status.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0))
    return false;
  std::string temporary = std::string(gamePath) + ".tmp";
  auto file = File::Open(temporary, OpenMode::CreateAlways);
  if (!file) return false;
  bool ok = file->Write(data, size) == size && file->Sync();
  file.reset();
  std::string temporaryNative = ResolvePath(temporary);
  if (ok && ::rename(temporaryNative.c_str(), target.c_str()) == 0) return true;
  ::unlink(temporaryNative.c_str());
  return false;
}

bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out) {
  auto file = File::Open(gamePath, OpenMode::ReadExisting);
  if (!file) return false;
  uint64_t size = file->Size();
  out.resize(static_cast<size_t>(size));
  out.resize(file->Read(out.data(), out.size()));
  return true;
}

}  // namespace platform

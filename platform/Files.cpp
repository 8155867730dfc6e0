#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Faults.h"

namespace platform {
namespace {

std::mutex g_folderMutex;
std::string g_gameFolder;  // empty: the process's current directory

// The name of a game path inside the game's folder. Both separators split it;
// empty and "." parts go, ".." climbs back no further than the folder itself,
// and a leading separator roots nothing: no name leads out of the folder.
std::string NativeName(std::string_view gamePath) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = 0; at <= gamePath.size(); ++at) {
    if (at < gamePath.size() && gamePath[at] != '\\' && gamePath[at] != '/') continue;
    std::string_view part = gamePath.substr(start, at - start);
    start = at + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(part);
  }
  std::string name;
  for (std::string_view part : parts) {
    if (!name.empty()) name += '/';
    name += part;
  }
  return name;
}

// Runs a read or write call until it has moved `count` bytes, the file ends or
// the call fails; an interrupted call is simply made again.
template <typename Call>
size_t TransferAll(size_t count, Call call) {
  size_t done = 0;
  while (done < count) {
    ssize_t moved = call(done);
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) break;
    done += static_cast<size_t>(moved);
  }
  return done;
}

bool InOwnGroups(gid_t group) {
  if (group == ::getegid()) return true;
  int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<size_t>(count));
  count = ::getgroups(count, groups.data());
  for (int i = 0; i < count; ++i)
    if (groups[static_cast<size_t>(i)] == group) return true;
  return false;
}

// Whether the file's own permission bits let this process write it: the
// owner's, the group's or the others' bit, whichever applies. access() is not
// enough on its own, because it lets root write anything.
bool MayWrite(const std::string& path, const struct stat& info) {
  if (::access(path.c_str(), W_OK) != 0) return false;
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
  if (InOwnGroups(info.st_gid)) return (info.st_mode & S_IWGRP) != 0;
  return (info.st_mode & S_IWOTH) != 0;
}

}  // namespace

std::unique_ptr<File> File::Open(std::string_view gamePath, OpenMode mode) {
  if (FaultTriggered("FileOpen")) return nullptr;
  if ((mode == OpenMode::CreateAlways || mode == OpenMode::CreateNew) && FaultTriggered("FileCreate"))
    return nullptr;
  std::string path = ResolvePath(gamePath);
  // Without blocking: a pipe under a game name would otherwise hold the game
  // in open() until someone writes or reads at its other end. Writes never
  // follow a link out of the folder.
  int flags = O_CLOEXEC | O_NONBLOCK;
  switch (mode) {
    case OpenMode::ReadExisting: flags |= O_RDONLY; break;
    case OpenMode::WriteExisting: flags |= O_WRONLY | O_NOFOLLOW; break;
    case OpenMode::CreateAlways: flags |= O_WRONLY | O_CREAT | O_NOFOLLOW; break;
    case OpenMode::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL; break;
  }
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  // Only regular files are game files: a folder, a pipe or a device under a
  // game name must not block or confuse a reader.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ||
      (mode == OpenMode::CreateAlways && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<File>(new File(fd));
}

File::~File() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

size_t File::Read(void* destination, size_t count) {
  auto* out = static_cast<uint8_t*>(destination);
  return TransferAll(count, [&](size_t done) { return ::read(descriptor_, out + done, count - done); });
}

size_t File::Write(const void* source, size_t count) {
  auto* in = static_cast<const uint8_t*>(source);
  return TransferAll(count, [&](size_t done) { return ::write(descriptor_, in + done, count - done); });
}

size_t File::ReadAt(uint64_t offset, void* destination, size_t count) const {
  auto* out = static_cast<uint8_t*>(destination);
  return TransferAll(count, [&](size_t done) {
    return ::pread(descriptor_, out + done, count - done, static_cast<off_t>(offset + done));
  });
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
  std::lock_guard<std::mutex> lock(g_folderMutex);
  if (g_gameFolder.empty()) return name.empty() ? std::string(".") : name;
  return name.empty() ? g_gameFolder : g_gameFolder + "/" + name;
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

bool IsReadOnlyFile(std::string_view gamePath) {
  std::string path = ResolvePath(gamePath);
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !MayWrite(path, info);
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
    if (std::string_view(entry->d_name).find('\\') != std::string_view::npos) continue;
    if (::lstat(full.c_str(), &info) == 0 && S_ISREG(info.st_mode))
      names.emplace_back(entry->d_name);
  }
  ::closedir(dir);
  return names;
}

namespace {

std::atomic<unsigned> g_temporaryCount{0};

// Makes the folder's own record of a rename reach the disk, so that a power
// cut keeps the new name.
void SyncFolderOf(const std::string& nativePath) {
  size_t slash = nativePath.rfind('/');
  std::string folder = slash == std::string::npos ? std::string(".")
                       : slash == 0                ? std::string("/")
                                                   : nativePath.substr(0, slash);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string ProcessTemporaryName(std::string_view gamePath) {
  return std::string(gamePath) + "." + std::to_string(::getpid()) + ".tmp";
}

std::optional<TemporaryName> ReadTemporaryName(std::string_view fileName) {
  constexpr std::string_view kEnd = ".tmp";
  if (fileName.size() <= kEnd.size() || !fileName.ends_with(kEnd)) return std::nullopt;
  std::string_view numbers = fileName.substr(0, fileName.size() - kEnd.size());
  const size_t dot = numbers.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  const std::string_view target = numbers.substr(0, dot);
  numbers.remove_prefix(dot + 1);
  // "<process>" or "<process>-<n>".
  const size_t dash = numbers.find('-');
  const std::string_view process = numbers.substr(0, dash);
  const std::string_view count = dash == std::string_view::npos ? "0" : numbers.substr(dash + 1);
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(process) || !digits(count) || process.size() > 10) return std::nullopt;
  const long long number = std::stoll(std::string(process));
  if (number <= 0 || number > INT_MAX) return std::nullopt;
  return TemporaryName{std::string(target), static_cast<int>(number)};
}

bool ProcessRuns(int process) {
  // Another user's process cannot be signalled, but it runs.
  return process > 0 && (::kill(process, 0) == 0 || errno == EPERM);
}

std::unique_ptr<PendingFile> PendingFile::Create(std::string_view gamePath) {
  if (IsReadOnlyFile(gamePath)) return nullptr;
  // The process number keeps two games in one folder apart, the count two
  // writers in one game; a name left by a process that died is passed over.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string temporary = std::string(gamePath) + "." + std::to_string(::getpid()) + "-" +
                            std::to_string(g_temporaryCount.fetch_add(1)) + ".tmp";
    errno = 0;
    auto file = File::Open(temporary, OpenMode::CreateNew);
    if (file)
      return std::unique_ptr<PendingFile>(
          new PendingFile(ResolvePath(gamePath), ResolvePath(temporary), std::move(file)));
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

PendingFile::~PendingFile() {
  file_.reset();
  if (!renamed_) ::unlink(temporary_.c_str());
}

bool PendingFile::Write(const void* source, size_t count) {
  if (!failed_ && (!file_ || file_->Write(source, count) != count)) failed_ = true;
  return !failed_;
}

bool PendingFile::Flush() {
  if (file_) {
    failed_ = failed_ || !file_->Sync();
    file_.reset();
  }
  return !failed_ && !renamed_ && !FaultTriggered("FileRename");
}

bool PendingFile::Commit() {
  if (!Flush() || ::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
  renamed_ = true;
  SyncFolderOf(target_);
  return true;
}

PendingFile::NewFile PendingFile::CommitAs(std::string_view gamePath) {
  if (!Flush()) return NewFile::Failed;
  // A second name for the written file, refused when the name is taken: no
  // moment exists in which another writer's file could be replaced. The
  // temporary name goes with the PendingFile.
  std::string target = ResolvePath(gamePath);
  if (::link(temporary_.c_str(), target.c_str()) != 0) {
    if (errno == EEXIST) return NewFile::Taken;
    // A file system without links may still rename without replacing.
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
      return errno == EEXIST ? NewFile::Taken : NewFile::Failed;
    renamed_ = true;
  }
  SyncFolderOf(target);
  return NewFile::Written;
}

bool WriteFileAtomic(std::string_view gamePath, const void* data, size_t size) {
  auto pending = PendingFile::Create(gamePath);
  return pending && pending->Write(data, size) && pending->Commit();
}

bool ReadWholeFile(std::string_view gamePath, std::vector<uint8_t>& out, uint64_t limit) {
  out.clear();
  auto file = File::Open(gamePath, OpenMode::ReadExisting);
  if (!file) return false;
  uint64_t size = file->Size();
  if (size > limit) return false;
  out.resize(static_cast<size_t>(size));
  out.resize(file->Read(out.data(), out.size()));
  return true;
}

std::unique_ptr<FolderLock> FolderLock::Take(std::string_view nativeFolder) {
  // A lock of the open folder, not a file in it: nothing is left behind, and
  // the system lets it go with the process. A folder that cannot be opened
  // or locked at all keeps no game out.
  int fd = ::open(std::string(nativeFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    if (held) return nullptr;
    fd = -1;
  }
  return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace platform

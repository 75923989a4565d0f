#include "storage/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

namespace dv {
namespace {

std::error_code Errno() { return {errno, std::generic_category()}; }

class FileErrors final : public std::error_category {
 public:
  const char* name() const noexcept override { return "dv.file"; }
  std::string message(int value) const override {
    switch (static_cast<FileError>(value)) {
      case FileError::NotRegularFile:
        return "not a regular file";
      case FileError::TooLarge:
        return "the file is too large";
    }
    return "file error";
  }
};

// Closes a descriptor when it goes out of scope, unless released.
struct Descriptor {
  int fd = -1;
  explicit Descriptor(int f) : fd(f) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  int Release() { return std::exchange(fd, -1); }
};

std::int64_t ModifiedNs(const struct stat& st) {
  return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

FileStamp StampOf(const struct stat& st, std::string_view bytes) {
  FileStamp s;
  s.Exists = true;
  s.Size = bytes.size();
  s.Device = static_cast<std::uint64_t>(st.st_dev);
  s.Inode = static_cast<std::uint64_t>(st.st_ino);
  s.ModifiedNs = ModifiedNs(st);
  s.Hash = HashBytes(bytes);
  return s;
}

std::error_code WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return Errno();
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return {};
}

// A fresh name for each save, so two saves never share a temporary file and a name planted
// in advance cannot be guessed.
std::string TempName(const std::string& target) {
  static thread_local std::mt19937_64 random{std::random_device{}() ^
                                             static_cast<std::uint64_t>(::getpid())};
  static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = target + std::string(TempFileSuffix);
  for (int k = 0; k < 12; ++k) name += Digits[random() % 36];
  return name;
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

}  // namespace

const std::error_category& FileErrorCategory() {
  static const FileErrors category;
  return category;
}

std::error_code make_error_code(FileError e) { return {static_cast<int>(e), FileErrorCategory()}; }

std::uint64_t HashBytes(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // the FNV-1a offset basis and prime
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return h;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code& error,
                                         std::size_t maxBytes, FileStamp* stamp) {
  error.clear();
  // Looked at before opening, so no device is ever opened; checked again on the open file,
  // which may not be the one looked at.
  const auto refuse = [&](const struct stat& st) -> bool {
    if (S_ISDIR(st.st_mode))
      error = std::make_error_code(std::errc::is_a_directory);
    else if (!S_ISREG(st.st_mode))
      error = FileError::NotRegularFile;
    else if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
      error = FileError::TooLarge;
    return static_cast<bool>(error);
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    error = Errno();
    return std::nullopt;
  }
  if (refuse(st)) return std::nullopt;
  // O_NONBLOCK: should a pipe have taken the file's place meanwhile, opening it does not wait.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.fd < 0) {
    error = Errno();
    return std::nullopt;
  }
  if (::fstat(file.fd, &st) != 0) {
    error = Errno();
    return std::nullopt;
  }
  if (refuse(st)) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      error = Errno();
      return std::nullopt;
    }
    if (got == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
      error = FileError::TooLarge;
      return std::nullopt;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  if (stamp) *stamp = StampOf(st, bytes);
  return bytes;
}

FileStamp StampFile(const std::string& path, std::error_code& error) {
  FileStamp stamp;
  if (!ReadWholeFile(path, error, DefaultReadLimit, &stamp) &&
      error == std::errc::no_such_file_or_directory)
    error.clear();
  return stamp;
}

bool ChangedSince(const FileStamp& stamp, const std::string& path, std::error_code& error) {
  error.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return stamp.Exists;
    error = Errno();
    return true;
  }
  if (!stamp.Exists) return true;
  if (static_cast<std::uint64_t>(st.st_dev) == stamp.Device &&
      static_cast<std::uint64_t>(st.st_ino) == stamp.Inode &&
      static_cast<std::uint64_t>(st.st_size) == stamp.Size && ModifiedNs(st) == stamp.ModifiedNs)
    return false;
  const FileStamp now = StampFile(path, error);
  if (error) return true;
  return !now.Exists || now.Size != stamp.Size || now.Hash != stamp.Hash;
}

std::string ResolveLinks(const std::string& path) {
  std::filesystem::path p = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) break;
    const std::filesystem::path to = std::filesystem::read_symlink(p, ec);
    if (ec) break;
    p = (to.is_absolute() ? to : p.parent_path() / to).lexically_normal();
  }
  return p.string();
}

std::error_code WriteFileSafely(const std::string& path, std::string_view bytes) {
  // Replacing a link by a file would leave the link's target with the old data.
  const std::string target = ResolveLinks(path);
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode))
    return S_ISDIR(old.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                : std::error_code(FileError::NotRegularFile);

  // O_EXCL with O_CREAT never opens an existing name, a link included; O_NOFOLLOW says the
  // same once more for systems that would otherwise follow a final link.
  std::string temp;
  int raw = -1;
  for (int attempt = 0; attempt < 100 && raw < 0; ++attempt) {
    temp = TempName(target);
    raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (raw < 0 && errno != EEXIST) return Errno();
  }
  if (raw < 0) return std::make_error_code(std::errc::file_exists);
  Descriptor file(raw);

  std::error_code error;
  // A private file stays private: the new file gets the old one's bits, not the umask's.
  if (replacing && ::fchmod(file.fd, old.st_mode & 07777) != 0) error = Errno();
  if (!error) error = WriteAll(file.fd, bytes);
  // Without this a power cut after the rename can leave an empty file in place of both.
  if (!error && ::fsync(file.fd) != 0) error = Errno();
  if (!error && ::close(file.Release()) != 0) error = Errno();
  if (!error && ::rename(temp.c_str(), target.c_str()) != 0) error = Errno();
  if (error) {
    ::unlink(temp.c_str());
    return error;
  }
  // The rename itself lives in the folder. Once it is done the new file is in place, so a
  // folder that cannot be flushed (some file systems refuse) does not make the save a failure.
  Descriptor folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.fd >= 0) (void)::fsync(folder.fd);
  return {};
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the file lets go of its lock
}

std::optional<FileLock> LockFile(const std::string& path, std::chrono::milliseconds wait,
                                 std::error_code& error) {
  error.clear();
  // The lock file is never removed: removing it would let a waiting program lock a file that
  // is no longer the one the next program opens.
  const std::string lockPath = ResolveLinks(path) + std::string(LockFileSuffix);
  Descriptor lock(
      ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
  if (lock.fd < 0) {
    error = Errno();
    return std::nullopt;
  }
  const auto deadline = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (::flock(lock.fd, LOCK_EX | LOCK_NB) == 0) return FileLock(lock.Release());
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) {
      error = Errno();
      return std::nullopt;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      error = std::make_error_code(std::errc::device_or_resource_busy);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace dv

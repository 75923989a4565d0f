// Whole-file reading, crash-safe replacing of the data files, the lock that keeps two programs'
// saves of one file apart, and the stamp that tells whether a file changed since it was read.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dv {

// Errors of our own file checks, beside the system's errno codes.
enum class FileError {
  NotRegularFile = 1,  // a device, a pipe, a socket: nothing a data file can be
  TooLarge = 2,        // more bytes than the reader allows
};
[[nodiscard]] const std::error_category& FileErrorCategory();
[[nodiscard]] std::error_code make_error_code(FileError e);

// What a file was when it was read: enough to tell cheaply whether it has been replaced since.
struct FileStamp {
  bool Exists = false;
  std::uint64_t Size = 0;
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  std::int64_t ModifiedNs = 0;  // modification time, nanoseconds since the epoch
  std::uint64_t Hash = 0;       // HashBytes of the content

  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// 64-bit FNV-1a of the bytes; tells two contents apart, not a secret.
[[nodiscard]] std::uint64_t HashBytes(std::string_view bytes);

// Without a limit of its own a reader takes at most this many bytes (64 MiB).
inline constexpr std::size_t DefaultReadLimit = std::size_t{64} << 20;

// Reads the whole file as bytes, following links. nullopt with error set when it cannot be
// opened or read; error is std::errc::no_such_file_or_directory when there is no file at path,
// std::errc::is_a_directory for a folder, FileError::NotRegularFile for a device, a pipe or a
// socket (never opened for waiting: a pipe does not hang the reader) and FileError::TooLarge
// for more than maxBytes. When stamp is given it describes the very file that was read.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       std::error_code& error,
                                                       std::size_t maxBytes = DefaultReadLimit,
                                                       FileStamp* stamp = nullptr);

// The stamp of the file at path now (reads it to hash it); Exists false when there is none.
[[nodiscard]] FileStamp StampFile(const std::string& path, std::error_code& error);

// Whether the file at path is no longer the one stamped: it appeared, went away or holds other
// bytes. Cheap when nothing happened (one stat); the content is read and hashed only when the
// file's identity, size or time differ, so a rewrite of the same bytes is not a change. An error
// reading it counts as a change.
[[nodiscard]] bool ChangedSince(const FileStamp& stamp, const std::string& path,
                                std::error_code& error);

// The file a path finally names: links followed one by one (a relative link is resolved from
// its own folder), up to 40 of them. A path that is no link is returned as it is; a dangling
// link gives the path it points at.
[[nodiscard]] std::string ResolveLinks(const std::string& path);

// Replaces the file at path with bytes without ever leaving half a file. A link at path is
// followed, so the link stays and its target gets the bytes. The bytes go to a new temporary
// file of a unique name beside the target, created exclusively (never through an existing
// file or link) with the permission bits of the file it replaces; it is flushed to the disk,
// renamed over the target, and the folder is flushed too. On any failure the old file is left
// as it was, the temporary file is removed, and the error says why (no permission, disk
// full, ...).
[[nodiscard]] std::error_code WriteFileSafely(const std::string& path, std::string_view bytes);

// Temporary files WriteFileSafely writes beside its target are named target + this + a
// random part.
inline constexpr std::string_view TempFileSuffix = ".tmp-";
// The lock file of a data file: beside the file a path finally names.
inline constexpr std::string_view LockFileSuffix = ".lock";

// An advisory lock (flock) on a data file's lock file, held while the object lives. Programs
// that read, change and save the file take it first, so no save is lost between another's read
// and rename. Readers that only read need none: a rename never shows half a file.
class FileLock {
 public:
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  friend std::optional<FileLock> LockFile(const std::string&, std::chrono::milliseconds,
                                          std::error_code&);
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// How long a program waits for another's save before it reports the file busy.
inline constexpr std::chrono::milliseconds DefaultLockWait{3000};

// Takes the lock of the data file at path, waiting up to wait for another holder to let go.
// nullopt with error std::errc::device_or_resource_busy when it is still held then, or the
// system's reason when the lock file cannot be made (a read-only folder, ...).
[[nodiscard]] std::optional<FileLock> LockFile(const std::string& path,
                                               std::chrono::milliseconds wait,
                                               std::error_code& error);

}  // namespace dv

template <>
struct std::is_error_code_enum<dv::FileError> : std::true_type {};

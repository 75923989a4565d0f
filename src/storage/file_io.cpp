#include "storage/file_io.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#if __has_include(<unistd.h>)
#include <unistd.h>
#define DV_HAVE_FSYNC 1
#endif

namespace dv {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

std::error_code LastError(std::errc fallback) {
  return errno != 0 ? std::error_code(errno, std::generic_category())
                    : std::make_error_code(fallback);
}

// Writes, flushes and closes; the first failure wins.
std::error_code WriteAndClose(std::FILE* raw, std::string_view bytes) {
  FilePtr file(raw);
  errno = 0;
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), raw) != bytes.size())
    return LastError(std::errc::io_error);
  if (std::fflush(raw) != 0) return LastError(std::errc::io_error);
#ifdef DV_HAVE_FSYNC
  // Without this a power cut after the rename can leave an empty file in place of both.
  if (::fsync(::fileno(raw)) != 0) return LastError(std::errc::io_error);
#endif
  if (std::fclose(file.release()) != 0) return LastError(std::errc::io_error);
  return {};
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::error_code& error) {
  error.clear();
  std::error_code statError;
  if (std::filesystem::is_directory(path, statError)) {
    error = std::make_error_code(std::errc::is_a_directory);
    return std::nullopt;
  }
  errno = 0;
  FilePtr file(std::fopen(path.c_str(), "rb"));
  if (!file) {
    error = LastError(std::errc::io_error);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  if (std::ferror(file.get())) {
    error = LastError(std::errc::io_error);
    return std::nullopt;
  }
  return bytes;
}

std::error_code WriteFileSafely(const std::string& path, std::string_view bytes) {
  const std::string temp = path + std::string(TempFileSuffix);
  errno = 0;
  std::FILE* raw = std::fopen(temp.c_str(), "wb");
  if (!raw) return LastError(std::errc::io_error);
  std::error_code error = WriteAndClose(raw, bytes);
  if (!error) std::filesystem::rename(temp, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
  }
  return error;
}

}  // namespace dv

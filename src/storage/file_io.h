// Whole-file reading and crash-safe replacing of the two data files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace dv {

// Reads the whole file as bytes. nullopt with error set when it cannot be opened or read;
// error is std::errc::no_such_file_or_directory when there is no file at path.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::string& path,
                                                       std::error_code& error);

// Replaces the file at path with bytes without ever leaving half a file: the bytes go to the
// sibling path + ".tmp", which is flushed to the disk and then renamed over path. On any
// failure the old file is left as it was, the temporary file is removed, and the error says why
// (no permission, disk full, ...).
[[nodiscard]] std::error_code WriteFileSafely(const std::string& path, std::string_view bytes);

// Suffix of the temporary file WriteFileSafely writes beside its target.
inline constexpr std::string_view TempFileSuffix = ".tmp";

}  // namespace dv

// The player profile file "Player_Profiles.ini" and the operations on the profile list that
// go with it: creating a profile, finding the first one, loading at start-up and saving at
// shutdown. Also the data paths of both data files.
//
// File layout (all integers little-endian two's complement, no padding anywhere):
//   Long version (1), Long N, then N entries of
//     Long L1, L1 bytes Name, Long L2, L2 bytes RangeText   (Windows-1252, no terminator)
//     169 x (On block record, Seen block record), 188 bytes each:
//       Long Rank1, Long Rank2, Integer 1, Long 16, Long 0 (the array descriptor of Combos),
//       16 x (Integer Live, Long Suit1, Long Suit2), Long ComboCount,
//       Integer SuitedOnly, Integer OffsuitOnly, Integer Complete
// Integers are 16-bit, Longs 32-bit; a Boolean is an Integer holding 0 or -1 (FF FF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "range/blocks.h"
#include "storage/file_io.h"

namespace dv {

inline constexpr std::string_view ProfileFileName = "Player_Profiles.ini";
inline constexpr std::string_view PrefsFileName = "MyPrefs.ini";
// A damaged profile file is kept beside itself under this suffix before it is replaced.
inline constexpr std::string_view DamagedSuffix = ".damaged";
// And a file of another version under this one, so a later version's profiles are never lost.
inline constexpr std::string_view OtherVersionSuffix = ".other-version";
inline constexpr std::string_view GenericProfileName = "Generic";

inline constexpr std::int32_t ProfileFileVersion = 1;
// Version fields from 0 to this are taken as another version of the format; anything else (a
// negative number, or the first bytes of some other file, such as text) makes the file damaged.
inline constexpr std::int32_t MaxPlausibleVersion = 1000;
// The largest profile file read: 64 MiB, room for about a thousand profiles (63,552 bytes and
// the two texts each). A larger file is refused as it is, so nothing can make a reader eat
// memory.
inline constexpr std::size_t MaxProfileFileBytes = std::size_t{64} << 20;
inline constexpr std::size_t BlockRecordSize = 188;
// Both ranges of one profile: 169 x 2 x 188 = 63,544 bytes.
inline constexpr std::size_t ProfileBlocksSize = BlockCount * 2 * BlockRecordSize;

struct DataPaths {
  std::string ProgramFolder;    // always ends in the path separator
  std::string ProfileFilePath;  // ProgramFolder + "Player_Profiles.ini"
  std::string PrefsFilePath;    // ProgramFolder + "MyPrefs.ini"
};

// The data paths for a folder: the program's own folder, or the one given by --data-dir. A
// folder that already ends in a separator (a root such as "/" or "D:\") is used unchanged, so
// the separator is never doubled; an empty folder means the current one ("./").
[[nodiscard]] DataPaths SetDataPaths(std::string_view folder);

// Gives a profile fresh, empty ranges: every block gets its grid ranks, no combination, no flag,
// and all 16 entries of its combination list are reset.
void InitProfile(PlayerProfile& profile);

// Creates a profile with empty ranges and an empty range text in the lowest unused entry (empty
// name), or in a new entry at the end, and returns its index. Does not look for an existing
// profile of the same name. Showing it is the player selector's business.
int AddProfile(ProfileList& list, std::string_view name);

// The index of the first profile with a name; when there is none, AddProfile("Generic").
int FirstProfile(ProfileList& list);

// The index of the first profile named exactly name, or -1 when none is.
[[nodiscard]] int ProfileIndexOf(const ProfileList& list, std::string_view name);

// Longest profile name, in characters, that Save and a profiles text import accept; the
// player box shows about this many.
inline constexpr int MaxProfileNameLength = 40;

// A name with a line break would show as two in every list, and as two lines of a profiles
// text; no control character (C0, DEL, C1) belongs in a profile name. name is UTF-8.
[[nodiscard]] bool NameHasControlCharacter(std::string_view name);

// The counted string of the file: Long byte count, then the Windows-1252 bytes, appended to
// file. text is UTF-8; false (and nothing appended) when it cannot be stored in Windows-1252.
[[nodiscard]] bool WriteCountedString(std::string_view text, std::string& file);

// Reads little-endian fields from a byte buffer and never past its end: a read that does not
// fit fails and leaves the position where it was.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  [[nodiscard]] bool ReadInt32(std::int32_t& value);
  [[nodiscard]] bool ReadBytes(std::size_t count, std::string_view& out);
  [[nodiscard]] std::size_t Offset() const { return offset_; }
  [[nodiscard]] std::size_t Remaining() const { return bytes_.size() - offset_; }

 private:
  std::string_view bytes_;
  std::size_t offset_ = 0;
};

// Reads a counted string and returns it as UTF-8; nullopt, with the position unchanged, when
// the count is missing, negative or more than the bytes that remain.
[[nodiscard]] std::optional<std::string> ReadCountedString(ByteReader& file);

// The whole file for the used profiles (non-empty Name) in index order; unused entries are
// skipped. nullopt when a name or range text cannot be stored in Windows-1252; badName then
// names the first such profile (the window refuses such names, so this is a guard only).
[[nodiscard]] std::optional<std::string> SerialiseProfiles(const ProfileList& list,
                                                           std::string* badName = nullptr);

enum class ProfileFileStatus {
  Loaded,           // the file's profiles replaced the list
  Missing,          // no file: first run, nothing to ask
  VersionMismatch,  // a version other than 1; Message is the question to ask
  Damaged,          // unreadable or not a sound file; Message is the question to ask
};

struct ProfileParse {
  ProfileFileStatus Status = ProfileFileStatus::Damaged;
  std::int32_t Version = 0;  // as read, when at least 4 bytes were there
  std::string Problem;       // for Damaged: what is wrong, in words
  ProfileList List;          // for Loaded
};

// Reads a whole profile file from memory. A file is taken only when every count, length,
// rank, suit and combination count is sound and no byte is left over; otherwise it is refused
// as a whole (Damaged) with the reason and the offset where reading stopped.
[[nodiscard]] ProfileParse ParseProfileFile(std::string_view bytes);

// The question for a file of another version, as the program has always asked it ("Player
// Profile file version 2 is a newer format.", CRLF, ...), ending with where Yes keeps the file.
[[nodiscard]] std::string VersionMessage(std::int32_t version, std::string_view backupPath);
// The question for a damaged file; backupPath is where Yes keeps it.
[[nodiscard]] std::string DamagedMessage(std::string_view problem, std::string_view backupPath);

struct ProfileLoadResult {
  ProfileFileStatus Status = ProfileFileStatus::Missing;
  std::string Message;  // the Yes/No question for VersionMismatch and Damaged, else empty
  // Where Yes keeps the file: the suffix for KeepDamagedProfileFile.
  std::string_view BackupSuffix = DamagedSuffix;
};

// Start-up. Loaded: the list is replaced by the file's profiles. Missing: nothing changes.
// VersionMismatch and Damaged: the list and the file are untouched and the window asks Message
// with Yes/No. On No it ends the program at once (the file stays byte for byte as it is); on Yes
// it goes on without the file's profiles, first calling KeepDamagedProfileFile with BackupSuffix.
// When stamp is given it describes the file that was read (Exists false when there was none),
// for SaveProfilesMerged to tell later whether another program has changed it since.
ProfileLoadResult LoadProfiles(ProfileList& list, const std::string& profileFilePath,
                               FileStamp* stamp = nullptr);

// Where a damaged file at path is kept: path + ".damaged", or ".damaged.2", ".damaged.3", ...
// when that exists already, so an earlier backup is never overwritten. (The same with
// OtherVersionSuffix for a file of another version.)
[[nodiscard]] std::string DamagedBackupPath(const std::string& path,
                                            std::string_view suffix = DamagedSuffix);

// Moves the file to DamagedBackupPath, so nothing overwrites it. On failure the window should
// say so; the file is still where it was then.
[[nodiscard]] std::error_code KeepDamagedProfileFile(const std::string& path,
                                                     std::string_view suffix = DamagedSuffix);

// Shutdown: writes the used profiles safely (see WriteFileSafely). On failure the old file is
// as it was, and the error says why (FileError::TooLarge for more than MaxProfileFileBytes,
// which the loader would refuse); the preferences file is saved independently of this.
[[nodiscard]] std::error_code SaveProfiles(const ProfileList& list,
                                           const std::string& profileFilePath);

// "Could not save <path>: <reason>" for the window's message after a failed save.
[[nodiscard]] std::string SaveFailedMessage(std::string_view path, const std::error_code& error);

}  // namespace dv

/*
 * Turns a list of player profiles into the bytes of one little-endian binary file and back, and
 * wraps that in loading, saving and setting aside a file that cannot be used. Writing goes from
 * SaveProfiles through SerialiseProfiles to the Put helpers; reading goes from LoadProfiles
 * through ParseProfileFile, where one ByteReader moves forward over the bytes. The two directions
 * share no table of the layout, so a field changed in PutBlock must change at the same offset in
 * ReadBlock. An empty name marks a free slot in the list, and such slots are not written.
 */
#include "storage/profile_file.h"

#include <filesystem>
#include <vector>

#include "range/holdings.h"
#include "storage/cp1252.h"
#include "storage/file_io.h"

namespace dv {
namespace {

// Used in the message texts only; the profile file itself is binary and has no lines.
constexpr std::string_view LineBreak = "\r\n";

// Smallest possible profile entry: two empty counted strings and the block records.
constexpr std::size_t MinEntrySize = 8 + ProfileBlocksSize;

// Low byte first. The value goes through an unsigned type so the shift brings in no sign bits: 258
// gives 02 01, and -1 gives FF FF.
void PutInt16(std::string& out, std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

// Low byte first, as Long reads it back: 300 is 0x12C and gives 2C 01 00 00.
void PutInt32(std::string& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((u >> shift) & 0xFF);
}

// True is written as -1, the bytes FF FF, while Boolean accepts any non-zero value on the way
// back.
void PutBool(std::string& out, bool value) { PutInt16(out, value ? -1 : 0); }

// Fields follow one another without padding, so their order alone fixes the offsets ReadBlock
// uses: two ranks (8 bytes), the list's shape (10), sixteen combinations of 10 bytes each, then
// the count at 178 and the three flags at 182, 184 and 186.
void PutBlock(std::string& out, const RangeBlock& block) {
  PutInt32(out, block.Rank1);
  PutInt32(out, block.Rank2);
  PutInt16(out, 1);                              // dimensions of Combos
  PutInt32(out, MaxBlockCombos);                 // elements of Combos
  PutInt32(out, 0);                              // lower bound of Combos
  for (const SuitCombo& combo : block.Combos) {  // all 16, used or not
    PutBool(out, combo.Live);
    PutInt32(out, combo.Suit1);
    PutInt32(out, combo.Suit2);
  }
  PutInt32(out, block.ComboCount);
  PutBool(out, block.SuitedOnly);
  PutBool(out, block.OffsuitOnly);
  PutBool(out, block.Complete);
}

// The offset counts from the start of the file, so a reported problem can be found in a hex
// editor.
std::string At(std::size_t offset) { return " (at byte " + std::to_string(offset) + ")"; }

// Fields of a fixed-size record at their offsets; the caller has checked the record's size.
std::int32_t Long(std::string_view record, std::size_t offset) {
  std::uint32_t u = 0;
  // Runs from the highest byte (k = 3) down to 0, so 2C 01 00 00 builds up to 300. Without the
  // cast to uint8_t a byte of 0x80 or more could be sign-extended and spoil the bits above it.
  for (std::size_t k = 4; k-- > 0;) u = (u << 8) | static_cast<std::uint8_t>(record[offset + k]);
  return static_cast<std::int32_t>(u);
}

std::int16_t Integer(std::string_view record, std::size_t offset) {
  const auto lo = static_cast<std::uint8_t>(record[offset]);
  const auto hi = static_cast<std::uint8_t>(record[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Any non-zero Integer reads as True, as the format's Booleans always have.
bool Boolean(std::string_view record, std::size_t offset) { return Integer(record, offset) != 0; }

// Reads one block record for grid block index; a text saying what is wrong, or nothing.
std::optional<std::string> ReadBlock(ByteReader& in, int index, RangeBlock& block) {
  // Taken before the read, because ReadBytes moves the reader on and the messages need the
  // record's own start.
  const std::size_t start = in.Offset();
  const std::string name = "block " + std::to_string(index);
  std::string_view r;
  // The whole record is taken in one step; this is the size check that Long, Integer and Boolean
  // rely on below.
  if (!in.ReadBytes(BlockRecordSize, r)) return "the file ends inside " + name + At(start);
  block.Rank1 = Long(r, 0);
  block.Rank2 = Long(r, 4);
  // Ranks are fixed by the block's place in the grid; other ranks would make it another class.
  if (block.Rank1 != BlockRank1(index) || block.Rank2 != BlockRank2(index))
    return name + " has the ranks " + std::to_string(block.Rank1) + " and " +
           std::to_string(block.Rank2) + At(start);
  // These three values describe the list's shape and are the constants PutBlock writes. The
  // offsets below hold only for that shape, so anything else is refused before a combination is
  // read.
  if (Integer(r, 8) != 1 || Long(r, 10) != MaxBlockCombos || Long(r, 14) != 0)
    return name + " has a combination list of another shape" + At(start + 8);
  for (int k = 0; k < MaxBlockCombos; ++k) {
    // 18 bytes come before the list and each combination takes 10 (a 2-byte flag and two 4-byte
    // suits): k = 2 starts at 38, and k = 15 ends at 178, where the count begins.
    const std::size_t at = 18 + 10 * static_cast<std::size_t>(k);
    block.Combos[k] = SuitCombo{Boolean(r, at), Long(r, at + 2), Long(r, at + 6)};
  }
  // Must be checked before the loop below, which uses it as the limit for indexing Combos.
  block.ComboCount = Long(r, 178);
  if (block.ComboCount < 0 || block.ComboCount > MaxBlockCombos)
    return name + " claims " + std::to_string(block.ComboCount) + " combinations" + At(start + 178);
  // Unused entries are kept as they are; only the members must be cards.
  for (int k = 0; k < block.ComboCount; ++k) {
    const SuitCombo& c = block.Combos[k];
    if (c.Suit1 < -1 || c.Suit1 > 3 || c.Suit2 < -1 || c.Suit2 > 3)
      return name + " holds a combination with a suit out of range" + At(start + 18 + 10 * k);
  }
  block.SuitedOnly = Boolean(r, 182);
  block.OffsuitOnly = Boolean(r, 184);
  block.Complete = Boolean(r, 186);
  return std::nullopt;
}

// The holdings the profile's ranges stand for must be two different cards each, and none twice;
// otherwise every calculation would count a holding twice, or deal one card twice. Blocks
// read as sound one by one can still break this: a member repeated, a pair of one card twice,
// the same two cards in the suited and the offsuit block of their ranks.
std::optional<std::string> RepeatedHolding(const PlayerProfile& profile) {
  // Works on the expanded list rather than block by block, since a clash can lie between two
  // blocks.
  const HoldingList list = ExpandRange(profile);
  std::vector<bool> seen(52 * 52, false);
  for (int i = 0; i < list.Count(); ++i) {
    const Holding& h = list.Holdings[i];
    // Numbers a card by rank, then suit: rank 14 with suit 3 gives 12 * 4 + 3 = 51.
    const int a = (h.Rank1 - 2) * 4 + h.Suit1, b = (h.Rank2 - 2) * 4 + h.Suit2;  // 0..51
    if (a == b) return "its ranges hold " + HoldingText(h) + ", one card twice";
    // The lower card goes first, so a holding has one key whichever way round its cards stand: 3
    // and 5, or 5 and 3, both give 3 * 52 + 5 = 161.
    const int key = a < b ? a * 52 + b : b * 52 + a;
    if (seen[key]) return "its ranges hold " + HoldingText(h) + " twice";
    seen[key] = true;
  }
  return std::nullopt;
}

// Starts from a fresh result, so profiles read before the problem was found are not handed out
// with it.
ProfileParse Refused(std::string problem) {
  ProfileParse result;
  result.Status = ProfileFileStatus::Damaged;
  result.Problem = std::move(problem);
  return result;
}

}  // namespace

// An empty folder becomes "." so that back() has a character to look at and the paths stay
// relative to the current folder. A separator is added only when the folder does not already end
// in one; a slash counts too, even where the platform prefers another character.
DataPaths SetDataPaths(std::string_view folder) {
  const char separator = static_cast<char>(std::filesystem::path::preferred_separator);
  DataPaths paths;
  paths.ProgramFolder = folder.empty() ? std::string(".") : std::string(folder);
  const char last = paths.ProgramFolder.back();
  if (last != separator && last != '/') paths.ProgramFolder += separator;
  paths.ProfileFilePath = paths.ProgramFolder + std::string(ProfileFileName);
  paths.PrefsFilePath = paths.ProgramFolder + std::string(PrefsFileName);
  return paths;
}

void InitProfile(PlayerProfile& profile) { InitProfileBlocks(profile); }

// Reuses the first slot with an empty name, which leaves the other profiles at their indexes, and
// appends only when there is none. The slot is reset in full, because it may still hold an earlier
// profile's blocks and range text. Given an empty name, the slot goes on counting as free.
int AddProfile(ProfileList& list, std::string_view name) {
  int index = -1;
  for (int i = 0; i < list.ProfileCount(); ++i) {
    if (list.Profiles[i].Name.empty()) {
      index = i;
      break;
    }
  }
  if (index < 0) {
    list.Profiles.emplace_back();
    index = list.ProfileCount() - 1;
  }
  // Taken only after emplace_back, which may move the elements and would leave an earlier
  // reference dangling.
  PlayerProfile& profile = list.Profiles[index];
  InitProfile(profile);
  profile.RangeText.clear();
  profile.Name = std::string(name);
  return index;
}

// Gives a usable index even for an empty list, by adding the generic profile; the list may
// therefore grow.
int FirstProfile(ProfileList& list) {
  for (int i = 0; i < list.ProfileCount(); ++i)
    if (!list.Profiles[i].Name.empty()) return i;
  return AddProfile(list, GenericProfileName);
}

// Compares the names byte for byte, so case matters. An empty name finds the first free slot, not
// a profile.
int ProfileIndexOf(const ProfileList& list, std::string_view name) {
  for (int i = 0; i < list.ProfileCount(); ++i)
    if (list.Profiles[i].Name == name) return i;
  return -1;
}

bool NameHasControlCharacter(std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    // char may be signed; without the cast, bytes from 0x80 up could turn negative and pass for
    // control characters.
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return true;
    // The C1 controls U+0080..U+009F are C2 80..C2 9F in UTF-8.
    if (c == 0xC2 && i + 1 < name.size() &&
        (static_cast<unsigned char>(name[i + 1]) & 0xE0) == 0x80)
      return true;
  }
  return false;
}

// The count is in Windows-1252 bytes, not UTF-8 ones: an e with an acute accent takes two bytes in
// text but counts as one. "Ann" becomes 03 00 00 00 41 6E 6E. Both checks come before the first
// append, so on failure file is unchanged.
bool WriteCountedString(std::string_view text, std::string& file) {
  const std::optional<std::string> bytes = Utf8ToCp1252(text);
  if (!bytes || bytes->size() > static_cast<std::size_t>(INT32_MAX)) return false;
  PutInt32(file, static_cast<std::int32_t>(bytes->size()));
  file += *bytes;
  return true;
}

// On failure neither value nor the position changes, so the caller can still report where the
// field began.
bool ByteReader::ReadInt32(std::int32_t& value) {
  if (Remaining() < 4) return false;
  value = Long(bytes_, offset_);
  offset_ += 4;
  return true;
}

// Hands out a view into the reader's bytes, not a copy, so out must not be used after those bytes
// are gone.
bool ByteReader::ReadBytes(std::size_t count, std::string_view& out) {
  if (Remaining() < count) return false;
  out = bytes_.substr(offset_, count);
  offset_ += count;
  return true;
}

std::optional<std::string> ReadCountedString(ByteReader& file) {
  // The count may be read successfully and the text still not fit; putting the reader back to this
  // copy undoes both steps together.
  const ByteReader start = file;
  std::int32_t count = 0;
  std::string_view bytes;
  // The sign is tested before the cast, which would turn -1 into an enormous size.
  if (!file.ReadInt32(count) || count < 0 ||
      !file.ReadBytes(static_cast<std::size_t>(count), bytes)) {
    file = start;
    return std::nullopt;
  }
  return Cp1252ToUtf8(bytes);
}

std::optional<std::string> SerialiseProfiles(const ProfileList& list, std::string* badName) {
  int used = 0;
  // The count stands in the file ahead of the profiles, so the named ones are counted first. This
  // test must match the one that skips slots below, or the announced number would be wrong.
  for (const PlayerProfile& p : list.Profiles) used += p.Name.empty() ? 0 : 1;
  std::string out;
  // Only an estimate to save reallocations: 8 bytes of header, and 64 per profile for its two
  // texts. Longer texts still fit, as the string grows.
  out.reserve(8 + static_cast<std::size_t>(used) * (MinEntrySize + 64));
  PutInt32(out, ProfileFileVersion);
  PutInt32(out, used);
  for (const PlayerProfile& p : list.Profiles) {
    if (p.Name.empty()) continue;
    // One text that Windows-1252 cannot hold stops the whole list; badName gets the profile's name
    // even when its range text is the cause.
    if (!WriteCountedString(p.Name, out) || !WriteCountedString(p.RangeText, out)) {
      if (badName) *badName = p.Name;
      return std::nullopt;
    }
    // The two ranges alternate block by block, on then seen, and ParseProfileFile reads them in
    // the same order.
    for (int i = 0; i < BlockCount; ++i) {
      PutBlock(out, p.OnBlocks[i]);
      PutBlock(out, p.SeenBlocks[i]);
    }
  }
  return out;
}

ProfileParse ParseProfileFile(std::string_view bytes) {
  ByteReader in(bytes);
  std::int32_t version = 0, count = 0;
  if (!in.ReadInt32(version)) return Refused("it is too short to hold a version number");
  // A number outside the plausible range means some other kind of file and is reported as damage;
  // one inside it that differs from the current version is reported as a version mismatch.
  if (version < 0 || version > MaxPlausibleVersion) {
    return Refused("its first bytes are not a profile file's (the version field holds " +
                   std::to_string(version) + ")");
  }
  // Nothing after the version field is interpreted here, since the rest is only known to follow
  // this layout when the version matches.
  if (version != ProfileFileVersion) {
    ProfileParse result;
    result.Status = ProfileFileStatus::VersionMismatch;
    result.Version = version;
    return result;
  }
  if (!in.ReadInt32(count)) return Refused("it ends before the number of profiles" + At(4));
  // Checked against what remains before anything is allocated, so a huge count costs nothing.
  if (count < 0 || static_cast<std::size_t>(count) > in.Remaining() / MinEntrySize)
    return Refused("it announces " + std::to_string(count) + " profiles but holds " +
                   std::to_string(in.Remaining()) + " bytes for them" + At(4));
  ProfileParse result;
  result.Version = version;
  // Sized once before the loop, so the reference to each profile stays valid while it is filled.
  result.List.Profiles.resize(static_cast<std::size_t>(count));
  for (int p = 0; p < count; ++p) {
    PlayerProfile& profile = result.List.Profiles[p];
    InitProfile(profile);
    const std::string which = "profile " + std::to_string(p + 1) + ": ";
    for (std::string* text : {&profile.Name, &profile.RangeText}) {
      const std::size_t start = in.Offset();
      std::optional<std::string> read = ReadCountedString(in);
      if (!read) {
        return Refused(which + (text == &profile.Name ? "its name" : "its range text") +
                       " is longer than the rest of the file or has a negative length" + At(start));
      }
      *text = std::move(*read);
    }
    for (int i = 0; i < BlockCount; ++i) {
      for (RangeBlocks* range : {&profile.OnBlocks, &profile.SeenBlocks}) {
        if (std::optional<std::string> problem = ReadBlock(in, i, (*range)[i]))
          return Refused(which + *problem);
      }
    }
    // Needs both ranges complete, so it runs only after the profile's last block.
    if (std::optional<std::string> problem = RepeatedHolding(profile))
      return Refused(which + *problem);
  }
  if (in.Remaining() != 0)
    return Refused(std::to_string(in.Remaining()) + " bytes are left over after the last profile" +
                   At(in.Offset()));
  // Set last, once every profile has passed and no byte is left over.
  result.Status = ProfileFileStatus::Loaded;
  return result;
}

// Expects a version other than the current one, since an equal number would be called newer. The
// wording matches the caller's plan: the old file is set aside, then a new one is saved.
std::string VersionMessage(std::int32_t version, std::string_view backupPath) {
  std::string text = "Player Profile file version " + std::to_string(version) + " is ";
  text += version < ProfileFileVersion ? "an old " : "a newer ";
  text += "format.";
  text += LineBreak;
  text += "(it was made with a different version to the current version).";
  text += LineBreak;
  text += "(Not loaded)";
  text += LineBreak;
  text += LineBreak;
  text += "A copy will be kept as ";
  text += backupPath;
  text +=
      " and the file will be overwritten at the end of your current session. Are you OK with "
      "that?";
  return text;
}

// problem is a clause that continues the sentence and has no full stop, as one is added here: "it
// ends before the number of profiles (at byte 4)".
std::string DamagedMessage(std::string_view problem, std::string_view backupPath) {
  std::string text = "Player Profile file is damaged: ";
  text += problem;
  text += '.';
  text += LineBreak;
  text += "(Not loaded)";
  text += LineBreak;
  text += LineBreak;
  text += "A copy will be kept as ";
  text += backupPath;
  text +=
      " and the file will be overwritten at the end of your current session. Are you OK with "
      "that?";
  return text;
}

// Replaces list only when the whole file was accepted; in every other case the caller's profiles
// stay as they were. A missing file gives no message, unlike one that exists but cannot be read,
// which is treated as damaged.
ProfileLoadResult LoadProfiles(ProfileList& list, const std::string& profileFilePath,
                               FileStamp* stamp) {
  ProfileLoadResult result;
  std::error_code error;
  // Cleared first so that a stamp from an earlier load cannot be mistaken for this one's.
  if (stamp) *stamp = FileStamp{};
  std::optional<std::string> bytes =
      ReadWholeFile(profileFilePath, error, MaxProfileFileBytes, stamp);
  if (!bytes) {
    if (error == std::errc::no_such_file_or_directory) {
      result.Status = ProfileFileStatus::Missing;
      return result;
    }
    result.Status = ProfileFileStatus::Damaged;
    result.Message = DamagedMessage("it could not be read (" + error.message() + ")",
                                    DamagedBackupPath(profileFilePath));
    return result;
  }
  ProfileParse parse = ParseProfileFile(*bytes);
  result.Status = parse.Status;
  switch (parse.Status) {
    case ProfileFileStatus::Loaded:
      list = std::move(parse.List);
      break;
    case ProfileFileStatus::VersionMismatch:
      // The same suffix goes into the result and into the path the message names, so the two
      // agree.
      result.BackupSuffix = OtherVersionSuffix;
      result.Message =
          VersionMessage(parse.Version, DamagedBackupPath(profileFilePath, OtherVersionSuffix));
      break;
    case ProfileFileStatus::Damaged:
      result.Message = DamagedMessage(parse.Problem, DamagedBackupPath(profileFilePath));
      break;
    // Parsing does not give this status, as a missing file has already returned above; the case
    // keeps the switch complete.
    case ProfileFileStatus::Missing:
      break;
  }
  return result;
}

// Tries the plain suffix, then numbers from 2: path + suffix, then the same with ".2", then ".3",
// so earlier copies keep their names. The error argument keeps exists from throwing.
std::string DamagedBackupPath(const std::string& path, std::string_view suffix) {
  std::string candidate = path + std::string(suffix);
  std::error_code error;
  for (int n = 2; std::filesystem::exists(candidate, error); ++n)
    candidate = path + std::string(suffix) + "." + std::to_string(n);
  return candidate;
}

std::error_code KeepDamagedProfileFile(const std::string& path, std::string_view suffix) {
  // A rename needs neither the file's bytes (it may be unreadable) nor free space, and the
  // shutdown's save then starts a new file instead of replacing the old one.
  std::error_code error;
  std::filesystem::rename(path, DamagedBackupPath(path, suffix), error);
  return error;
}

// Refuses before touching the disk when a text does not fit Windows-1252 or the result is larger
// than LoadProfiles would read, so in both cases the old file stays.
std::error_code SaveProfiles(const ProfileList& list, const std::string& profileFilePath) {
  std::optional<std::string> bytes = SerialiseProfiles(list);
  if (!bytes) return std::make_error_code(std::errc::illegal_byte_sequence);
  // A file the loader refuses would take every profile in it out of reach at the next start;
  // the old file is better kept.
  if (bytes->size() > MaxProfileFileBytes) return FileError::TooLarge;
  return WriteFileSafely(profileFilePath, *bytes);
}

std::string SaveFailedMessage(std::string_view path, const std::error_code& error) {
  std::string text = "Could not save ";
  text += path;
  text += ": ";
  text += error.message();
  text += '.';
  return text;
}

}  // namespace dv

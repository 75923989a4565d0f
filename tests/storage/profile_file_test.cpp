/*
 * Checks how player profiles travel between memory and a little-endian binary file: writing,
 * strict parsing, loading with a status, and backing up a refused file. FixtureFile assembles its
 * bytes by hand, so a mistake shared by writer and reader still shows. It serves as the good input
 * and, cut short or patched at fixed offsets, as the source of damaged ones. The tests with real
 * files follow one order: LoadProfiles leaves a refused file in place, KeepDamagedProfileFile
 * moves it aside, and SaveProfiles then writes the free path. Saving and backing up return an
 * error, so a true result means failure.
 */
#include "storage/profile_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "storage/file_io.h"
#include "temp_folder.h"

namespace dv {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Builds a file byte by byte, independently of the writer under test.
struct Bytes {
  std::string Data;
  // Takes 64 bits so that string sizes and negative values both fit, then keeps the low 32, low
  // byte first: 14 becomes 0E 00 00 00 and -1 becomes FF FF FF FF.
  Bytes& Long(std::int64_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) Data += static_cast<char>((u >> (8 * k)) & 0xFF);
    return *this;
  }
  // Two bytes, low byte first. Booleans use it as well: true is -1, written FF FF, and false is 00
  // 00.
  Bytes& Integer(int v) {
    const auto u = static_cast<std::uint16_t>(v);
    Data += static_cast<char>(u & 0xFF);
    Data += static_cast<char>(u >> 8);
    return *this;
  }
  // The argument must already be in Windows-1252, because the count in front is its size in bytes.
  // No terminator follows, so an empty text is four zero bytes.
  Bytes& Text(const std::string& cp1252) {
    Long(static_cast<std::int64_t>(cp1252.size()));
    Data += cp1252;
    return *this;
  }
};

// One block record: ranks, the descriptor, 16 entries (live, suit1, suit2), count, flags.
void PutRecord(Bytes& b, int r1, int r2, const std::vector<SuitCombo>& entries, int count,
               bool suited, bool offsuit, bool complete) {
  // These fields take 4 + 4 + 2 + 4 + 4 = 18 bytes, the entries 16 * 10 = 160, the count 4 and the
  // flags 6, which makes 188. The patches in DamageCases rely on it: entries start at 18, the
  // count is at 178 and the flags at 182.
  b.Long(r1).Long(r2).Integer(1).Long(16).Long(0);
  for (int k = 0; k < 16; ++k) {
    // A short list is padded with default entries, since the record has the same size whatever its
    // count says.
    const SuitCombo c = k < static_cast<int>(entries.size()) ? entries[k] : SuitCombo{};
    b.Integer(c.Live ? -1 : 0).Long(c.Suit1).Long(c.Suit2);
  }
  b.Long(count).Integer(suited ? -1 : 0).Integer(offsuit ? -1 : 0).Integer(complete ? -1 : 0);
}

// Block 0 is AA, block 1 AKs, block 13 AKo (row 1, column 0).
constexpr int AA = 0, AKs = 1;

// The fixture file: "Bob" with On AA complete and a stale entry left past the count, Seen AKs
// with one combination flagged live; then "Zo\xEB\x80" (Windows-1252 for Zoë€) with nothing.
std::string FixtureFile() {
  Bytes b;
  b.Long(1).Long(2);
  b.Text("Bob").Text("2.3");
  // Each block writes two records in a row, On and then Seen, so the On record of block i is
  // record 2 * i of the profile.
  for (int i = 0; i < BlockCount; ++i) {
    const int r1 = BlockRank1(i), r2 = BlockRank2(i);
    if (i == AA) {
      PutRecord(b, 14, 14,
                {{false, 0, 1},
                 {false, 0, 2},
                 {false, 0, 3},
                 {false, 1, 2},
                 {false, 1, 3},
                 {false, 2, 3},
                 {true, 3, 2}},
                6, false, false, true);
    } else {
      PutRecord(b, r1, r2, {}, 0, false, false, false);
    }
    if (i == AKs) {
      PutRecord(b, 14, 13, {{true, 2, 2}}, 1, true, false, false);
    } else {
      PutRecord(b, r1, r2, {}, 0, false, false, false);
    }
  }
  b.Text("Zo\xEB\x80").Text("");
  for (int i = 0; i < BlockCount; ++i) {
    PutRecord(b, BlockRank1(i), BlockRank2(i), {}, 0, false, false, false);
    PutRecord(b, BlockRank1(i), BlockRank2(i), {}, 0, false, false, false);
  }
  return b.Data;
}

// Also the expected value in whole-profile comparisons, so InitProfile has to agree with what
// reading an empty entry gives. An empty name makes an unused entry.
PlayerProfile EmptyProfile(const std::string& name) {
  PlayerProfile p;
  InitProfile(p);
  p.Name = name;
  return p;
}

TEST(DataPaths, SeparatorIsNeverDoubled) {
  struct Case {
    const char* Folder;
    const char* ProgramFolder;
  };
  // Pairs of input and expected folder. A missing separator is added and an existing one kept. The
  // empty input becomes "./", because a bare separator would point the files at the root.
  for (const Case& c : {Case{"/opt/dv", "/opt/dv/"}, Case{"/opt/dv/", "/opt/dv/"}, Case{"/", "/"},
                        Case{"", "./"}}) {
    const DataPaths paths = SetDataPaths(c.Folder);
    EXPECT_EQ(paths.ProgramFolder, c.ProgramFolder) << c.Folder;
    EXPECT_EQ(paths.ProfileFilePath, std::string(c.ProgramFolder) + "Player_Profiles.ini");
    EXPECT_EQ(paths.PrefsFilePath, std::string(c.ProgramFolder) + "MyPrefs.ini");
  }
}

TEST(ProfileFile, EmptyProfileEntryHasTheFixedSize) {
  ProfileList list;
  list.Profiles.push_back(EmptyProfile("Generic"));
  list.Profiles[0].RangeText = "0.5";
  const std::optional<std::string> bytes = SerialiseProfiles(list);
  ASSERT_TRUE(bytes);
  // After the 8 header bytes come two 4-byte counts, 7 bytes of "Generic", 3 of "0.5" and 169
  // blocks * 2 records * 188 bytes = 63544, in total 63570.
  ASSERT_EQ(bytes->size(), 8u + (8 + 7 + 3 + 63544));
  // Three records are enough to prove the order: if the On records were written first as a group,
  // the second record would carry the ranks of AKs instead of AA again.
  Bytes head;
  head.Long(1).Long(1).Text("Generic").Text("0.5");
  PutRecord(head, 14, 14, {}, 0, false, false, false);  // On AA
  PutRecord(head, 14, 14, {}, 0, false, false, false);  // Seen AA
  PutRecord(head, 14, 13, {}, 0, false, false, false);  // On AKs
  EXPECT_EQ(bytes->substr(0, head.Data.size()), head.Data);
}

TEST(ProfileFile, HandBuiltFileLoadsAndSavesToTheSameBytes) {
  const std::string file = FixtureFile();
  ProfileParse parse = ParseProfileFile(file);
  ASSERT_EQ(parse.Status, ProfileFileStatus::Loaded) << parse.Problem;
  ASSERT_EQ(parse.List.ProfileCount(), 2);

  const PlayerProfile& bob = parse.List.Profiles[0];
  EXPECT_EQ(bob.Name, "Bob");
  EXPECT_EQ(bob.RangeText, "2.3");
  EXPECT_EQ(bob.OnBlocks[AA].ComboCount, 6);
  EXPECT_TRUE(bob.OnBlocks[AA].Complete);
  // The outer parentheses are needed because the preprocessor does not group by braces and would
  // split the macro's arguments at these commas.
  EXPECT_EQ(bob.OnBlocks[AA].Combos[5], (SuitCombo{false, 2, 3}));
  EXPECT_EQ(bob.OnBlocks[AA].Combos[6], (SuitCombo{true, 3, 2}));  // unused, kept
  EXPECT_EQ(bob.SeenBlocks[AKs].ComboCount, 1);
  EXPECT_EQ(bob.SeenBlocks[AKs].Combos[0], (SuitCombo{true, 2, 2}));
  EXPECT_TRUE(bob.SeenBlocks[AKs].SuitedOnly);
  EXPECT_EQ(bob.OnBlocks[AKs].ComboCount, 0);
  // Block 168 is the last of 13 * 13, so its rank shows that reading stayed aligned through Bob's
  // records.
  EXPECT_EQ(bob.OnBlocks[168].Rank1, 2);

  const PlayerProfile& zoe = parse.List.Profiles[1];
  // Byte 80 is the euro sign in Windows-1252 but a control code in Latin-1, so this name fails if
  // the wrong table is used.
  EXPECT_EQ(zoe.Name, "Zo\u00EB\u20AC");
  EXPECT_EQ(zoe, EmptyProfile("Zo\u00EB\u20AC"));

  // Byte equality also covers what the checks above leave out, such as the entries past each
  // count, which have to be written back as they were read.
  EXPECT_EQ(SerialiseProfiles(parse.List), file);
}

// The unnamed middle entry is gone after writing and reading back, so Cid moves from index 2 to
// index 1. An index into the list therefore does not survive a save and reload.
TEST(ProfileFile, UnusedEntriesAreSkippedAndTheRestRenumbered) {
  ProfileList list;
  list.Profiles = {EmptyProfile("Ann"), EmptyProfile(""), EmptyProfile("Cid")};
  FillBlock(list.Profiles[2].SeenBlocks[AKs], true);
  ProfileParse parse = ParseProfileFile(*SerialiseProfiles(list));
  ASSERT_EQ(parse.Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(parse.List.ProfileCount(), 2);
  EXPECT_EQ(parse.List.Profiles[0], list.Profiles[0]);
  EXPECT_EQ(parse.List.Profiles[1], list.Profiles[2]);
}

TEST(ProfileFile, RoundTripKeepsEveryField) {
  ProfileList list;
  list.Profiles = {EmptyProfile("Tight \u00C9ric"), EmptyProfile("Loose")};
  PlayerProfile& p = list.Profiles[0];
  p.RangeText = "12.5";
  for (int i = 0; i < BlockCount; i += 7) FillBlock(p.OnBlocks[i], BlockClass(i) == ClassSuited);
  // Block 20 is row 1, column 7, and its mirror is block 92 (row 7, column 1). Neither is a
  // multiple of 7, so neither was filled above. That matters because the 16 entries mix equal and
  // unequal suits: a filled mirror block would hold some of the same holdings, which parsing
  // refuses as damage.
  RangeBlock& odd = p.SeenBlocks[20];
  odd.ComboCount = 16;  // a full results-tree group: 16 entries, Complete
  // k / 4 and k % 4 run through the 16 suit pairs from (0,0) to (3,3), and k % 3 makes entries 0,
  // 3, 6, 9, 12 and 15 live, so a swapped or shifted field is noticed.
  for (int k = 0; k < 16; ++k) odd.Combos[k] = SuitCombo{k % 3 == 0, k / 4, k % 4};
  odd.Complete = true;
  p.SeenBlocks[40].Combos[9] = SuitCombo{true, 77, -5};  // junk past the count is kept
  list.Profiles[1].OnBlocks[3].OffsuitOnly = true;       // flags are taken as written

  ProfileParse parse = ParseProfileFile(*SerialiseProfiles(list));
  ASSERT_EQ(parse.Status, ProfileFileStatus::Loaded) << parse.Problem;
  EXPECT_EQ(parse.List.Profiles, list.Profiles);
}

// The spade sign has no code in Windows-1252. Serialising then gives no bytes at all and reports
// the offending name through its second argument, and the save fails with the existing file
// intact.
TEST(ProfileFile, NameThatCannotBeStoredIsNotSavedAndTheOldFileStays) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, "old");
  ProfileList list;
  list.Profiles = {EmptyProfile("\u2660 Spades")};
  std::string bad;
  EXPECT_FALSE(SerialiseProfiles(list, &bad));
  EXPECT_EQ(bad, "\u2660 Spades");
  EXPECT_TRUE(SaveProfiles(list, path));
  EXPECT_EQ(ReadBytes(path), "old");
}

TEST(ProfileFile, VersionMessages) {
  // Both messages share this ending. The words before it depend on which side of the current
  // version, 1, the number lies.
  const std::string tail =
      "format.\r\n(it was made with a different version to the current version).\r\n"
      "(Not loaded)\r\n\r\n"
      "A copy will be kept as /d/P.ini.other-version and the file will be overwritten at the end "
      "of your current session. Are you OK with that?";
  EXPECT_EQ(VersionMessage(2, "/d/P.ini.other-version"),
            "Player Profile file version 2 is a newer " + tail);
  EXPECT_EQ(VersionMessage(0, "/d/P.ini.other-version"),
            "Player Profile file version 0 is an old " + tail);
}

// MaxPlausibleVersion separates the two outcomes and still counts as a version itself. Zero passes
// for an old version, while a negative number means damage.
TEST(ProfileFile, AVersionFieldThatIsNoSmallNumberMeansDamaged) {
  struct Case {
    std::int32_t version;
    ProfileFileStatus status;
  } cases[] = {
      {0, ProfileFileStatus::VersionMismatch},
      {2, ProfileFileStatus::VersionMismatch},
      {MaxPlausibleVersion, ProfileFileStatus::VersionMismatch},
      {MaxPlausibleVersion + 1, ProfileFileStatus::Damaged},
      {-3, ProfileFileStatus::Damaged},
      {1651663207, ProfileFileStatus::Damaged},  // the text "game" read as a version
  };
  for (const Case& c : cases) {
    std::string file = FixtureFile();
    // Replaces just the version, low byte first, in an otherwise good file, so nothing else can
    // decide the status. -3 becomes FD FF FF FF.
    for (int i = 0; i < 4; ++i) file[i] = static_cast<char>((c.version >> (8 * i)) & 0xFF);
    EXPECT_EQ(ParseProfileFile(file).Status, c.status) << c.version;
  }
  const ProfileParse text = ParseProfileFile("game of cards, 21 b.\n");
  EXPECT_EQ(text.Status, ProfileFileStatus::Damaged);
  EXPECT_NE(text.Problem.find("not a profile file"), std::string::npos) << text.Problem;
}

// Profiles that LoadProfiles must leave alone when it does not load the file.
ProfileList Untouched() {
  ProfileList list;
  list.Profiles = {EmptyProfile("Before")};
  return list;
}

TEST(LoadProfiles, OtherVersionsAreAskedAboutAndLeftAlone) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  for (int version : {0, 2}) {
    std::string file = FixtureFile();
    // One byte is enough: the fixture's version is 1, so the other three bytes of the field are
    // already zero.
    file[0] = static_cast<char>(version);
    WriteBytes(path, file);
    // Starts with a profile in the list, because an empty list could not show that a refused load
    // leaves the caller's profiles alone.
    ProfileList list = Untouched();
    const ProfileLoadResult result = LoadProfiles(list, path);
    EXPECT_EQ(result.Status, ProfileFileStatus::VersionMismatch);
    EXPECT_EQ(result.Message, VersionMessage(version, path + ".other-version"));
    EXPECT_EQ(list.Profiles, Untouched().Profiles);
    EXPECT_EQ(ReadBytes(path), file);  // the No path: the program ends with this file as it was
  }
}

TEST(LoadProfiles, OtherVersionIsKeptAsABackupOnYesNeverOverAnEarlierOne) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  std::string newer = FixtureFile();
  newer[0] = 2;
  // The plain backup name is taken before the load, so the question that LoadProfiles puts to the
  // user must already name the next free path, the one ending in ".2".
  WriteBytes(path + ".other-version", "earlier");
  WriteBytes(path, newer);
  ProfileList list;
  const ProfileLoadResult result = LoadProfiles(list, path);
  ASSERT_EQ(result.Status, ProfileFileStatus::VersionMismatch);
  EXPECT_NE(result.Message.find(path + ".other-version.2"), std::string::npos) << result.Message;
  // The suffix from the load result has to be passed on, so that the file ends up under the name
  // the message announced.
  ASSERT_FALSE(KeepDamagedProfileFile(path, result.BackupSuffix));
  EXPECT_EQ(ReadBytes(path + ".other-version"), "earlier");
  EXPECT_EQ(ReadBytes(path + ".other-version.2"), newer);
  // The backup moves the file instead of copying it, so the next load finds nothing at the path.
  EXPECT_EQ(LoadProfiles(list, path).Status, ProfileFileStatus::Missing);
}

TEST(LoadProfiles, MissingFileIsAFirstRun) {
  TempFolder dir;
  ProfileList list = Untouched();
  const ProfileLoadResult result = LoadProfiles(list, dir.File("Player_Profiles.ini"));
  EXPECT_EQ(result.Status, ProfileFileStatus::Missing);
  EXPECT_TRUE(result.Message.empty());
  EXPECT_EQ(list.Profiles, Untouched().Profiles);
}

// Loading replaces the previous list and keeps positions: the unnamed entry stays at index 0 and
// "Second" at index 1, which is why FirstProfile has to step over an entry to find a name.
TEST(LoadProfiles, LoadedFileReplacesTheListWithAnEmptiedEntryKept) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  Bytes b;
  b.Long(1).Long(2);
  for (const char* name : {"", "Second"}) {
    b.Text(name).Text("");
    // Halving i gives two records in a row the same block, On and then Seen: 0 and 1 are AA, 2 and
    // 3 are AKs.
    for (int i = 0; i < 2 * BlockCount; ++i)
      PutRecord(b, BlockRank1(i / 2), BlockRank2(i / 2), {}, 0, false, false, false);
  }
  WriteBytes(path, b.Data);
  ProfileList list = Untouched();
  EXPECT_EQ(LoadProfiles(list, path).Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(list.ProfileCount(), 2);
  EXPECT_EQ(FirstProfile(list), 1);

  // Version 1 and count 0, eight bytes, make a complete file. It empties the list and does not
  // count as damaged.
  WriteBytes(path, Bytes{}.Long(1).Long(0).Data);
  EXPECT_EQ(LoadProfiles(list, path).Status, ProfileFileStatus::Loaded);
  EXPECT_EQ(list.ProfileCount(), 0);
}

struct DamageCase {
  // Becomes part of the test's name, so gtest needs it to be unique among the cases and made of
  // letters, digits or underscores.
  std::string Name;
  std::string File;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of DamageCase.
// Without it a failure would print the raw bytes of the object instead of the case's name.
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.Name; }

// Offsets into the fixture: 8 header, then Bob's entry.
constexpr std::size_t BobBlocks = 8 + 4 + 3 + 4 + 3;
// BobBlocks is 22, so the second entry starts at 22 + 63544 = 63566.
constexpr std::size_t FirstEntryEnd = BobBlocks + ProfileBlocksSize;

std::vector<DamageCase> DamageCases() {
  const std::string good = FixtureFile();
  std::vector<DamageCase> cases;
  // These cuts sit on and next to field borders: in and after the version (3, 4), in and after the
  // header (7, 8), inside the name's count (11) and the name (13), one byte short of a full record
  // (BobBlocks + 187) and two bytes into the second name (FirstEntryEnd + 6).
  for (std::size_t cut :
       {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{7}, std::size_t{8},
        std::size_t{11}, std::size_t{13}, BobBlocks - 1, BobBlocks, BobBlocks + 100,
        BobBlocks + 187, FirstEntryEnd - 1, FirstEntryEnd, FirstEntryEnd + 6, good.size() - 1}) {
    cases.push_back({"TruncatedAt" + std::to_string(cut), good.substr(0, cut)});
  }
  // 4999 is 26 * 188 + 111, so the cuts drift through a record instead of hitting the same field
  // each time.
  for (std::size_t cut = 9; cut < good.size(); cut += 4999)
    cases.push_back({"TruncatedAt" + std::to_string(cut), good.substr(0, cut)});

  // Changes one field in a fresh copy of the good file, so each case has a single cause. The width
  // must match the field: the dimension count has 2 bytes, and writing 4 would spill into the
  // element count after it.
  auto patched = [&](std::string name, std::size_t at, std::int64_t value, int width = 4) {
    std::string file = good;
    for (int k = 0; k < width; ++k)
      file[at + k] = static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * k)) & 0xFF);
    cases.push_back({std::move(name), std::move(file)});
  };
  patched("HugeProfileCount", 4, 0x7FFFFFFF);
  patched("NegativeProfileCount", 4, -1);
  patched("OneProfileTooMany", 4, 3);
  patched("NegativeNameLength", 8, -1);
  patched("HugeNameLength", 8, 0x7FFFFFFF);
  // A positive length no larger than the file still runs past its end, because 12 bytes come
  // before the name.
  patched("NameLongerThanTheFile", 8, static_cast<std::int64_t>(good.size()));
  // Bob's name ends at 8 + 4 + 3 = 15, where the count of the range text begins.
  patched("NegativeRangeTextLength", 15, -2);
  // So close to the 32-bit limit that adding the offset to it overflows a signed 32-bit integer,
  // which would fool a bounds check done that way.
  patched("HugeRangeTextLength", 15, 0x7FFFFFF0);
  patched("ComboCount17", BobBlocks + 178, 17);
  patched("ComboCountNegative", BobBlocks + 178, -1);
  patched("RankOutOfRange", BobBlocks, 15);
  // 13 is a valid rank in itself, but block 0 is AA and needs 14 here. Ranks are checked against
  // the record's position as well as their range.
  patched("RankOfAnotherBlock", BobBlocks + 4, 13);
  patched("TwoDimensions", BobBlocks + 8, 2, 2);
  patched("FifteenElements", BobBlocks + 10, 15);
  patched("LowerBoundOne", BobBlocks + 14, 1);
  patched("SuitFourInAUsedEntry", BobBlocks + 18 + 2, 4);
  // Entry 5 is the last one that the count of 6 covers, so the suit check has to reach the end of
  // the used entries.
  patched("SuitBelowMinusOneInAUsedEntry", BobBlocks + 18 + 10 * 5 + 6, -2);
  // Members that make one card twice or the same holding twice would count a holding twice,
  // or deal one card twice, in every calculation.
  constexpr std::size_t AAEntries = BobBlocks + 18;        // (Live, Suit1, Suit2) at 10 bytes each
  patched("PairOfOneCardTwice", AAEntries + 6, 0);         // (0,1) becomes (0,0)
  patched("SameCombinationTwice", AAEntries + 10 + 6, 1);  // (0,2) becomes (0,1)
  {
    // On AKo holds (2,2), AhKh, which Seen AKs holds already: the same holding twice.
    std::string file = good;
    // Skips blocks 0 to 12 with two records each, 26 * 188 = 4888 bytes, to reach the On record of
    // block 13.
    const std::size_t onAKo = BobBlocks + 13 * 2 * BlockRecordSize;
    file[onAKo + 18 + 2] = 2;
    file[onAKo + 18 + 6] = 2;
    // The entry counts only once the count covers it. With 0 left here it would be an unused
    // entry, whose suits are free.
    file[onAKo + 178] = 1;
    cases.push_back({"HoldingInTheSuitedAndTheOffsuitBlock", file});
  }
  {
    std::string file = good;  // (0,2) becomes (1,0): the same two aces as (0,1)
    file[AAEntries + 10 + 2] = 1;
    file[AAEntries + 10 + 6] = 0;
    cases.push_back({"PairInBothOrders", file});
  }
  // A long range text makes the entry larger than the smallest one, so the profile count alone
  // does not give the cut away and reading has to stop inside the blocks.
  Bytes longText;
  longText.Long(1).Long(1).Text("Bob").Text(std::string(3000, '7'));
  for (int i = 0; i < 2 * BlockCount; ++i)
    PutRecord(longText, BlockRank1(i / 2), BlockRank2(i / 2), {}, 0, false, false, false);
  // The texts and header take 3019 bytes and the whole file 66563. A cut at 63560 leaves exactly
  // the header plus the smallest possible entry of 63552, so the count of 1 looks possible, and
  // the data ends 5 bytes into the 323rd record.
  for (std::size_t cut : {std::size_t{63560}, std::size_t{64561}, longText.Data.size() - 1})
    cases.push_back({"LongEntryTruncatedAt" + std::to_string(cut), longText.Data.substr(0, cut)});
  // The profiles before the extra bytes are intact in both of these cases. They are refused
  // because the file must end with its last entry.
  cases.push_back({"OneTrailingByte", good + '\0'});
  cases.push_back({"TrailingEntryFragment", good + good.substr(8, 100)});
  return cases;
}

class DamagedProfileFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedProfileFile, IsRefusedAsAWhole) {
  // A copy of exactly the file's size, so the address sanitizer catches any read past it.
  const std::string file = GetParam().File;
  const ProfileParse parse = ParseProfileFile(file);
  EXPECT_EQ(parse.Status, ProfileFileStatus::Damaged);
  EXPECT_FALSE(parse.Problem.empty());
  // In the cuts past FirstEntryEnd Bob's entry is complete, and still he must not be handed out: a
  // partial list, once saved, would replace the full file.
  EXPECT_TRUE(parse.List.Profiles.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedProfileFile, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return info.param.Name; });

// The parameterized tests register under "Cases/DamagedProfileFile", so this plain test forms a
// suite of its own and may use a different fixture class.
TEST(DamagedProfileFile, ValuesTheFormatLeavesFreeAreAccepted) {
  std::string file = FixtureFile();
  // The count of On AA is 6, so entry 7 is unused and its suit is not checked, only kept.
  file[BobBlocks + 18 + 10 * 7 + 2] = 9;  // suit 9 in an unused entry of On AA
  file[BobBlocks + 182] = 1;              // a Boolean of 1 reads as True
  const ProfileParse parse = ParseProfileFile(file);
  ASSERT_EQ(parse.Status, ProfileFileStatus::Loaded) << parse.Problem;
  EXPECT_EQ(parse.List.Profiles[0].OnBlocks[AA].Combos[7].Suit1, 9);
  EXPECT_TRUE(parse.List.Profiles[0].OnBlocks[AA].SuitedOnly);
}

TEST(LoadProfiles, DamagedFileIsKeptAsABackupOnYes) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  // Ends 90 bytes into the On record of block 13, with the header and the first texts intact.
  const std::string damaged = FixtureFile().substr(0, 5000);
  WriteBytes(path, damaged);

  ProfileList list = Untouched();
  const ProfileLoadResult result = LoadProfiles(list, path);
  ASSERT_EQ(result.Status, ProfileFileStatus::Damaged);
  EXPECT_NE(result.Message.find("damaged"), std::string::npos) << result.Message;
  EXPECT_NE(result.Message.find(path + ".damaged"), std::string::npos) << result.Message;
  EXPECT_EQ(list.Profiles, Untouched().Profiles);
  EXPECT_EQ(ReadBytes(path), damaged);  // No: nothing touched

  // Yes: back it up, go on without it, and the shutdown's save replaces it.
  ASSERT_FALSE(KeepDamagedProfileFile(path));
  EXPECT_EQ(LoadProfiles(list, path).Status, ProfileFileStatus::Missing);
  ProfileList fresh;
  // On an empty list this creates the "Generic" profile, so the save below has an entry to write.
  FirstProfile(fresh);
  ASSERT_FALSE(SaveProfiles(fresh, path));
  EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
  EXPECT_EQ(ParseProfileFile(ReadBytes(path)).List.Profiles, fresh.Profiles);

  // A second damaged file does not overwrite the first backup.
  WriteBytes(path, "junk");
  // This only works out the next free name. The file is moved by the call after it.
  EXPECT_EQ(DamagedBackupPath(path), path + ".damaged.2");
  ASSERT_FALSE(KeepDamagedProfileFile(path));
  EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
  EXPECT_EQ(ReadBytes(path + ".damaged.2"), "junk");
}

TEST(SaveProfiles, ReplacesTheWholeFile) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  WriteBytes(path, FixtureFile());  // two profiles; the new file holds one
  ProfileList list;
  list.Profiles = {EmptyProfile("Generic")};
  ASSERT_FALSE(SaveProfiles(list, path));
  EXPECT_EQ(ReadBytes(path), *SerialiseProfiles(list));
}

TEST(SaveProfiles, FailureLeavesTheOldFileAndSaysWhy) {
  TempFolder dir;
  const std::string path = dir.File("Player_Profiles.ini");
  ProfileList list;
  list.Profiles = {EmptyProfile("Generic")};

  // The disk fills up while the new file is written.
  WriteBytes(path, "old profiles");
  std::error_code error;
  {
    // The file needs more than 63000 bytes, so a limit of 1000 stops the write partway. The inner
    // braces confine the limit to this one save.
    const testing::FileSizeLimit full(1000);
    error = SaveProfiles(list, path);
  }
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(ReadBytes(path), "old profiles");
  EXPECT_EQ(SaveFailedMessage(path, error),
            "Could not save " + path + ": " + error.message() + ".");
  // One entry in the folder means that the half-written temporary file was removed and only the
  // old profile file is left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                          std::filesystem::directory_iterator()),
            1);

  // The target is a folder: refused, and no temporary file is left.
  const std::string folder = dir.File("in_the_way");
  std::filesystem::create_directories(folder + "/child");
  EXPECT_EQ(SaveProfiles(list, folder), std::errc::is_a_directory);
  EXPECT_TRUE(std::filesystem::exists(folder + "/child"));
  // The two entries are the profile file from above and the folder itself.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("")),
                          std::filesystem::directory_iterator()),
            2);

  // The folder does not exist.
  EXPECT_EQ(SaveProfiles(list, dir.File("no/such/folder/Player_Profiles.ini")),
            std::errc::no_such_file_or_directory);
}

TEST(ProfileList, AddProfileReusesTheLowestEmptiedEntryFresh) {
  ProfileList list;
  EXPECT_EQ(AddProfile(list, "Ann"), 0);
  EXPECT_EQ(AddProfile(list, "Bea"), 1);
  EXPECT_EQ(AddProfile(list, "Cid"), 2);
  // Clearing the name is what deletes a profile. Its blocks and range text stay behind, so
  // AddProfile has to reset the entry before reusing it, or Dee would inherit Ann's range.
  for (int i : {0, 2}) {  // delete Ann and Cid after giving them ranges
    FillBlock(list.Profiles[i].OnBlocks[AA], false);
    list.Profiles[i].SeenBlocks[AKs].Combos[3] = SuitCombo{true, 3, 3};
    list.Profiles[i].RangeText = "4.1";
    list.Profiles[i].Name.clear();
  }
  EXPECT_EQ(AddProfile(list, "Dee"), 0);
  EXPECT_EQ(list.Profiles[0], EmptyProfile("Dee"));
  EXPECT_EQ(AddProfile(list, "Eve"), 2);
  EXPECT_EQ(AddProfile(list, "Fay"), 3);
  EXPECT_EQ(list.ProfileCount(), 4);
}

// FirstProfile can change the list: it returns the first named entry and adds "Generic" only if
// there is none, reusing an emptied entry before the list grows.
TEST(ProfileList, FirstProfileCreatesGenericOnlyWhenNoneIsNamed) {
  ProfileList list;
  EXPECT_EQ(FirstProfile(list), 0);
  EXPECT_EQ(list.Profiles[0], EmptyProfile("Generic"));

  list.Profiles = {EmptyProfile(""), EmptyProfile("Bob")};
  EXPECT_EQ(FirstProfile(list), 1);
  list.Profiles[1].Name.clear();
  EXPECT_EQ(FirstProfile(list), 0);  // the emptied entry 0 is reused
  EXPECT_EQ(list.Profiles[0].Name, "Generic");
  EXPECT_EQ(list.ProfileCount(), 2);
}

TEST(CountedString, ReadsBackWhatIsWrittenAndRefusesShortInput) {
  std::string file;
  ASSERT_TRUE(WriteCountedString("Caf\u00E9", file));
  // The explicit length of 8 is needed because the literal contains zero bytes. The count is 4,
  // the characters in Windows-1252, although the UTF-8 input has 5 bytes.
  EXPECT_EQ(file, std::string("\x04\0\0\0Caf\xE9", 8));
  EXPECT_FALSE(WriteCountedString("\u2663", file));
  EXPECT_EQ(file.size(), 8u);  // nothing appended

  ByteReader reader(file);
  EXPECT_EQ(ReadCountedString(reader), "Caf\u00E9");
  EXPECT_EQ(reader.Remaining(), 0u);

  const std::string shortFile = file.substr(0, 7);
  ByteReader cut(shortFile);
  EXPECT_FALSE(ReadCountedString(cut));
  // The count promises 4 characters and 3 are left. The reader goes back to where it started, so
  // the count is not consumed by a failed read.
  EXPECT_EQ(cut.Offset(), 0u);
}

}  // namespace
}  // namespace dv

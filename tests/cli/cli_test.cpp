// The built executable, run as a script would run it: exit codes, stdout and stderr.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli_runner.h"
#include "range/notation.h"
#include "storage/file_io.h"
#include "storage/profile_file.h"

namespace dv::cli_test {
namespace {

// Counts line breaks, not lines: text after the last '\n' adds nothing, so an unfinished line
// counts as 0.
int LineCount(const std::string& s) {
  return static_cast<int>(std::count(s.begin(), s.end(), '\n'));
}

// One refused command line. Args leaves out the program's name, and RunCli quotes each word for
// the shell, so line breaks, backslashes and empty words reach the program unchanged. Name ends up
// in the test's name, where GoogleTest takes only letters, digits and underscores and wants no
// duplicates.
struct BadInputCase {
  const char* Name;
  std::vector<std::string> Args;
  std::string Message;  // the whole stderr line after the program name
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Printing the name
// alone keeps the control characters and the 100 KiB word in Args out of the test log.
void PrintTo(const BadInputCase& c, std::ostream* os) { *os << c.Name; }

class BadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(BadInput, OneLineOnStderrStatusTwoNothingOnStdout) {
  const RunResult r = RunCli(GetParam().Args);
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  // The whole of stderr is compared, so a second line, a missing line break or a changed prefix
  // fails the case too.
  EXPECT_EQ(r.Err, std::string("davud-varnok-cli: ") + GetParam().Message + "\n");
}

// These must stay above the table: objects at namespace scope in one source file are initialised
// in order, and BadInputCases copies both strings while it is built. The five cards differ, so a
// duplicate arises only where a case brings its own.
const std::string Hand = "AcKd", Board = "Tc8h3s";

// Positions in range errors count from 1: in "QQ+,AX" the token AX starts at 5. Quoted words are
// cut to 40 characters plus "...". A card text of the wrong length gets the "Valid Eg" message,
// while one of the right length with a bad character gets "not a card": compare "AcK" with "AcKx".
// In DuplicateCard the board's lower-case "kd" counts as Kd, so the command line is looser about
// ranks than RankOf.
const BadInputCase BadInputCases[] = {
    {"NoCommand", {}, "missing command (equity, cook, next-card or profiles); see --help"},
    {"UnknownCommand",
     {"odds"},
     "unknown command 'odds' (equity, cook, next-card or profiles); see --help"},
    {"UnknownOption",
     {"equity", "--hand", Hand, "--range", "AA", "--fast"},
     "unknown option '--fast'"},
    {"OptionTwice",
     {"equity", "--hand", Hand, "--hand", "AhAd", "--range", "AA"},
     "--hand given twice"},
    {"MissingValue", {"equity", "--hand", Hand, "--range"}, "--range needs a value"},
    {"OptionAsValue", {"equity", "--hand", "--range", "AA"}, "--hand needs a value"},
    {"NoHand", {"equity", "--range", "AA"}, "--hand is required"},
    {"EmptyHand", {"equity", "--hand", "", "--range", "AA"}, "--hand is empty"},
    {"ShortHand",
     {"equity", "--hand", "AcK", "--range", "AA"},
     "bad --hand 'AcK': My hand is invalid. Valid Eg: AhAd"},
    {"BadHandCard",
     {"equity", "--hand", "AcKx", "--range", "AA"},
     "bad --hand 'AcKx': not a card (ranks 23456789TJQKA, suits cdhs)"},
    {"ShortBoard",
     {"equity", "--hand", Hand, "--board", "Tc8h3", "--range", "AA"},
     "bad --board 'Tc8h3': Board invalid. Valid Eg: ThKc4d"},
    {"BadBoardCard",
     {"equity", "--hand", Hand, "--board", "Tc8h1s", "--range", "AA"},
     "bad --board 'Tc8h1s': not a card (ranks 23456789TJQKA, suits cdhs)"},
    {"DuplicateCard",
     {"equity", "--hand", Hand, "--board", "Tc8hkd", "--range", "AA"},
     "Duplicate card exists: Kd"},
    {"DuplicateInHand",
     {"cook", "--hand", "AcAc", "--board", Board, "--range", "AA"},
     "Duplicate card exists: Ac"},
    {"BadRange",
     {"equity", "--hand", Hand, "--range", "QQ+,AX"},
     "bad range: unknown token 'AX' at 5"},
    {"BadRangeTokenIsEscaped",
     {"equity", "--hand", Hand, "--range", "QQ+,a\x1b[31m\\b"},
     "bad range: unknown token 'a\\x1b[31m\\\\b' at 5"},
    {"BadRangeTokenIsCut",
     {"equity", "--hand", Hand, "--range", "AA " + std::string(60, 'x')},
     "bad range: unknown token '" + std::string(40, 'x') + "...' at 4"},
    {"NoRange", {"equity", "--hand", Hand}, "--range or --range-file is required"},
    {"TwoRanges",
     {"equity", "--hand", Hand, "--range", "AA", "--range-file", "r.txt"},
     "give --range or --range-file, not both"},
    {"MissingRangeFile",
     {"equity", "--hand", Hand, "--range-file", "/nonexistent/r.txt"},
     "cannot read range file '/nonexistent/r.txt': No such file or directory"},
    {"BadShowdown",
     {"equity", "--hand", Hand, "--range", "AA", "--showdown", "fast"},
     "bad --showdown 'fast': exact or classic"},
    {"StrayWord", {"equity", "AcKd", "--range", "AA"}, "unexpected word 'AcKd'"},
    {"CookBadRange",
     {"cook", "--hand", Hand, "--board", Board, "--range", "AA AhAh"},
     "bad range: same card twice in 'AhAh' at 4"},
    {"FlagWithValue",
     {"cook", "--hand", Hand, "--board", Board, "--range", "AA", "--json=1"},
     "--json takes no value"},
    {"ProfilesUnknownAction",
     {"profiles", "delete", "Bob"},
     "unknown profiles action 'delete' (show, import or export)"},
    {"ProfilesShowNoName", {"profiles", "show"}, "profiles show needs one profile NAME"},
    {"ProfilesEmptyAction",
     {"profiles", ""},
     "unknown profiles action '' (show, import or export)"},
    // Words from the line are shown escaped and cut, so an error is always one short line that
    // puts no control character on the terminal.
    {"CommandWithLineBreak",
     {"eq\nuity"},
     "unknown command 'eq\\nuity' (equity, cook, next-card or profiles); see --help"},
    {"OptionWithLineBreak",
     {"equity", "--hand", Hand, "--range", "AA", "--fa\nst"},
     "unknown option '--fa\\nst'"},
    {"ShowdownWithLineBreak",
     {"equity", "--hand", Hand, "--range", "AA", "--showdown", "exact\n"},
     "bad --showdown 'exact\\n': exact or classic"},
    {"HandWithLineBreak",
     {"equity", "--hand", "Ac\nKd", "--range", "AA"},
     "bad --hand 'Ac\\nKd': My hand is invalid. Valid Eg: AhAd"},
    {"BoardOfAStrayByte",
     {"equity", "--hand", Hand, "--board", "\xa0", "--range", "QQ+"},
     "bad --board '\\xa0': Board invalid. Valid Eg: ThKc4d"},
    {"StrayByteAfterAFlop",
     {"equity", "--hand", Hand, "--board", "Tc8h3s\xa0", "--range", "QQ+"},
     "bad --board 'Tc8h3s\\xa0': Board invalid. Valid Eg: ThKc4d"},
    {"TerminalControls",
     {"\x1b[31mred\x7f\xe2\x80\xae\\"},
     "unknown command '\\x1b[31mred\\x7f\\u202e\\\\' (equity, cook, next-card or profiles); see "
     "--help"},
    {"HugeWordIsCut",
     {std::string(100 * 1024, 'x')},  // (a shell line has room for about 128 KiB)
     "unknown command '" + std::string(40, 'x') +
         "...' (equity, cook, next-card or profiles); see --help"},
    {"KeepRowWithControls",
     {"cook", "--board", Board, "--range", "QQ+", "--keep", "T pair, a\tb\\c\x1b[1m"},
     "unknown category 'a\\tb\\\\c\\x1b[1m'"},
    {"KeepRowIsCut",
     {"cook", "--board", Board, "--range", "QQ+", "--remove", std::string(60, 'x')},
     "unknown category '" + std::string(40, 'x') + "...'"},
    {"KeepRowAmbiguous",
     {"cook", "--board", Board, "--range", "QQ+", "--keep", "t"},
     "category 't' is ambiguous"},
    {"KeepRowNumberIsCut",
     {"cook", "--board", Board, "--range", "QQ+", "--keep", std::string(60, '9')},
     "no category row '" + std::string(40, '9') + "...' (rows are 0 to 54)"},
    {"KeepRowSeparator",
     {"cook", "--board", Board, "--range", "QQ+", "--keep", "5"},
     "row 5 is a separator, not a category"},
    {"WordInRangeFileName",
     {"equity", "--hand", Hand, "--range-file", "/nonexistent/a\nb"},
     "cannot read range file '/nonexistent/a\\nb': No such file or directory"},
    {"RangeFileIsADevice",
     {"equity", "--hand", Hand, "--range-file", "/dev/zero"},
     "cannot read range file '/dev/zero': not a regular file"},
    {"ProfilesRangeWithoutImport",
     {"profiles", "--range", "AA"},
     "--range, --range-file and --seen belong to profiles import"},
};

INSTANTIATE_TEST_SUITE_P(Cli, BadInput, testing::ValuesIn(BadInputCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Bytes that are no characters of a card never make a board, whatever their number.
TEST(StrayBytes, AreNeverABoard) {
  // The third board is six bytes long, as a real flop is, so a check of the length alone would let
  // it through. The first is too short and the second one byte too long.
  for (const std::string& board :
       {std::string("\xa0"), std::string("Tc8h3s\xa0"), std::string("\x80\x80\x80\x80\x80\x80")}) {
    for (const char* command : {"equity", "cook"}) {
      const RunResult r = RunCli({command, "--hand", Hand, "--board", board, "--range", "QQ+"});
      EXPECT_EQ(r.Status, 2) << command;
      EXPECT_EQ(r.Out, "") << command;
      EXPECT_EQ(LineCount(r.Err), 1) << command;
    }
  }
}

// Whatever a message quotes (here a --keep row name of control characters and stray bytes), it
// is one line of at most 1000 bytes after the program's name, with nothing a terminal acts on.
TEST(ErrorLines, StayShortWhateverTheyQuote) {
  // The name is 1522 bytes long. Shown in full, with four characters such as \xff for each stray
  // byte, it would take over 6000, so escaping without a cut would break the limit below.
  const RunResult r = RunCli({"cook", "--board", Board, "--range", "QQ+", "--keep",
                              "Ac" + std::string(20, '\x14') + std::string(1500, '\xff')});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(LineCount(r.Err), 1);
  EXPECT_LE(r.Err.size(), std::string("davud-varnok-cli: \n").size() + 1000);
  // Looks for either raw byte anywhere in the message. The closing '\n' is left out of the set
  // because the line has to end with it.
  EXPECT_EQ(r.Err.find_first_of(std::string("\x14\xff", 2)), std::string::npos);
}

TEST(Help, EveryCommandHasOne) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"equity", "--help"},
                                             {"cook", "-h"},
                                             {"profiles", "--help"},
                                             {"next-card", "--help"},
                                             // Help wins over whatever else is wrong on the line.
                                             {"equity", "--bogus", "--help"}}) {
    const RunResult r = RunCli(args);
    EXPECT_EQ(r.Status, 0) << args[0];
    // rfind with position 0 can match only at the very start, which makes it a "starts with" test.
    // The result is 0 on a match and npos otherwise.
    EXPECT_EQ(r.Out.rfind("Usage:", 0), 0u) << args[0];
    EXPECT_EQ(r.Err, "");
  }
  // Each text looked for here belongs to one command, so a general help page printed for every
  // command would have to name all of them to pass.
  EXPECT_NE(RunCli({"cook", "--help"}).Out.find("--simplify-further"), std::string::npos);
  EXPECT_NE(RunCli({"equity", "--help"}).Out.find("--showdown"), std::string::npos);
  EXPECT_NE(RunCli({"profiles", "--help"}).Out.find("profiles import NAME"), std::string::npos);
}

// ---- profiles ------------------------------------------------------------------------------

// "profiles ARGS --data-dir FOLDER".
RunResult RunProfilesIn(const TempDir& folder, std::vector<std::string> args) {
  // The command word goes first and the folder last, whatever is between them. With no arguments
  // the line is "profiles --data-dir FOLDER", which lists the names. args is a copy, so the
  // caller's vector is left as it was.
  args.insert(args.begin(), "profiles");
  args.push_back("--data-dir");
  args.push_back(folder.Str());
  return RunCli(args);
}

// GoogleTest builds a new fixture object for each test, so every test starts with an empty folder
// and no profile file. The folder goes away with the fixture, after RunCli has waited for each
// program it started.
class Profiles : public testing::Test {
 protected:
  // The path is made from the tag and the process id. A second TempDir alive in the same test
  // needs another tag, or its constructor would remove this folder and both objects would share
  // one path.
  TempDir dir_{"profiles"};
  std::string File() const { return (dir_.Path() / "Player_Profiles.ini").string(); }
  RunResult Run(std::vector<std::string> args) { return RunProfilesIn(dir_, std::move(args)); }
};

TEST_F(Profiles, ImportCreatesThenReplacesAndTheWindowReadsIt) {
  EXPECT_EQ(Run({}).Out, "");  // no file yet: no profiles
  RunResult r = Run({"import", "Villain", "--range", "AA,KK,QQ,JJ,TT,AKs"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  // The figure agrees with a percentage of the 1326 two-card holdings: five pairs of 6
  // combinations and 4 for AKs make 34, and 34 / 1326 is about 2.6%.
  EXPECT_EQ(r.Out, "Created profile Villain: On TT+,AKs (~2.6)\n");
  r = Run({"import", "Villain", "--range", "22-55", "--seen"});
  ASSERT_EQ(r.Status, 0) << r.Err;
  // The message names only the Seen range, but the figure covers both ranges: 24 combinations for
  // 55-22 and the 34 of the On range make 58, about 4.4%.
  EXPECT_EQ(r.Out, "Updated profile Villain: Seen 55-22 (~4.4)\n");
  ASSERT_EQ(Run({"import", "Reg", "--range", "AhKh"}).Status, 0);

  // Names come in the order the profiles were created, not sorted: Villain stands before Reg.
  EXPECT_EQ(Run({}).Out, "Villain\nReg\n");
  r = Run({"show", "Villain"});
  EXPECT_EQ(r.Status, 0);
  EXPECT_EQ(r.Out, "Name: Villain\nOn: TT+,AKs\nSeen: 55-22\nRange text: ~4.4\n");

  // The window's own loader sees the same ranges.
  ProfileList list;
  // ASSERT stops the test when loading fails or the count is wrong, since the lines below index
  // the first profile.
  ASSERT_EQ(LoadProfiles(list, File()).Status, ProfileFileStatus::Loaded);
  ASSERT_EQ(list.ProfileCount(), 2);
  // Combinations are compared instead of text, because one range can be written in several ways:
  // "22-55" is shown as "55-22".
  EXPECT_TRUE(SameCombinations(list.Profiles[0].OnBlocks, *ParseRange("TT+,AKs").Blocks));
  EXPECT_TRUE(SameCombinations(list.Profiles[0].SeenBlocks, *ParseRange("22-55").Blocks));

  // Replacing the On range keeps the Seen range.
  ASSERT_EQ(Run({"import", "Villain", "--range", "AK"}).Status, 0);
  // AK without a suffix is 16 combinations. With the 24 kept in Seen that makes 40 of 1326, about
  // 3.02%, shown as "~3" with no decimal.
  EXPECT_EQ(Run({"show", "Villain"}).Out, "Name: Villain\nOn: AK\nSeen: 55-22\nRange text: ~3\n");
}

TEST_F(Profiles, RangeFromAFile) {
  const auto rangeFile = dir_.Path() / "range.txt";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the program reads it. The text mixes a comma, a line break and a blank as separators,
  // and AKs with AKo comes back as AK.
  std::ofstream(rangeFile) << "QQ+,\nAKs AKo\n";
  ASSERT_EQ(Run({"import", "Nit", "--range-file", rangeFile.string()}).Status, 0);
  EXPECT_EQ(Run({"show", "Nit"}).Out, "Name: Nit\nOn: QQ+,AK\nSeen: \nRange text: ~2.6\n");
  // As an editor may save it, with a byte order mark first.
  std::ofstream(rangeFile) << "\xEF\xBB\xBFJJ+\n";
  // The three bytes of the mark must be skipped: left in place they would stick to JJ+ and make an
  // unknown token.
  const RunResult r = Run({"import", "Nit", "--range-file", rangeFile.string()});
  ASSERT_EQ(r.Status, 0) << r.Err;
  EXPECT_EQ(Run({"show", "Nit"}).Out, "Name: Nit\nOn: JJ+\nSeen: \nRange text: ~1.8\n");
}

TEST_F(Profiles, FailuresWriteNothing) {
  ASSERT_EQ(Run({"import", "Villain", "--range", "TT+"}).Status, 0);
  // The longest name Save takes; one more character is refused, so every profile made here
  // can be exported and imported again.
  const std::string longest(MaxProfileNameLength, 'L');
  // This import has to succeed before the snapshot is taken. It shows that the full length is
  // accepted, while the last case below adds one "x" and is refused.
  ASSERT_EQ(Run({"import", longest, "--range", "AA"}).Status, 0);
  std::error_code ec;
  const std::string before = *ReadWholeFile(File(), ec);

  struct Case {
    std::vector<std::string> Args;
    std::string Message;
  };
  // Lookup by name respects case, so "villain" is not found although Villain exists. The snowman
  // is refused because the profile file can't hold it, not because it lies outside ASCII: the
  // export test below stores a name with an accented e. The message for the overlong name quotes
  // its first 40 characters, which are exactly the accepted name.
  const Case cases[] = {
      {{"show", "villain"}, "no profile named 'villain' in " + File()},
      {{"import", "Villain", "--range", "TT+,XX"}, "bad range: unknown token 'XX' at 5"},
      {{"import", "  ", "--range", "AA"}, "a profile name must not be empty"},
      {{"import", "\xE2\x98\x83", "--range", "AA"},
       "profile name '\xE2\x98\x83' cannot be stored in the profile file"},
      {{"import", "Villain"}, "--range or --range-file is required"},
      // A name with a line break would list as two profiles.
      {{"import", "Bob\nAlice", "--range", "AA"},
       "profile name 'Bob\\nAlice' holds a control character"},
      {{"import", "Tab\there", "--range", "AA"},
       "profile name 'Tab\\there' holds a control character"},
      {{"show", "Bob\nAlice"}, "no profile named 'Bob\\nAlice' in " + File()},
      {{"import", longest + "x", "--range", "AA"},
       "profile name '" + longest + "...' is longer than 40 characters"},
  };
  for (const Case& c : cases) {
    const RunResult r = Run(c.Args);
    EXPECT_EQ(r.Status, 2) << c.Message;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err, "davud-varnok-cli: " + c.Message + "\n");
  }
  // With EXPECT_TRUE around the comparison, a mismatch doesn't print the two binary contents as
  // EXPECT_EQ would.
  EXPECT_TRUE(*ReadWholeFile(File(), ec) == before);  // unchanged, byte for byte
  EXPECT_EQ(Run({}).Out, "Villain\n" + longest + "\n");
}

// Special files where a data file should be: refused with one line, nothing eaten, no waiting.
TEST_F(Profiles, SpecialFilesAreRefusedAndBigOnesCapped) {
  // Reading /dev/zero has no end, so the program must look at the kind of file, through the link,
  // before it reads.
  std::filesystem::create_symlink("/dev/zero", File());
  RunResult r = Run({});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "davud-varnok-cli: cannot read " + File() + ": not a regular file\n");
  std::filesystem::remove(File());
  ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
  // A plain open of a FIFO for reading blocks until a writer appears, and none does here. RunCli
  // has no time limit, so a program that waited would hang the test instead of failing it.
  r = Run({"import", "Bob", "--range", "AA"});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "davud-varnok-cli: cannot read " + File() + ": not a regular file\n");
  std::filesystem::remove(File());

  const auto fifo = dir_.Path() / "range.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  r = Run({"import", "Bob", "--range-file", fifo.string()});
  EXPECT_EQ(r.Err, "davud-varnok-cli: cannot read range file '" + fifo.string() +
                       "': not a regular file\n");
  // A range file of more than 1 MiB is no range anyone typed.
  const auto big = dir_.Path() / "big.txt";
  // One byte over the limit of 1048576. The file is all blanks, so the size message also shows
  // that the size is judged before the content.
  std::ofstream(big) << std::string((1 << 20) + 1, ' ');
  r = Run({"import", "Bob", "--range-file", big.string()});
  EXPECT_EQ(r.Err,
            "davud-varnok-cli: cannot read range file '" + big.string() + "': larger than 1 MiB\n");
  // The FIFO in its place was removed above, so a file here could only come from one of the
  // refused imports.
  EXPECT_FALSE(std::filesystem::exists(File()));
}

// A profile file that is a link: the link stays and its target gets the profiles, with its
// permission bits.
TEST_F(Profiles, ALinkedProfileFileIsSavedAtItsTarget) {
  const auto target = dir_.Path() / "elsewhere.ini";
  ASSERT_EQ(Run({"import", "Bob", "--range", "AA"}).Status, 0);
  // The program creates the file itself, and it is then moved and linked back, so the next import
  // starts from a real profile file behind a link.
  std::filesystem::rename(File(), target);
  std::filesystem::permissions(
      target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink(target, File());
  ASSERT_EQ(Run({"import", "Ann", "--range", "KK"}).Status, 0);
  // A save that renamed a new file over the link's own path would leave a regular file here, and
  // the target would still hold only Bob.
  EXPECT_TRUE(std::filesystem::is_symlink(File()));
  EXPECT_EQ(Run({}).Out, "Bob\nAnn\n");
  // The mask drops the file type and special bits and leaves the nine read, write and execute
  // bits. They must still be those set above, whatever a newly created file would have received.
  EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(Profiles, ExportThenImportMovesEveryProfileBetweenFolders) {
  ASSERT_EQ(Run({"import", "Villain", "--range", "TT+,AKs,AhKd"}).Status, 0);
  ASSERT_EQ(Run({"import", "Villain", "--range", "22-55", "--seen"}).Status, 0);
  ASSERT_EQ(Run({"import", "Caf\xC3\xA9 Reg", "--range", "KQs"}).Status, 0);

  const RunResult out = Run({"export"});
  ASSERT_EQ(out.Status, 0) << out.Err;
  // Both ranges stand on one line, parted by " | ". The separator stays when Seen is empty, so the
  // last line ends in a blank after the bar.
  EXPECT_EQ(out.Out,
            "# Davud Varnok player profiles: Name: On range | Seen range\n"
            "Villain: TT+,AKs,AhKd | 55-22\n"
            "Caf\xC3\xA9 Reg: KQs | \n");
  const auto libraryFile = (dir_.Path() / "library.txt").string();
  const RunResult toFile = Run({"export", "--file", libraryFile});
  ASSERT_EQ(toFile.Status, 0) << toFile.Err;
  // With --file the profiles go to the file and stdout has only this summary. The comparison below
  // shows that the file holds the same bytes a plain export prints.
  EXPECT_EQ(toFile.Out, "Exported 2 profiles to " + libraryFile + "\n");
  std::error_code ec;
  EXPECT_EQ(*ReadWholeFile(libraryFile, ec), out.Out);

  // Into another folder that already has one of the names: it is updated, the other created.
  TempDir other("profiles_other");
  // Villain is given AA here so that the import has something to replace. It is also the first
  // profile in both folders, so updating it in place and adding the other after it gives the same
  // order as the source.
  ASSERT_EQ(RunProfilesIn(other, {"import", "Villain", "--range", "AA"}).Status, 0);
  const RunResult in = RunProfilesIn(other, {"import", "--file", libraryFile});
  ASSERT_EQ(in.Status, 0) << in.Err;
  EXPECT_EQ(in.Out, "Imported 2 profiles from " + libraryFile + ": 1 created, 1 updated\n");
  // Equal exports show that names, order, On ranges and Seen ranges all made the trip, including
  // the Seen range this folder's Villain lacked before.
  EXPECT_EQ(RunProfilesIn(other, {"export"}).Out, out.Out);
}

TEST_F(Profiles, AnImportFileWithABadLineImportsNothing) {
  ASSERT_EQ(Run({"import", "Villain", "--range", "TT+"}).Status, 0);
  std::error_code ec;
  const std::string before = *ReadWholeFile(File(), ec);
  const auto libraryFile = (dir_.Path() / "library.txt").string();
  // The first two lines are valid and would create Nit and change Villain. Only the third is bad,
  // so the unchanged file below shows that nothing is saved before every line has been read.
  std::ofstream(libraryFile) << "Nit: QQ+ | \nVillain: AA | \nFish: K9s, QX | 22\n";
  const RunResult r = Run({"import", "--file", libraryFile});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Out, "");
  // The position counts from 1 at the start of the line, not of the range: "Fish: " takes six
  // characters and "K9s, " five more, so QX starts at 12.
  EXPECT_EQ(r.Err,
            "davud-varnok-cli: " + libraryFile + ": line 3: On range: unknown token 'QX' at 12\n");
  EXPECT_TRUE(*ReadWholeFile(File(), ec) == before);  // unchanged, byte for byte

  // The library still has its bad line, yet the error is about the name, so the arguments are
  // checked before the lines are parsed.
  const RunResult mixed = Run({"import", "Nit", "--file", libraryFile});
  EXPECT_EQ(mixed.Err, "davud-varnok-cli: profiles import --file takes no NAME\n");
  const RunResult missing = Run({"import", "--file", libraryFile + ".none"});
  EXPECT_EQ(missing.Status, 2);
  // Only the beginning is compared, because the text that follows is the reason for the failed
  // read.
  EXPECT_EQ(missing.Err.rfind("davud-varnok-cli: cannot read " + libraryFile + ".none: ", 0), 0u);
}

TEST_F(Profiles, ADamagedFileIsRefusedAndLeftAlone) {
  // The length is given because the text holds zero bytes, at which a plain literal would end:
  // eight bytes of header and the seven of "garbage". The first four are version 1 in
  // little-endian order, so the version check passes and the damage is found in what follows.
  const std::string damaged("\x01\x00\x00\x00\x05\x00\x00\x00garbage", 15);
  std::ofstream(File(), std::ios::binary) << damaged;
  // Listing, showing and importing must all refuse the file. Import matters most, as it would
  // otherwise save over the contents.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"show", "Villain"}, {"import", "Villain", "--range", "AA"}}) {
    const RunResult r = Run(args);
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(r.Err.rfind("davud-varnok-cli: cannot use " + File() + ": damaged profile file (", 0),
              0u)
        << r.Err;
    EXPECT_EQ(LineCount(r.Err), 1);
  }
  std::error_code ec;
  EXPECT_EQ(*ReadWholeFile(File(), ec), damaged);
  // No copy is set aside under this name either: a refused command leaves the file under its own
  // name with the same bytes.
  EXPECT_FALSE(std::filesystem::exists(File() + ".damaged"));
}

TEST_F(Profiles, AnotherVersionIsRefused) {
  // Version 2 in little-endian order, then four zero bytes. The message names both versions and
  // doesn't call the file damaged, so a file of another version is told apart from a broken one.
  std::ofstream(File(), std::ios::binary) << std::string("\x02\x00\x00\x00\x00\x00\x00\x00", 8);
  const RunResult r = Run({});
  EXPECT_EQ(r.Status, 2);
  EXPECT_EQ(r.Err, "davud-varnok-cli: cannot use " + File() +
                       ": profile file version 2, this program reads version 1\n");
}

}  // namespace
}  // namespace dv::cli_test

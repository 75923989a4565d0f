/*
 * Pins the text form of a profile library: writing a ProfileList, parsing text into entries or a
 * single error, and merging parsed entries into a list. Library() supplies the shared sample, so
 * the written lines, the round trip and the import counts depend on its four profiles and their
 * order. Ranges are compared as sets of combinations, because the writer may spell a range
 * differently from the notation it was built from.
 */
#include "storage/profile_text.h"

#include <gtest/gtest.h>

#include <string>

#include "range/notation.h"
#include "storage/profile_file.h"

namespace dv {
namespace {

// Dereferences the parse result unchecked, so pass notation that is known to parse.
RangeBlocks Range(std::string_view text) { return *ParseRange(text).Blocks; }

ProfileList Library() {
  ProfileList list;
  const int villain = AddProfile(list, "Villain");
  list.Profiles[villain].OnBlocks = Range("TT+,AKs,AhKd");
  list.Profiles[villain].SeenBlocks = Range("22-55");
  AddProfile(list, "Empty");
  // The name holds both separators, ':' and '|'. A parser that cut the line at the first of either
  // would not bring this name back whole.
  const int odd = AddProfile(list, "Seat 3: big | blind");
  list.Profiles[odd].SeenBlocks = Range("72o");
  // Written behind a blank, so it is not read as a comment.
  const int hash = AddProfile(list, "#1 Fish");
  list.Profiles[hash].OnBlocks = Range("A2s+");
  return list;
}

TEST(ProfilesText, WritesOneLinePerUsedProfile) {
  ProfileList list = Library();
  AddProfile(list, "Gone");
  list.Profiles.back().Name.clear();  // a deleted profile leaves an unused entry
  // "22-55" comes back high end first, as 55-22, and an empty range keeps its blanks around the
  // '|'.
  EXPECT_EQ(WriteProfilesText(list),
            "# Davud Varnok player profiles: Name: On range | Seen range\n"
            "Villain: TT+,AKs,AhKd | 55-22\n"
            "Empty:  | \n"
            "Seat 3: big | blind:  | 72o\n"
            " #1 Fish: A2s+ | \n");
}

TEST(ProfilesText, ReadsBackWhatItWrites) {
  const ProfileList list = Library();
  const ProfilesTextParse back = ParseProfilesText(WriteProfilesText(list));
  ASSERT_TRUE(back.Entries) << back.Error;
  ASSERT_EQ(back.Entries->size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const ProfileTextEntry& e = (*back.Entries)[i];
    EXPECT_EQ(e.Name, list.Profiles[i].Name);
    EXPECT_TRUE(SameCombinations(e.On, list.Profiles[i].OnBlocks)) << e.Name;
    EXPECT_TRUE(SameCombinations(e.Seen, list.Profiles[i].SeenBlocks)) << e.Name;
    EXPECT_EQ(e.Line, static_cast<int>(i) + 2);
  }
}

TEST(ProfilesText, ToleratesWhatEditorsAndMailersDoToText) {
  const ProfilesTextParse p = ParseProfilesText(
      "\xEF\xBB\xBF# my library\r\n\r\n  Caf\xC3\xA9 Reg :QQ+ AKs|\tAhKh  \r\n   \n  # note: "
      "later\n# "
      "end: AA | ");
  ASSERT_TRUE(p.Entries) << p.Error;
  // The last line would be a valid entry for "# end" if the '#' did not make it a comment.
  ASSERT_EQ(p.Entries->size(), 1u);
  EXPECT_EQ((*p.Entries)[0].Name, "Caf\xC3\xA9 Reg");
  EXPECT_EQ((*p.Entries)[0].Line, 3);
  EXPECT_TRUE(SameCombinations((*p.Entries)[0].On, Range("QQ+,AKs")));
  EXPECT_TRUE(SameCombinations((*p.Entries)[0].Seen, Range("AhKh")));
}

struct BadTextCase {
  const char* Text;
  const char* Error;
};

class BadProfilesText : public testing::TestWithParam<BadTextCase> {};

TEST_P(BadProfilesText, RefusesTheWholeTextNamingTheLine) {
  const ProfilesTextParse p = ParseProfilesText(GetParam().Text);
  EXPECT_FALSE(p.Entries);
  EXPECT_EQ(p.Error, GetParam().Error);
}

const BadTextCase BadTextCases[] = {
    {"A: AA | \nB AA KK\n", "line 2: no '|' between the On and the Seen range"},
    {"A AA | KK", "line 1: no ':' after the profile name"},
    {"  : AA | KK", "line 1: the profile name is empty"},
    {"A: AA | \n# x\nA: KK | ", "line 3: profile 'A' is given twice (first on line 1)"},
    {"Bob\tSmith: AA | ", "line 1: the profile name holds a control character"},
    {"Snow \xE2\x98\x83: AA | ",
     "line 1: profile name 'Snow \xE2\x98\x83' cannot be stored in the profile file"},
    {"Bad \xC3: AA | ", "line 1: not UTF-8 text"},
    {"Bad \xC0\xAF: AA | ", "line 1: not UTF-8 text"},
    {"A name of forty-one characters, one more!: AA | ",
     "line 1: profile name 'A name of forty-one characters, one more!' is longer than 40 "
     "characters"},
    // The position is the token's byte in the line, so an editor's column finds it.
    {"Nit: QQ+ | \nFish: K9s, QX | 22", "line 2: On range: unknown token 'QX' at 12"},
    {"Fish: K9s | 22, AhAh", "line 1: Seen range: same card twice in 'AhAh' at 17"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BadProfilesText, testing::ValuesIn(BadTextCases));

TEST(ImportProfileEntries, UpdatesNamesItKnowsAndAddsTheRest) {
  ProfileList list = Library();
  const ProfilesTextParse p = ParseProfilesText("Villain: AA | KK\nNew: QQ | \n");
  ASSERT_TRUE(p.Entries);
  const ProfilesImport counts = ImportProfileEntries(list, *p.Entries);
  EXPECT_EQ(counts.Created, 1);
  EXPECT_EQ(counts.Updated, 1);
  ASSERT_EQ(list.ProfileCount(), 5);
  EXPECT_TRUE(SameCombinations(list.Profiles[0].OnBlocks, Range("AA")));
  EXPECT_TRUE(SameCombinations(list.Profiles[0].SeenBlocks, Range("KK")));
  // The percentage counts On and Seen together out of 1326 combinations: AA and KK are 12, or
  // 0.9%, while QQ alone is 6, or 0.5%.
  EXPECT_EQ(list.Profiles[0].RangeText, "~0.9");
  EXPECT_EQ(list.Profiles[4].Name, "New");
  EXPECT_EQ(list.Profiles[4].RangeText, "~0.5");
}

}  // namespace
}  // namespace dv

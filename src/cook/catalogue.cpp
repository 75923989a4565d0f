/*
 * Holds the fixed table of captions and picture keys and copies it into the rows of a catalogue.
 * The constructor runs BuildCategories, so a new catalogue is usable at once, and a later call
 * empties one that has been filled. The copied views point at string literals, which live as long
 * as the program.
 */
#include "cook/catalogue.h"

namespace dv {
namespace {

struct RowDefinition {
  std::string_view Caption;
  std::string_view IconKey;
};

// The position of an entry is its row number, which the category_row constants repeat: entry 8 is
// ">*T pair" and TopPair is 8. Inserting or moving an entry means renumbering those constants and
// adjusting CategoryCount.
constexpr std::array<RowDefinition, CategoryCount> RowDefinitions{{
    {"*High cards", "highcard"},
    {">*A high", ""},
    {">*K high", ""},
    {">*Q high", ""},
    {">*etc high", ""},
    {"*", ""},
    {"*One pair", "pairm"},
    {">*O pair", "pairo"},
    {">*T pair", "pairt"},
    {">*~ pair", "pairt-m"},
    {">*M pair", "pairm"},
    {">*~ pair", "pairm-b"},
    {">*B pair", "pairb"},
    {">*L pair", "pairl"},
    {"*", ""},
    {"*Two pair", "2pt-m"},
    {">*TM own 2pair", "own2pt-m"},
    {">*TB own 2pair", "own2pt-b"},
    {">*MB own 2pair", "own2pm-b"},
    {">*OT 2pair (>TC)", "2po-t"},
    {">*OT 2pair (=TC)", "2po-teqt"},
    {">*OT 2pair", "2po-tnormal"},
    {">*TM 2pair", "2pt-m"},
    {">*TB 2pair", "2pt-b"},
    {"*", ""},
    {"*8 out or better draw", "draw8"},
    {">*Open ended straight draws", "drawoes"},
    {">*Flush draws", "drawflush"},
    {"*", ""},
    {"*Gutshot and backdoor draws", "draw"},
    {">*Gutshot Straight draw w pair", "drawgsswp"},
    {">*Gutshot Straight draw no pair", "drawgss"},
    {">*Backdoor Flush draw", "drawbdf"},
    {">*Backdoor Straight draw", "drawbds"},
    {"*", ""},
    {"*Trips", "trips"},
    {"*", ""},
    {"*Sets", "setm"},
    {">*T set", "sett"},
    {">*~ set", "sett-m"},
    {">*M set", "setm"},
    {">*~ set", "setm-b"},
    {">*B set", "setb"},
    {"*", ""},
    {"*Straight", "straight"},
    {"*", ""},
    {"*Flush", "flush"},
    {"*", ""},
    {"*Full House", "fullhouse"},
    {"*", ""},
    {"*Quad", "quad"},
    {"*", ""},
    {"*Straight Flush", "straightflush"},
    {"*", ""},
    {"*Royal Flush", "royalflush"},
}};

}  // namespace

void BuildCategories(Catalogue& catalogue) {
  for (int n = 0; n < CategoryCount; ++n) {
    CategoryRow& row = catalogue.Categories[n];
    row.Caption = RowDefinitions[n].Caption;
    row.IconKey = RowDefinitions[n].IconKey;
    row.HasHands = true;
    // Filing and listing go by HandCount, so it is reset together with the vector.
    row.Hands.clear();
    row.HandCount = 0;
    row.SubCount = 0;
  }
  catalogue.CategorisedCount = 0;
}

Catalogue::Catalogue() { BuildCategories(*this); }

}  // namespace dv

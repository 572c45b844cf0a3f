// The offset table of the host guide against the layout lists of Tamrivel.h. A host maker who
// declares the records in another language copies the guide's numbers, so every row there must
// be one the header's static assertions check, for x86 and for x64 alike, and the guide may
// have no row the header does not. The lists give both targets' numbers whatever this build's
// target is, so the comparison is the same in every build; it runs natively, where the guide
// is a plain file.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tamrivel/Tamrivel.h"

namespace {

// TAM_AT gives this target's offset only. The guide states both, so the x64 one is worked out
// here by the header's rule: each step of widening moves what follows by 4 bytes.
constexpr long X64Offset(long Offset32, long Widened) { return Offset32 + 4 * Widened; }

// One row of a table: its name cells (type and field, or the type alone), then its numbers.
struct TLayoutRow {
  std::vector<std::string> Names;
  long X86;
  long X64;
};

struct TLayoutTable {
  const char *List;     // the header's list the rows come from
  const char *Heading;  // the guide's header line of the table
  std::vector<TLayoutRow> Rows;
};

#define GUIDE_FIELD_ROW(Type, Field, Offset32, Widened) \
  TLayoutRow{{#Type, #Field}, Offset32, X64Offset(Offset32, Widened)},
#define GUIDE_SIZE_ROW(Type, Size32, Widened) \
  TLayoutRow{{#Type}, Size32, X64Offset(Size32, Widened)},

TLayoutTable FieldTable() {
  return {"TAM_FIELD_LAYOUT",
          "| type | field | x86 offset | x64 offset |",
          {TAM_FIELD_LAYOUT(GUIDE_FIELD_ROW)}};
}

TLayoutTable SizeTable() {
  return {"TAM_SIZE_LAYOUT", "| type | x86 size | x64 size |", {TAM_SIZE_LAYOUT(GUIDE_SIZE_ROW)}};
}

#undef GUIDE_FIELD_ROW
#undef GUIDE_SIZE_ROW

std::string Trim(const std::string &Text, const char *Drop) {
  const size_t First = Text.find_first_not_of(Drop);
  if (First == std::string::npos) return {};
  return Text.substr(First, Text.find_last_not_of(Drop) - First + 1);
}

// The cells of a table line, without the spaces and code quotes around them.
std::vector<std::string> Cells(const std::string &Line) {
  std::vector<std::string> Result;
  std::istringstream In(Trim(Line, " \r"));
  std::string Cell;
  std::getline(In, Cell, '|');  // before the first bar
  while (std::getline(In, Cell, '|')) Result.push_back(Trim(Cell, " `"));
  return Result;
}

bool IsTableLine(const std::string &Line) { return Trim(Line, " \r").rfind('|', 0) == 0; }

bool IsSeparator(const std::vector<std::string> &Row) {
  for (const std::string &Cell : Row)
    if (Cell.empty() || Cell.find_first_not_of("-:") != std::string::npos) return false;
  return !Row.empty();
}

bool ParseNumber(const std::string &Cell, long &Value) {
  if (Cell.empty() || Cell.find_first_not_of("0123456789") != std::string::npos) return false;
  Value = std::stol(Cell);
  return true;
}

std::string Join(const std::vector<std::string> &Names) {
  std::string Result;
  for (const std::string &Name : Names) Result += (Result.empty() ? "" : ".") + Name;
  return Result;
}

std::string FormatRow(const TLayoutRow &Row) {
  std::string Line = "|";
  for (const std::string &Name : Row.Names) Line += " `" + Name + "` |";
  return Line + " " + std::to_string(Row.X86) + " | " + std::to_string(Row.X64) + " |";
}

// The table as it belongs in the guide.
std::string FormatTable(const TLayoutTable &Table) {
  const size_t NameCount = Table.Rows.front().Names.size();
  std::string Text = std::string(Table.Heading) + "\n|";
  for (size_t I = 0; I < NameCount; ++I) Text += "---|";
  Text += "---:|---:|\n";
  for (const TLayoutRow &Row : Table.Rows) Text += FormatRow(Row) + "\n";
  return Text;
}

// Every way the guide's table differs from the list, one sentence each.
std::vector<std::string> CompareTable(const std::string &Guide, const TLayoutTable &Table) {
  std::vector<std::string> Problems;
  std::istringstream In(Guide);
  std::string Line;
  const std::vector<std::string> Heading = Cells(Table.Heading);
  bool Found = false;
  while (!Found && std::getline(In, Line)) Found = IsTableLine(Line) && Cells(Line) == Heading;
  if (!Found) return {std::string("the guide has no table headed ") + Table.Heading};

  const size_t NameCount = Table.Rows.front().Names.size();
  std::map<std::string, TLayoutRow> Stated;
  while (std::getline(In, Line) && IsTableLine(Line)) {
    const std::vector<std::string> Row = Cells(Line);
    if (IsSeparator(Row)) continue;
    TLayoutRow Parsed{{}, 0, 0};
    if (Row.size() != NameCount + 2 || !ParseNumber(Row[NameCount], Parsed.X86) ||
        !ParseNumber(Row[NameCount + 1], Parsed.X64)) {
      Problems.push_back("the guide's row \"" + Trim(Line, " \r") +
                         "\" is not names and two numbers");
      continue;
    }
    Parsed.Names.assign(Row.begin(), Row.begin() + static_cast<std::ptrdiff_t>(NameCount));
    if (!Stated.emplace(Join(Parsed.Names), Parsed).second)
      Problems.push_back(Join(Parsed.Names) + " appears twice in the guide");
  }

  for (const TLayoutRow &Expected : Table.Rows) {
    const std::string Key = Join(Expected.Names);
    const auto Row = Stated.find(Key);
    if (Row == Stated.end()) {
      Problems.push_back(Key + " is missing from the guide; the row is " + FormatRow(Expected));
      continue;
    }
    if (Row->second.X86 != Expected.X86 || Row->second.X64 != Expected.X64)
      Problems.push_back(Key + ": the guide says x86 " + std::to_string(Row->second.X86) +
                         ", x64 " + std::to_string(Row->second.X64) + "; Tamrivel.h says x86 " +
                         std::to_string(Expected.X86) + ", x64 " + std::to_string(Expected.X64));
    Stated.erase(Row);
  }
  for (const auto &Extra : Stated)
    Problems.push_back(Extra.first + " is in the guide but not in " + Table.List);
  return Problems;
}

std::string ReadGuide() {
  std::ifstream In(TAMRIVEL_SOURCE_DIR "/docs/host-guide.md", std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// A failing case is named by its list.
void PrintTo(const TLayoutTable &Table, std::ostream *Out) { *Out << Table.List; }

class HostGuideTableTest : public ::testing::TestWithParam<TLayoutTable> {};

TEST_P(HostGuideTableTest, HasEveryRowOfTheListAndNoOther) {
  const std::string Guide = ReadGuide();
  ASSERT_FALSE(Guide.empty()) << "cannot read " TAMRIVEL_SOURCE_DIR "/docs/host-guide.md";
  const TLayoutTable &Table = GetParam();
  const std::vector<std::string> Problems = CompareTable(Guide, Table);
  for (const std::string &Problem : Problems) ADD_FAILURE() << Problem;
  if (!Problems.empty())
    std::cout << "The table as " << Table.List << " states it:\n\n" << FormatTable(Table) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Lists, HostGuideTableTest, ::testing::Values(FieldTable(), SizeTable()),
                         [](const ::testing::TestParamInfo<TLayoutTable> &Info) {
                           return std::string(Info.param.List);
                         });

// The comparison itself, on small guides: a checker that let a wrong number through would
// leave the guide unchecked while its test passed.
TEST(HostGuideTableCompareTest, NamesEveryRowThatDiffers) {
  const TLayoutTable Table{"TEST_LIST",
                           "| type | field | x86 offset | x64 offset |",
                           {{{"TamHostList", "Items"}, 4, 8}, {{"TamHostList", "Count"}, 8, 16}}};
  const std::string Heading =
      "Text before.\n\n| type | field | x86 offset | x64 offset |\n"
      "|---|---|---:|---:|\n";
  const std::string Items = "| `TamHostList` | `Items` | 4 | 8 |\n";
  const std::string Count = "| `TamHostList` | `Count` | 8 | 16 |\n";
  struct TCase {
    const char *What;
    std::string Guide;
    std::vector<std::string> Problems;
  };
  const TCase Cases[] = {
      {"intact, then other text", Heading + Items + Count + "\n| other | table |\n", {}},
      {"rows in another order", Heading + Count + Items, {}},
      {"an x64 number altered",
       Heading + Items + "| `TamHostList` | `Count` | 8 | 12 |\n",
       {"TamHostList.Count: the guide says x86 8, x64 12; Tamrivel.h says x86 8, x64 16"}},
      {"an x86 number altered",
       Heading + "| `TamHostList` | `Items` | 5 | 8 |\n" + Count,
       {"TamHostList.Items: the guide says x86 5, x64 8; Tamrivel.h says x86 4, x64 8"}},
      {"a row missing",
       Heading + Items,
       {"TamHostList.Count is missing from the guide; the row is "
        "| `TamHostList` | `Count` | 8 | 16 |"}},
      {"a row the list does not have",
       Heading + Items + Count + "| `TamHostList` | `Capacity` | 12 | 20 |\n",
       {"TamHostList.Capacity is in the guide but not in TEST_LIST"}},
      {"a row twice",
       Heading + Items + Items + Count,
       {"TamHostList.Items appears twice in the guide"}},
      {"a number with a separator",
       Heading + Items + "| `TamHostList` | `Count` | 8 | 1,6 |\n",
       {"the guide's row \"| `TamHostList` | `Count` | 8 | 1,6 |\" is not names and two numbers",
        "TamHostList.Count is missing from the guide; the row is "
        "| `TamHostList` | `Count` | 8 | 16 |"}},
      {"the rows after a break in the table",
       Heading + Items + "\n" + Count,
       {"TamHostList.Count is missing from the guide; the row is "
        "| `TamHostList` | `Count` | 8 | 16 |"}},
      {"no such table",
       "| type | x86 offset | x64 offset |\n" + Items + Count,
       {"the guide has no table headed | type | field | x86 offset | x64 offset |"}},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.What);
    EXPECT_EQ(CompareTable(Case.Guide, Table), Case.Problems);
  }
}

}  // namespace

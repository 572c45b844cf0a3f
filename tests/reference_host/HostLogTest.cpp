// The message log, the JSON it is written with and the script's line syntax.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Json.h"
#include "core/MessageLog.h"
#include "core/ScriptRunner.h"

namespace {

using hostcore::TJsonValue;

TEST(MessageLog, RecordIsCopiedDuringTheSendAndDecodedByName) {
  hostcore::THostMessageLog Log;
  TPanelRedrawRecord Record;
  // Clears the fields the test does not set, so the hex text compared below is the same in every
  // run.
  std::memset(&Record, 0, sizeof(Record));
  Record.Panel = 3;
  Record.Value8 = 1;
  Record.Value12 = 9;
  Record.LevelChanged31 = 1;
  Record.LevelChanged33 = 1;
  Record.Byte38 = 1;
  // The record travels as an address in the last message parameter, so the log has to read it
  // before Add returns.
  Log.Add(UM_REDRAWPANEL, 0, reinterpret_cast<intptr_t>(&Record),
          hostcore::TMessageOrigin::PluginCall);
  // The sender's temporary is gone after the send.
  std::memset(&Record, 0xAA, sizeof(Record));

  ASSERT_EQ(Log.Size(), 1u);
  const hostcore::THostMessage &Message = Log.Entries()[0];
  EXPECT_TRUE(Message.HasRecord);
  EXPECT_EQ(Message.Origin, hostcore::TMessageOrigin::PluginCall);
  // 24 hex digits are the first 12 bytes: Panel 3 as 03000000, four zero bytes, then Value8 as
  // 01000000, each low byte first.
  EXPECT_EQ(hostcore::RecordHex(Message).substr(0, 24), "030000000000000001000000");
  std::vector<hostcore::TRecordField> Fields = hostcore::DecodeRecord(Message);
  // A missing name is reported as a failure of its own, so the -1 is not mistaken for a decoded
  // value.
  auto Field = [&](const std::string &Name) -> int64_t {
    for (const hostcore::TRecordField &F : Fields) {
      if (F.first == Name) return F.second;
    }
    ADD_FAILURE() << "no field " << Name;
    return -1;
  };
  EXPECT_EQ(Field("Panel"), 3);
  EXPECT_EQ(Field("Value8"), 1);
  EXPECT_EQ(Field("Value12"), 9);
  EXPECT_EQ(Field("Byte31"), 1);
  EXPECT_EQ(Field("Byte33"), 1);
  EXPECT_EQ(Field("Byte38"), 1);
  // LevelChanged reads 1 although two of the record's LevelChanged bytes are set, so it is not
  // their sum.
  EXPECT_EQ(Field("LevelChanged"), 1);
}

TEST(MessageLog, MessagesWithoutRecordsKeepTheirSignedWParam) {
  hostcore::THostMessageLog Log;
  // The cast turns -22 into a huge unsigned number; the log must give the signed value back.
  Log.Add(UM_SETCURSOR, static_cast<uintptr_t>(-22), 0, hostcore::TMessageOrigin::PluginCall);
  Log.Add(UM_ANACLOSED, 0, 0, hostcore::TMessageOrigin::MessageLoop);
  Log.Add(0x0113, 1, 0, hostcore::TMessageOrigin::MessageLoop);
  ASSERT_EQ(Log.Size(), 3u);
  EXPECT_EQ(Log.Entries()[0].WParam, -22);
  EXPECT_FALSE(Log.Entries()[0].HasRecord);
  EXPECT_EQ(hostcore::MessageName(Log.Entries()[1].Msg), "UM_ANACLOSED");
  // A message the log has no name for is shown as WM_ and its number in four hex digits.
  EXPECT_EQ(hostcore::MessageName(Log.Entries()[2].Msg), "WM_0x0113");
  EXPECT_EQ(Log.Of(UM_ANACLOSED).size(), 1u);
  // Since counts from an entry index: of 3 entries, those from index 1 on are 2.
  EXPECT_EQ(Log.Since(1).size(), 2u);
}

TEST(Json, DumpThenParseGivesTheSameDocument) {
  TJsonValue Doc = TJsonValue::Object();
  Doc.Set("ok", true);
  // This is -2147483648, the lowest 32-bit signed value.
  Doc.Set("number", -2147483647LL - 1);
  // 0.1 has no exact binary form, so the text needs enough digits to read back as the same double.
  Doc.Set("real", 0.1);
  Doc.Set("text", "quote \" backslash \\ newline \n");
  TJsonValue List = TJsonValue::Array();
  List.Push(1).Push(TJsonValue()).Push(TJsonValue::Object().Set("k", "v"));
  Doc.Set("list", List);
  std::string Error;
  const TJsonValue Back = TJsonValue::Parse(Doc.Dump(), &Error);
  ASSERT_TRUE(Back.IsObject()) << Error;
  EXPECT_TRUE(Back["ok"].AsBool());
  EXPECT_EQ(Back["number"].AsInteger(), -2147483647LL - 1);
  EXPECT_DOUBLE_EQ(Back["real"].AsReal(), 0.1);
  EXPECT_EQ(Back["text"].AsString(), "quote \" backslash \\ newline \n");
  ASSERT_EQ(Back["list"].Size(), 3u);
  EXPECT_TRUE(Back["list"][1].IsNull());
  EXPECT_EQ(Back["list"][2]["k"].AsString(), "v");
  // Comparing the texts also covers what the lookups above miss, such as extra members or a
  // changed order.
  EXPECT_EQ(Back.Dump(), Doc.Dump());
}

TEST(Json, BytesThatAreNotUtf8AreEscapedOneByOne) {
  // A full-width R in Shift-JIS is not UTF-8; UTF-8 text stays as it is.
  EXPECT_EQ(hostcore::JsonQuote("\x82\x71"), "\"\\u0082q\"");
  EXPECT_EQ(hostcore::JsonQuote("ROI設定"), "\"ROI設定\"");
  // The explicit length keeps the zero byte in the string; a plain literal would end at it.
  EXPECT_EQ(hostcore::JsonQuote(std::string("a\0b", 3)), "\"a\\u0000b\"");
}

TEST(Json, MalformedTextIsRejected) {
  // Among these, "1 2" starts with a valid value, so the parser must also refuse text left over
  // after the first one.
  for (const char *Text : {"", "{", "[1,]", "{\"a\" 1}", "\"open", "tru", "1 2", "{\"a\":-}"}) {
    std::string Error;
    // Null is also a valid JSON value, so the error text is what tells a rejection from a parsed
    // null.
    EXPECT_TRUE(TJsonValue::Parse(Text, &Error).IsNull()) << Text;
    EXPECT_FALSE(Error.empty()) << Text;
  }
}

TEST(ScriptSyntax, WordsQuotesAndComments) {
  struct TCase {
    const char *Line;
    std::vector<std::string> Words;
  };
  // A line without words is still valid. A # inside quotes belongs to the word, and the carriage
  // return of a Windows line end is dropped.
  const TCase Cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"down 0 left - 10 20", {"down", "0", "left", "-", "10", "20"}},
      {"filename 0 \"my image.bmp\"  # shown", {"filename", "0", "my image.bmp"}},
      {"filename 0 \"a#b\"", {"filename", "0", "a#b"}},
      {"\topen\r", {"open"}},
  };
  for (const TCase &Case : Cases) {
    std::vector<std::string> Words;
    EXPECT_TRUE(hostcore::SplitScriptLine(Case.Line, Words)) << Case.Line;
    EXPECT_EQ(Words, Case.Words) << Case.Line;
  }
  std::vector<std::string> Words;
  // An unclosed quote makes the whole line invalid, even though its first words are well formed.
  EXPECT_FALSE(hostcore::SplitScriptLine("filename 0 \"open", Words));
}

}  // namespace

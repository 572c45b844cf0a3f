// The host session and the script runner on the headless twin, with the library linked in:
// what the host sends, what it receives and when, and how it answers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/HostHarness.h"
#include "core/HostSession.h"
#include "core/Json.h"
#include "core/ScriptRunner.h"
#include "platform/headless/HeadlessWindows.h"
#include "tamrivel/AnaObjects.h"

namespace {

using hostcore::TJsonValue;

// Fixture for tests of the host session. gtest builds a new one for each test, so no images,
// objects or logged messages carry over between tests. RunScript drives the same Session the test
// can reach, so a test can prepare objects before a script, or query the session after it.
class HostSessionTest : public ::testing::Test {
protected:
  // Runs Script and returns the log's action entries; the script must run through.
  TJsonValue RunScript(const std::string &Script) {
    hostcore::TScriptOptions Options;
    Options.ScriptName = "test";
    Options.Program = "host_session_test";
    hostcore::TScriptRunner Runner(Session, Options);
    // EXPECT rather than ASSERT, because gtest's fatal checks need a function returning void.
    // After a failed script the helper therefore carries on and returns whatever was logged up to
    // the error.
    EXPECT_TRUE(Runner.Run(Script)) << Runner.Error();
    // The log goes through its text form, as a reader of the file sees it.
    std::string Error;
    TJsonValue Log = TJsonValue::Parse(Runner.Log().Dump(), &Error);
    EXPECT_TRUE(Log.IsObject()) << Error;
    EXPECT_EQ(Log["platform"].AsString(), "headless");
    return Log["actions"];
  }

  // Finds the first message of that name in one action's entry, or null if there is none; later
  // ones of the same name are not looked at. The pointer leads into Entry, so the caller has to
  // keep the parsed log alive while using it.
  static const TJsonValue *FindMessage(const TJsonValue &Entry, const char *Name) {
    for (const TJsonValue &Message : Entry["messages"].Elements()) {
      if (Message["name"].AsString() == Name) return &Message;
    }
    return nullptr;
  }

  static const TJsonValue *FindChange(const TJsonValue &Entry, const char *Field) {
    for (const TJsonValue &Change : Entry["changes"].Elements()) {
      if (Change["field"].AsString() == Field) return &Change;
    }
    return nullptr;
  }

  // Declared before Session, which is bound to it: members are initialised in order of
  // declaration.
  hostcore::THostHarness Harness{0};
  hostcore::THostSession &Session = Harness.Session();
};

TEST_F(HostSessionTest, OpenStartCloseAsTheLogShowsIt) {
  const TJsonValue Actions = RunScript(
      "image phantom\n"
      "open\n"
      "start\n"
      "close\n"
      "pump\n");
  // One entry per script line, in script order, so Actions[1] is the "open" line. The fatal check
  // guards the fixed indexes used below.
  ASSERT_EQ(Actions.Size(), 5u);

  const TJsonValue &Open = Actions[1];
  EXPECT_EQ(Open["action"].AsString(), "open");
  EXPECT_TRUE(Open["result"].AsBool());
  const TJsonValue *Cursor = FindMessage(Open, "UM_SETCURSOR");
  ASSERT_NE(Cursor, nullptr);
  EXPECT_EQ((*Cursor)["number"].AsInteger(), 0x1415);
  EXPECT_EQ((*Cursor)["wParam"].AsInteger(), 38);
  // "call" marks a message that arrived while the plug-in's function was still running, as against
  // "loop" for the one the pump delivers below.
  EXPECT_EQ((*Cursor)["from"].AsString(), "call");
  const TJsonValue *FormWnd = FindChange(Open, "startup.FormWnd");
  ASSERT_NE(FormWnd, nullptr);
  EXPECT_EQ((*FormWnd)["before"].AsInteger(), 0);
  EXPECT_NE((*FormWnd)["after"].AsInteger(), 0);

  // UM_ANACLOSED is posted: it is not there while CloseAnalysis runs, only from the loop.
  const TJsonValue &Close = Actions[3];
  EXPECT_EQ(FindMessage(Close, "UM_ANACLOSED"), nullptr);
  const TJsonValue &Pump = Actions[4];
  const TJsonValue *Closed = FindMessage(Pump, "UM_ANACLOSED");
  ASSERT_NE(Closed, nullptr);
  EXPECT_EQ((*Closed)["from"].AsString(), "loop");
  EXPECT_EQ((*Closed)["number"].AsInteger(), 0x1400);
  // The host takes the run as over only when the message arrives, so the change belongs to the
  // pump's entry and not to the close's.
  EXPECT_NE(FindChange(Pump, "host.RunOpen"), nullptr);
  EXPECT_FALSE(Session.RunOpen());
}

TEST_F(HostSessionTest, QuietClosePostsNothing) {
  const TJsonValue Actions = RunScript(
      "image phantom 64 64\n"
      "open\n"
      "close quiet\n"
      "pump\n");
  ASSERT_EQ(Actions.Size(), 4u);
  EXPECT_TRUE(Actions[2]["quiet"].AsBool());
  EXPECT_EQ(Actions[2]["messages"].Size(), 0u);
  // The pump is needed for this check: a posted message would show up only there, not in the
  // close's own entry.
  EXPECT_EQ(FindMessage(Actions[3], "UM_ANACLOSED"), nullptr);
}

TEST_F(HostSessionTest, VersionWheelAndPlaceholderCalls) {
  const TJsonValue Actions = RunScript(
      "version\n"
      "wheel\n"
      "call KeyPress\n"
      "call EditOpenAna\n");
  const TJsonValue &Bytes = Actions[0]["bytes"];
  ASSERT_EQ(Bytes.Size(), 8u);
  const char Expected[] = "1.1.1.0";
  // Seven characters are compared, leaving out the literal's terminator. The eighth byte is
  // expected to be 0xFF and not zero, so the eight bytes cannot be read as a C string.
  for (size_t Index = 0; Index < 7; ++Index) {
    EXPECT_EQ(Bytes[Index].AsInteger(), Expected[Index]) << Index;
  }
  EXPECT_EQ(Bytes[7].AsInteger(), 0xFF);
  const TJsonValue *Byte33 = FindChange(Actions[1], "wheel.Byte33");
  ASSERT_NE(Byte33, nullptr);
  // The byte is 1 going into the call, so the 0 afterwards is known to have been written by it and
  // not simply left there.
  EXPECT_EQ((*Byte33)["before"].AsInteger(), 1);
  EXPECT_EQ((*Byte33)["after"].AsInteger(), 0);
  EXPECT_TRUE(Actions[2]["result"].AsBool());
  EXPECT_EQ(Actions[3]["result"].AsInteger(), 0);
}

TEST_F(HostSessionTest, ScriptErrorsStopTheRunAndSayWhere) {
  struct TCase {
    const char *Script;
    const char *ErrorPart;
  };
  const TCase Cases[] = {
      {"image phantom\nfly 0\nopen\n", "line 2: unknown action: fly"},
      {"down 0 left - 1 2\n", "line 1:"},
      {"image phantom\ndown 0 sideways - 1 2\n", "button"},
      {"image blank 10 10\nlevel 3 0 100\n", "image out of range"},
      {"image phantom\nmove 0 - 1\n", "missing y"},
      {"image phantom\nzoom 0 x2\n", "not a number"},
      {"open extra\n", "unexpected argument"},
  };
  for (const TCase &Case : Cases) {
    // A new session for each case, since images added by one script would otherwise still be there
    // for the next; the "down" without an image depends on an empty session.
    hostcore::THostSession Fresh(Harness.Platform());
    hostcore::TScriptRunner Runner(Fresh, {});
    EXPECT_FALSE(Runner.Run(Case.Script)) << Case.Script;
    EXPECT_NE(Runner.Error().find(Case.ErrorPart), std::string::npos)
        << Case.Script << " gave " << Runner.Error();
    const TJsonValue Log = Runner.Log();
    EXPECT_FALSE(Log["ok"].AsBool());
    // The failing line is the last entry; nothing after it ran.
    const TJsonValue &Actions = Log["actions"];
    // Fatal, because Size() - 1 below would wrap around on an empty list.
    ASSERT_GT(Actions.Size(), 0u);
    EXPECT_TRUE(Actions[Actions.Size() - 1].Has("error")) << Case.Script;
  }
}

// The host's records as the plug-in uses them for a drawing: the press locks the host and asks
// for a repaint of panel 0, the repaint lets the new ROI compute its statistics from the
// host's pixels (the bone insert, +1000 HU), and the release hands the host back.
TEST_F(HostSessionTest, DrawingAnEllipseGoesThroughTheHostsRecords) {
  const TJsonValue Actions = RunScript(
      "image phantom\n"
      "open\n"
      "down 0 left - 337 184\n"
      "move 0 - 362 184\n"
      "up 0 left - 362 184\n"
      "dump image 0\n");
  const TJsonValue &Down = Actions[2];
  const TJsonValue *Lock = FindMessage(Down, "UM_HOSTOPS");
  ASSERT_NE(Lock, nullptr);
  EXPECT_EQ((*Lock)["wParam"].AsInteger(), 1);
  // Two hex digits per byte, so 16 digits are the first eight bytes: all 0 with wParam 1 for the
  // lock, all 1 with wParam 0 for the release.
  EXPECT_EQ((*Lock)["lParamBytes"].AsString().substr(0, 16), "0000000000000000");
  const TJsonValue *Redraw = FindMessage(Down, "UM_REDRAWPANEL");
  ASSERT_NE(Redraw, nullptr);
  EXPECT_EQ((*Redraw)["record"]["Panel"].AsInteger(), 0);
  const TJsonValue *Combi = FindChange(Down, "image0.CombiCount");
  ASSERT_NE(Combi, nullptr);
  // The count is already up at the press, before the mouse has moved or been released.
  EXPECT_EQ((*Combi)["after"].AsInteger(), 1);

  const TJsonValue *Unlock = FindMessage(Actions[4], "UM_HOSTOPS");
  ASSERT_NE(Unlock, nullptr);
  EXPECT_EQ((*Unlock)["wParam"].AsInteger(), 0);
  EXPECT_EQ((*Unlock)["lParamBytes"].AsString().substr(0, 16), "0101010101010101");
  EXPECT_TRUE(Session.HostOpsEnabled());

  const TJsonValue &Roi = Actions[5]["data"]["objects"][0];
  EXPECT_EQ(Roi["class"].AsString(), "TOvRoiInfo");
  EXPECT_EQ(Roi["Letter"].AsString(), "A");
  EXPECT_TRUE(Roi["ImageIsOwner"].AsBool());
  // The drag is 25 pixels long. A circle of radius 25 covers about 1963 pixels and one of diameter
  // 25 only about 491, so the bound of 1000 tells the two apart.
  EXPECT_GT(Roi["PixelCount"].AsInteger(), 1000);
  EXPECT_NEAR(Roi["Mean"].AsReal(), 1000, 15);
}

// Counts its Draw calls, as a sibling plug-in's object in the host's list would.
class TCountingObject final : public TAnaBase {
public:
  // Deletes the object itself, so an instance must come from new and must not be used after this
  // call.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  bool TAMRIVEL_STDCALL Draw() override {
    ++DrawCount;
    return true;
  }
  const char *TAMRIVEL_STDCALL ClassName() const override { return "TCountingObject"; }
  int DrawCount = 0;
};

TEST_F(HostSessionTest, RedrawMessagesRepaintTheListedPanelsBeforeReturning) {
  TCountingObject *Counters[3];
  for (int Index = 0; Index < 3; ++Index) {
    Session.AddImage(16, 16);
    Counters[Index] = new TCountingObject;
    Session.Image(Index).Objects().Add(Counters[Index]);
  }
  // Adding images repaints the panels; only what the messages ask for counts here.
  for (TCountingObject *Counter : Counters) Counter->DrawCount = 0;
  TAllPanelsRedrawRecord All;
  std::memset(&All, 0, sizeof(All));
  // Zero is a valid panel number, so the cleared record would name panel 0 in every slot; -1 marks
  // a slot as unused.
  for (int32_t &Entry : All.Panels) Entry = -1;
  All.Panels[0] = 0;
  // Slot 1 stays at -1, which leaves a gap: the host has to skip it and still reach panel 2, not
  // stop at the first unused slot.
  All.Panels[2] = 2;
  headless::Send(Session.HostWindow(), UM_REDRAWPANELS, 0, reinterpret_cast<intptr_t>(&All));
  // Checked straight after the send, with no pumping in between, so the repaint has to happen
  // inside the message's handling.
  EXPECT_EQ(Counters[0]->DrawCount, 1);
  EXPECT_EQ(Counters[1]->DrawCount, 0);
  EXPECT_EQ(Counters[2]->DrawCount, 1);

  // A panel redraw with LevelChanged renders with the window the plug-in wrote.
  Session.Image(1).Fill(100);
  Session.Image(1).Record().NewWinLevel = 100;
  Session.Image(1).Record().NewWinWidth = 2;
  TPanelRedrawRecord One;
  std::memset(&One, 0, sizeof(One));
  One.Panel = 1;
  One.LevelChanged31 = One.LevelChanged33 = 1;
  headless::Send(Session.HostWindow(), UM_REDRAWPANEL, 0, reinterpret_cast<intptr_t>(&One));
  EXPECT_EQ(Counters[1]->DrawCount, 1);
  EXPECT_EQ(Session.Image(1).Window().Level, 100);
  EXPECT_EQ(Session.Image(1).Window().Width, 2);
  // The pixels equal the level, so they sit in the middle of the window whatever its width: half
  // of 255 is 127.5, expected as 127. The mask picks out one colour channel.
  EXPECT_EQ(Session.Image(1).Bitmap().ColorAt(5, 5) & 0xFF, 127u);

  // Just the two messages sent above; adding images and filling pixels log none.
  ASSERT_EQ(Session.Messages().Size(), 2u);
  // The log keeps the record's raw bytes, and byte 31 is the one set through LevelChanged31.
  EXPECT_EQ(Session.Messages().Entries()[1].Record[31], 1);
  // Sent by the test itself, outside a plug-in call, so it counts as coming from the loop.
  EXPECT_EQ(Session.Messages().Entries()[0].Origin, hostcore::TMessageOrigin::MessageLoop);
}

TEST_F(HostSessionTest, DumpShowsForeignCombinedObjectsByTheirLayout) {
  Session.AddPhantom();
  // Another plug-in's measurement, combined kind 8, lettered B.
  class TDist2Info final : public TAnaCombiBase {
  public:
    void TAMRIVEL_STDCALL Destroy() override { delete this; }
    bool TAMRIVEL_STDCALL Draw() override { return true; }
    const char *TAMRIVEL_STDCALL ClassName() const override { return "TDist2Info"; }
  };
  auto *Dist = new TDist2Info;
  Dist->AnaKind = kAnaKindDist;
  Dist->Create();
  // Letters count from zero: 0 is A, 1 is B.
  Dist->LetterIndex = 1;
  Dist->Selected = true;
  // Copies the seven characters without a terminator; Length alone says where the text ends, so
  // the dump has to go by it.
  std::memcpy(Dist->Lines[0].Text, " D=12.5", 7);
  Dist->Lines[0].Length = 7;
  Session.Image(0).Objects().Add(Dist);
  // Set by hand: the count is a field of the image's record, apart from the object list, and the
  // dump reports both.
  Session.Image(0).Record().CombiCount = 1;

  const TJsonValue Actions = RunScript("dump image 0\n");
  const TJsonValue &Data = Actions[0]["data"];
  EXPECT_EQ(Data["CombiCount"].AsInteger(), 1);
  EXPECT_EQ(Data["ObjectCount"].AsInteger(), 1);
  const TJsonValue &Object = Data["objects"][0];
  EXPECT_EQ(Object["class"].AsString(), "TDist2Info");
  EXPECT_EQ(Object["Letter"].AsString(), "B");
  EXPECT_TRUE(Object["Selected"].AsBool());
  EXPECT_EQ(Object["Lines"][0].AsString(), " D=12.5");
  // A line that was never filled in dumps as empty text.
  EXPECT_EQ(Object["Lines"][5].AsString(), "");
  // The object has only what TAnaCombiBase gives it, so the dump must leave out the ROI's own
  // fields.
  EXPECT_FALSE(Object.Has("RoiKind"));
}

}  // namespace

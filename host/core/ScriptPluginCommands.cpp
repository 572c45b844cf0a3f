// The commands that call the plug-in's exports: the run's open, start and close, the mouse and
// key events of a panel, the seven-argument calls by name, the version and the ROI coordinates,
// and the clicks on the plug-in's own buttons and the typing into its edits.
#include <cstdint>
#include <cstring>
#include <string>

#include "core/HostEvents.h"
#include "core/ScriptCommands.h"

namespace hostcore {

namespace {

// The return value says whether the command could be carried out; the plug-in's own answer goes
// into the entry as "result". A false answer from the plug-in is therefore logged and still
// returns true, here and in the other event commands.
bool Open(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  Call.Entry.Set("result", Call.Session.Open());
  return true;
}

bool Start(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  Call.Entry.Set("result", Call.Session.Start());
  return true;
}

bool Close(TScriptCall &Call) {
  bool Quiet = false;
  if (Call.Args.Remaining() > 0) {
    std::string Word;
    // Remaining() has just shown that a word is there, so the return value is not needed; the
    // comparison below rejects anything but "quiet".
    Call.Args.Word("quiet", Word);
    if (Word != "quiet") return Call.Fail("close takes only the word quiet: " + Word);
    Quiet = true;
  }
  if (!Call.Args.End()) return false;
  Call.Entry.Set("quiet", Quiet);
  Call.Entry.Set("result", Call.Session.Close(Quiet));
  return true;
}

// Upper bound for a panel argument. It counts the panels in use now, not kMaxPanels, so commands
// using it need TScriptNeed::PluginPanel: with no panel the range 0..-1 would refuse every number.
int32_t LastPanel(const TScriptCall &Call) { return Call.Session.Display().PanelCount() - 1; }

// down|up P BUTTON SHIFT X Y
bool Press(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  uint8_t Button = 0;
  uint8_t Shift = 0;
  int32_t X = 0;
  int32_t Y = 0;
  // The words are read in the order they stand in the script, and || stops at the first bad one,
  // whose error Args keeps. Nothing reaches the plug-in until End() has confirmed that no word is
  // left over.
  if (!Args.Int("panel", 0, LastPanel(Call), Panel) || !Args.Button(Button) ||
      !Args.Shift(Shift) || !Args.Int("x", kScriptCoordMin, kScriptCoordMax, X) ||
      !Args.Int("y", kScriptCoordMin, kScriptCoordMax, Y) || !Args.End()) {
    return false;
  }
  THostSession &S = Call.Session;
  // The rows "down" and "up" share this handler, so the action word picks the event.
  Call.Entry.Set("result", Call.Action == "down" ? S.MouseDown(Panel, Button, Shift, X, Y)
                                                 : S.MouseUp(Panel, Button, Shift, X, Y));
  return true;
}

bool Move(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  uint8_t Shift = 0;
  int32_t X = 0;
  int32_t Y = 0;
  if (!Args.Int("panel", 0, LastPanel(Call), Panel) || !Args.Shift(Shift) ||
      !Args.Int("x", kScriptCoordMin, kScriptCoordMax, X) ||
      !Args.Int("y", kScriptCoordMin, kScriptCoordMax, Y) || !Args.End()) {
    return false;
  }
  Call.Entry.Set("result", Call.Session.MouseMove(Panel, Shift, X, Y));
  return true;
}

// drag P BUTTON SHIFT X0 Y0 X1 Y1 [STEPS]: press, STEPS moves along the line, release.
bool Drag(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  int32_t Panel = 0;
  uint8_t Button = 0;
  uint8_t Shift = 0;
  int32_t X0 = 0;
  int32_t Y0 = 0;
  int32_t X1 = 0;
  int32_t Y1 = 0;
  // Used when the script gives no STEPS; the lower limit of 1 below keeps the division in the loop
  // away from zero.
  int32_t Steps = 4;
  if (!Args.Int("panel", 0, LastPanel(Call), Panel) || !Args.Button(Button) ||
      !Args.Shift(Shift) || !Args.Int("x0", kScriptCoordMin, kScriptCoordMax, X0) ||
      !Args.Int("y0", kScriptCoordMin, kScriptCoordMax, Y0) ||
      !Args.Int("x1", kScriptCoordMin, kScriptCoordMax, X1) ||
      !Args.Int("y1", kScriptCoordMin, kScriptCoordMax, Y1)) {
    return false;
  }
  if (Args.Remaining() > 0 && !Args.Int("steps", 1, 1000, Steps)) return false;
  if (!Args.End()) return false;
  THostSession &S = Call.Session;
  bool Result = S.MouseDown(Panel, Button, Shift, X0, Y0);
  for (int32_t Step = 1; Step <= Steps; ++Step) {
    // Multiplying before dividing spreads the rounding along the line and makes the last step land
    // exactly on X1, Y1. From 10 to 21 in 4 steps, X is 12, 15, 18, 21. The largest product,
    // 200000 * 1000, still fits in 32 bits.
    const int32_t X = X0 + (X1 - X0) * Step / Steps;
    const int32_t Y = Y0 + (Y1 - Y0) * Step / Steps;
    // The call stands left of && so that every move is sent even after one has returned false; the
    // other way round, the first false would cut the drag short. The release below follows the
    // same rule, so a press is followed by its release.
    Result = S.MouseMove(Panel, Shift, X, Y) && Result;
  }
  Result = S.MouseUp(Panel, Button, Shift, X1, Y1) && Result;
  Call.Entry.Set("result", Result);
  return true;
}

// click|dblclick
bool Click(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  Call.Entry.Set("result",
                 Call.Action == "click" ? Call.Session.Click() : Call.Session.DblClick());
  return true;
}

bool Key(TScriptCall &Call) {
  uint16_t Key = 0;
  uint8_t Shift = 0;
  // The range matches uint16_t, so the narrowing cast inside Int loses nothing.
  if (!Call.Args.Int("key", 0, 65535, Key)) return false;
  if (Call.Args.Remaining() > 0 && !Call.Args.Shift(Shift)) return false;
  if (!Call.Args.End()) return false;
  Call.Entry.Set("result", Call.Session.KeyDown(Key, Shift));
  return true;
}

bool Wheel(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  TWheelEvent Event = MakeWheelEvent();
  // Taken before the call, because the plug-in's answer is read back from the same event;
  // AddChange then logs a change only if the two values differ.
  const uint8_t Before = Event.PassOn;
  Call.Entry.Set("result", Call.Session.Wheel(Event));
  TJsonValue Changes = TJsonValue::Array();
  AddChange(Changes, "wheel.Byte33", Before, Event.PassOn);
  Call.Entry.Set("changes", Changes);
  Call.Entry.Set("Byte33", static_cast<int>(Event.PassOn));
  return true;
}

bool CallExport(TScriptCall &Call) {
  std::string Name;
  if (!Call.Args.Word("export", Name) || !Call.Args.End()) return false;
  THostSession &S = Call.Session;
  bool Result = false;
  // Name is tried first as a call with a yes or no result, which arrives through the reference.
  // Only when the session does not know it that way is it looked up as an integer export, and a
  // null pointer there leads to the failure at the end.
  if (S.CallByName(Name.c_str(), Result)) {
    Call.Entry.Set("result", Result);
    return true;
  }
  if (TAnalysisIntCall IntCall = S.Plugin().IntegerCall(Name.c_str())) {
    Call.Entry.Set("result",
                   IntCall(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    return true;
  }
  return Call.Fail("no seven-argument export named " + Name);
}

bool Version(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  char Buffer[8];
  // Filled with 0xFF so that bytes the plug-in leaves alone show up as 255 in the log, apart from
  // a terminating zero.
  std::memset(Buffer, 0xFF, sizeof(Buffer));
  Call.Session.GetVersion(Buffer);
  TJsonValue Bytes = TJsonValue::Array();
  // Going through uint8_t logs 0xFF as 255, where a signed char would give -1.
  for (char Byte : Buffer) Bytes.Push(static_cast<int>(static_cast<uint8_t>(Byte)));
  Call.Entry.Set("bytes", Bytes);
  // The text ends at the first zero among the first seven bytes, or takes all seven if there is
  // none. Bytes '1', '.', '2', 0 give length 3. The eighth byte appears only in "bytes".
  const void *Zero = std::memchr(Buffer, 0, 7);
  const size_t Length =
      Zero == nullptr ? 7 : static_cast<size_t>(static_cast<const char *>(Zero) - Buffer);
  Call.Entry.Set("version", std::string(Buffer, Length));
  return true;
}

// coords I [org|cur]
bool Coords(TScriptCall &Call) {
  THostSession &S = Call.Session;
  TScriptArgs &Args = Call.Args;
  int32_t ImgNo = 0;
  // Checked here because the table row asks only for the plug-in, and a row can name just one
  // need. Without an image the index range below would be empty.
  if (S.ImageCount() == 0) return Call.Fail("no image yet");
  if (!Args.Int("image", 0, S.ImageCount() - 1, ImgNo)) return false;
  bool InDisplay = false;
  if (Args.Remaining() > 0) {
    std::string Space;
    Args.Word("space", Space);
    if (Space != "org" && Space != "cur") {
      return Call.Fail("coords space must be org or cur: " + Space);
    }
    // Without the word, InDisplay stays false, the same as "org".
    InDisplay = Space == "cur";
  }
  if (!Args.End()) return false;
  const TRoiCoordList List = S.RoiCoords(ImgNo, InDisplay);
  Call.Entry.Set("RoiCount", List.RoiCount);
  Call.Entry.Set("ElementCount", static_cast<int>(List.Items.size()));
  TJsonValue Items = TJsonValue::Array();
  for (const TRoiCoord &Item : List.Items) {
    TJsonValue Pair = TJsonValue::Array();
    Pair.Push(Item.X);
    Pair.Push(Item.Y);
    Items.Push(Pair);
  }
  Call.Entry.Set("elements", Items);
  return true;
}

// button [paste] none|ellipse|freehand|CAPTION
bool Button(TScriptCall &Call) {
  TControlClick Click;
  std::string What;
  if (!Call.Args.Word("button", What)) return false;
  if (What == "paste") {
    // The real button name follows "paste", so What is read a second time.
    Click.InPasteWindow = true;
    if (!Call.Args.Word("button", What)) return false;
  }
  if (!Call.Args.End()) return false;
  static const char *const kToolButtons[] = {"none", "ellipse", "freehand"};
  for (int32_t Index = 0; Index < 3; ++Index) {
    // Tool names count only outside the paste window: "button ellipse" sets ToolButton to 1, while
    // "button paste ellipse" looks for a button with that caption.
    if (!Click.InPasteWindow && What == kToolButtons[Index]) Click.ToolButton = Index;
  }
  if (Click.ToolButton < 0) Click.Caption = What;
  THostSession &S = Call.Session;
  // The outcome is kept, not tested at once, so that the ROI lists are looked at after a failed
  // click too.
  const TClickResult Result = S.Platform().ClickPluginControl(S.Startup().FormWnd, Click);
  // The click ran the plug-in outside any export: the host looks at its lists now.
  S.NoteRoiChanges(RemovalHintOfCaption(Click.Caption));
  Call.Entry.Set("result", ClickResultText(Result));
  if (Result != TClickResult::Clicked) {
    // Asked for only after a failure, to put the state of the control into both the entry and the
    // error text.
    const std::string State = S.Platform().DescribePluginControl(S.Startup().FormWnd, Click);
    if (!State.empty()) Call.Entry.Set("windowState", State);
    return Call.Fail(std::string("button ") + What + ": " + ClickResultText(Result) +
                     (State.empty() ? "" : " (" + State + ")"));
  }
  return true;
}

// type TAG TEXT: TEXT and Enter into the settings window's edit with TAG.
bool Type(TScriptCall &Call) {
  int32_t Tag = 0;
  std::string Text;
  if (!Call.Args.Int("edit", 0, 65535, Tag) || !Call.Args.Word("text", Text) ||
      !Call.Args.End()) {
    return false;
  }
  THostSession &S = Call.Session;
  // Typing reports through the same result type as a click, so Clicked means success here as well.
  const TClickResult Result = S.Platform().TypeInPluginEdit(S.Startup().FormWnd, Tag, Text);
  // The typing ran the plug-in outside any export: the host looks at its lists now.
  S.NoteRoiChanges();
  Call.Entry.Set("result", ClickResultText(Result));
  if (Result != TClickResult::Clicked) {
    return Call.Fail("type into edit " + std::to_string(Tag) + ": " + ClickResultText(Result));
  }
  return true;
}

// A handler listed twice tells its rows apart by Call.Action. Rows whose handler calls LastPanel
// carry PluginPanel; the others need only the loaded plug-in.
const TScriptCommand kCommands[] = {
    {"open", TScriptNeed::Plugin, Open},
    {"start", TScriptNeed::Plugin, Start},
    {"close", TScriptNeed::Plugin, Close},
    {"down", TScriptNeed::PluginPanel, Press},
    {"move", TScriptNeed::PluginPanel, Move},
    {"up", TScriptNeed::PluginPanel, Press},
    {"drag", TScriptNeed::PluginPanel, Drag},
    {"click", TScriptNeed::Plugin, Click},
    {"dblclick", TScriptNeed::Plugin, Click},
    {"key", TScriptNeed::Plugin, Key},
    {"wheel", TScriptNeed::Plugin, Wheel},
    {"call", TScriptNeed::Plugin, CallExport},
    {"version", TScriptNeed::Plugin, Version},
    {"coords", TScriptNeed::Plugin, Coords},
    {"button", TScriptNeed::Plugin, Button},
    {"type", TScriptNeed::Plugin, Type},
};

}  // namespace

// Hands out a pointer to the static table, not a copy, so it stays valid for the whole run; the
// count follows the array when rows are added.
TScriptCommandTable PluginCommands() {
  return {kCommands, sizeof(kCommands) / sizeof(kCommands[0])};
}

}  // namespace hostcore

#include "core/ScriptRunner.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "core/BmpFile.h"
#include "core/HostEvents.h"
#include "core/HostOperations.h"
#include "core/RoiList.h"
#include "core/RoiReport.h"
#include "core/TextFile.h"
#include "core/RecordDump.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {

// The record fields whose changes every entry reports.
struct TScriptRunner::TSnapshot {
  long long FormWnd = 0;
  std::vector<int32_t> CombiCount;
  std::vector<int32_t> ObjectCount;
  int32_t ImageCount = 0;
  int32_t PanelCount = 0;
  int32_t Cursor = 0;
  bool HostOpsEnabled = true;
  bool RunOpen = false;
};

// The words after the action, read one by one with range checks.
class TScriptRunner::TArgs {
public:
  TArgs(const std::vector<std::string> &Words, size_t First) : Words_(Words), Next_(First) {}

  size_t Remaining() const { return Words_.size() - Next_; }
  const std::string &Error() const { return Error_; }

  bool Word(const char *What, std::string &Out) {
    if (Remaining() == 0) return Fail(std::string("missing ") + What);
    Out = Words_[Next_++];
    return true;
  }

  bool Int(const char *What, long long Min, long long Max, long long &Out) {
    std::string Text;
    if (!Word(What, Text)) return false;
    errno = 0;
    char *End = nullptr;
    const long long Value = std::strtoll(Text.c_str(), &End, 0);
    if (Text.empty() || *End != 0 || errno != 0) {
      return Fail(std::string(What) + " is not a number: " + Text);
    }
    if (Value < Min || Value > Max) {
      return Fail(std::string(What) + " out of range " + std::to_string(Min) + ".." +
                  std::to_string(Max) + ": " + Text);
    }
    Out = Value;
    return true;
  }

  template <typename T>
  bool Int(const char *What, long long Min, long long Max, T &Out) {
    long long Value = 0;
    if (!Int(What, Min, Max, Value)) return false;
    Out = static_cast<T>(Value);
    return true;
  }

  bool Real(const char *What, double &Out) {
    std::string Text;
    if (!Word(What, Text)) return false;
    errno = 0;
    char *End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
    if (Text.empty() || *End != 0 || errno != 0) {
      return Fail(std::string(What) + " is not a number: " + Text);
    }
    Out = Value;
    return true;
  }

  // Button: left, right, middle or 0, 1, 2.
  bool Button(uint8_t &Out) {
    std::string Text;
    if (!Word("button", Text)) return false;
    if (Text == "left" || Text == "0") {
      Out = kButtonLeft;
      return true;
    }
    if (Text == "right" || Text == "1") {
      Out = kButtonRight;
      return true;
    }
    if (Text == "middle" || Text == "2") {
      Out = kButtonMiddle;
      return true;
    }
    return Fail("button must be left, right, middle or 0..2: " + Text);
  }

  // Shift state byte: "shift" for bit 0, "-" for none, or a number 0..255.
  bool Shift(uint8_t &Out) {
    if (Remaining() == 0) return Fail("missing shift");
    if (Words_[Next_] == "shift") {
      ++Next_;
      Out = kShiftBit;
      return true;
    }
    if (Words_[Next_] == "-") {
      ++Next_;
      Out = 0;
      return true;
    }
    return Int("shift", 0, 255, Out);
  }

  bool End() {
    if (Remaining() == 0) return true;
    return Fail("unexpected argument: " + Words_[Next_]);
  }

private:
  bool Fail(const std::string &What) {
    if (Error_.empty()) Error_ = What;
    return false;
  }

  const std::vector<std::string> &Words_;
  size_t Next_;
  std::string Error_;
};

namespace {

constexpr long long kCoordMin = -100000;
constexpr long long kCoordMax = 100000;

std::string ColorText(TColorRef Color) {
  static const char kDigits[] = "0123456789abcdef";
  std::string Text = "#";
  for (int Shift : {0, 8, 16}) {
    const unsigned Channel = (Color >> Shift) & 0xFF;
    Text += kDigits[Channel >> 4];
    Text += kDigits[Channel & 15];
  }
  return Text;
}

void AddChange(TJsonValue &Changes, const std::string &Field, long long Before, long long After) {
  if (Before == After) return;
  TJsonValue Change = TJsonValue::Object();
  Change.Set("field", Field);
  Change.Set("before", Before);
  Change.Set("after", After);
  Changes.Push(Change);
}

}  // namespace

bool SplitScriptLine(const std::string &Line, std::vector<std::string> &Words) {
  Words.clear();
  size_t Pos = 0;
  while (Pos < Line.size()) {
    const char C = Line[Pos];
    if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
      ++Pos;
      continue;
    }
    if (C == '#') break;
    std::string Word;
    if (C == '"') {
      const size_t Close = Line.find('"', Pos + 1);
      if (Close == std::string::npos) return false;
      Word = Line.substr(Pos + 1, Close - Pos - 1);
      Pos = Close + 1;
    } else {
      while (Pos < Line.size() && Line[Pos] != ' ' && Line[Pos] != '\t' && Line[Pos] != '\r' &&
             Line[Pos] != '\n') {
        Word += Line[Pos++];
      }
    }
    Words.push_back(Word);
  }
  return true;
}

TScriptRunner::TScriptRunner(THostSession &Session, TScriptOptions Options)
    : Session_(Session), Options_(std::move(Options)) {}

bool TScriptRunner::Run(const std::string &Script) {
  std::istringstream Lines(Script);
  std::string Line;
  int LineNo = 0;
  while (std::getline(Lines, Line)) {
    ++LineNo;
    if (!RunLine(Line, LineNo)) return false;
  }
  return true;
}

bool TScriptRunner::RunLine(const std::string &Line, int LineNo) {
  if (!Error_.empty()) return false;
  std::vector<std::string> Words;
  TJsonValue Entry = TJsonValue::Object();
  Entry.Set("line", LineNo);
  std::string Text = Line;
  while (!Text.empty() && (Text.back() == '\r' || Text.back() == '\n')) Text.pop_back();
  Entry.Set("text", Text);
  if (!SplitScriptLine(Line, Words)) {
    Error_ = "line " + std::to_string(LineNo) + ": unterminated quote";
    Entry.Set("error", "unterminated quote");
    Entries_.push_back(Entry);
    return false;
  }
  if (Words.empty()) return true;
  Entry.Set("action", Words[0]);
  const size_t FirstMessage = Session_.Messages().Size();
  const TSnapshot Before = Snapshot();
  const bool Done = Execute(Words, Entry);
  const TSnapshot After = Snapshot();
  TJsonValue Changes = TScriptRunner::Changes(Before, After);
  if (const TJsonValue *Extra = Entry.Find("changes")) {
    for (const TJsonValue &Change : Extra->Elements()) Changes.Push(Change);
  }
  Entry.Set("changes", Changes);
  TJsonValue Messages = TJsonValue::Array();
  for (const THostMessage &Message : Session_.Messages().Since(FirstMessage)) {
    Messages.Push(DescribeMessage(Message));
  }
  Entry.Set("messages", Messages);
  if (!Done) {
    Error_ = "line " + std::to_string(LineNo) + ": " + Entry["error"].AsString();
  }
  Entries_.push_back(Entry);
  return Done;
}

TJsonValue TScriptRunner::Log() const {
  TJsonValue Out = TJsonValue::Object();
  Out.Set("program", Options_.Program);
  Out.Set("platform", Session_.Platform().Name());
  Out.Set("script", Options_.ScriptName);
  Out.Set("ok", Ok());
  Out.Set("error", Error_);
  TJsonValue Actions = TJsonValue::Array();
  for (const TJsonValue &Entry : Entries_) Actions.Push(Entry);
  Out.Set("actions", Actions);
  return Out;
}

TScriptRunner::TSnapshot TScriptRunner::Snapshot() const {
  TSnapshot Shot;
  Shot.FormWnd = HandleValue(Session_.Startup().FormWnd);
  for (int32_t ImgNo = 0; ImgNo < Session_.ImageCount(); ++ImgNo) {
    const TImageRecord &Record = Session_.Image(ImgNo).Record();
    Shot.CombiCount.push_back(Record.CombiCount);
    Shot.ObjectCount.push_back(Record.ObjList->Count);
  }
  Shot.ImageCount = Session_.ImageCount();
  Shot.PanelCount = Session_.Display().PanelCount();
  Shot.Cursor = Session_.Cursor();
  Shot.HostOpsEnabled = Session_.HostOpsEnabled();
  Shot.RunOpen = Session_.RunOpen();
  return Shot;
}

TJsonValue TScriptRunner::Changes(const TSnapshot &Before, const TSnapshot &After) {
  TJsonValue Changes = TJsonValue::Array();
  AddChange(Changes, "startup.FormWnd", Before.FormWnd, After.FormWnd);
  for (size_t ImgNo = 0; ImgNo < After.CombiCount.size(); ++ImgNo) {
    const bool Existed = ImgNo < Before.CombiCount.size();
    const std::string Prefix = "image" + std::to_string(ImgNo) + ".";
    AddChange(Changes, Prefix + "CombiCount", Existed ? Before.CombiCount[ImgNo] : 0,
              After.CombiCount[ImgNo]);
    AddChange(Changes, Prefix + "ObjectCount", Existed ? Before.ObjectCount[ImgNo] : 0,
              After.ObjectCount[ImgNo]);
  }
  AddChange(Changes, "host.ImageCount", Before.ImageCount, After.ImageCount);
  AddChange(Changes, "host.PanelCount", Before.PanelCount, After.PanelCount);
  AddChange(Changes, "host.Cursor", Before.Cursor, After.Cursor);
  AddChange(Changes, "host.HostOpsEnabled", Before.HostOpsEnabled, After.HostOpsEnabled);
  AddChange(Changes, "host.RunOpen", Before.RunOpen, After.RunOpen);
  return Changes;
}

std::string TScriptRunner::OutputPath(const std::string &Name) const {
  const bool Absolute =
      !Name.empty() && (Name[0] == '/' || Name[0] == '\\' || (Name.size() > 1 && Name[1] == ':'));
  if (Absolute || Options_.OutputDir.empty()) return Name;
  return Options_.OutputDir + "/" + Name;
}

bool TScriptRunner::Execute(const std::vector<std::string> &Words, TJsonValue &Entry) {
  const std::string &Action = Words[0];
  TArgs Args(Words, 1);
  bool Known = false;
  bool Done = ExecuteSetup(Action, Args, Entry, Known);
  if (!Known) Done = ExecutePlugin(Action, Args, Entry, Known);
  if (!Known) Done = ExecuteHost(Action, Args, Entry, Known);
  if (!Known) {
    Entry.Set("error", "unknown action: " + Action);
    return false;
  }
  if (!Done && !Entry.Has("error")) Entry.Set("error", Args.Error());
  return Done;
}

bool TScriptRunner::AddImageFile(const std::string &Path, TJsonValue &Entry) {
  TRawImage Raw;
  std::string Error;
  if (!ReadRawImage(Path, Raw, Error)) {
    Entry.Set("error", Error);
    return false;
  }
  Entry.Set("image", Session_.AddRawImage(Raw));
  Entry.Set("file", Path);
  return true;
}

bool TScriptRunner::ExecuteSetup(const std::string &Action, TArgs &Args, TJsonValue &Entry,
                                 bool &Known) {
  Known = true;
  THostSession &S = Session_;
  const long long LastImage = S.ImageCount() - 1;
  int32_t ImgNo = 0;

  if (Action == "image") {
    std::string Kind;
    if (!Args.Word("image kind", Kind)) return false;
    if (Kind == "phantom") {
      TPhantomParams Params;
      if (Args.Remaining() > 0 && (!Args.Int("width", 1, 4096, Params.Width) ||
                                   !Args.Int("height", 1, 4096, Params.Height))) {
        return false;
      }
      if (!Args.End()) return false;
      Entry.Set("image", S.AddPhantom(Params));
      return true;
    }
    if (Kind == "blank") {
      int Width = 0;
      int Height = 0;
      int16_t Value = 0;
      if (!Args.Int("width", 1, 4096, Width) || !Args.Int("height", 1, 4096, Height)) return false;
      if (Args.Remaining() > 0 && !Args.Int("value", -32768, 32767, Value)) return false;
      if (!Args.End()) return false;
      ImgNo = S.AddImage(Width, Height);
      S.Image(ImgNo).Fill(Value);
      S.Image(ImgNo).SetFileName("blank" + std::to_string(ImgNo) + ".dcm");
      Entry.Set("image", ImgNo);
      return true;
    }
    if (Kind == "file") {
      std::string Path;
      if (!Args.Word("path", Path) || !Args.End()) return false;
      return AddImageFile(Path, Entry);
    }
    if (Kind == "files") {
      if (!Args.End()) return false;
      TJsonValue Added = TJsonValue::Array();
      for (const std::string &Path : Options_.Images) {
        if (!AddImageFile(Path, Entry)) return false;
        Added.Push(Entry["image"]);
      }
      Entry.Set("images", Added);
      return true;
    }
    if (Kind == "dicom") {
      // image dicom PATH...: DICOM files and folders through the converter, as the viewer's
      // File > Open reads them.
      std::vector<std::string> Paths;
      std::string Path;
      while (Args.Remaining() > 0 && Args.Word("path", Path)) Paths.push_back(Path);
      if (Paths.empty()) {
        Entry.Set("error", "image dicom needs a file or folder");
        return false;
      }
      std::vector<std::string> Written;
      std::string Notes;
      const bool Ran = S.Platform().ConvertDicom(Paths, Written, Notes);
      Entry.Set("notes", Notes);
      TJsonValue Added = TJsonValue::Array();
      TJsonValue Names = TJsonValue::Array();
      for (const std::string &File : Written) {
        if (!AddImageFile(File, Entry)) return false;
        Added.Push(Entry["image"]);
        Names.Push(S.Image(S.ImageCount() - 1).FileName());
      }
      Entry.Set("images", Added);
      Entry.Set("names", Names);
      if (!Ran || Written.empty()) {
        Entry.Set("error", Ran ? "no DICOM image was converted" : Notes);
        return false;
      }
      return true;
    }
    Entry.Set("error", "image kind must be phantom, blank, file, files or dicom: " + Kind);
    return false;
  }

  // The actions on one image all start with its index.
  static const char *const kImageActions[] = {"spacing",  "display",  "zoom",     "pan",
                                              "orient",   "rotate",   "level",    "level2",
                                              "filename", "selected", "labelpos", "fill"};
  bool ImageAction = false;
  for (const char *Name : kImageActions) ImageAction = ImageAction || Action == Name;
  if (ImageAction) {
    if (LastImage < 0) {
      Entry.Set("error", "no image yet");
      return false;
    }
    if (!Args.Int("image", 0, LastImage, ImgNo)) return false;
    THostImage &Image = S.Image(ImgNo);
    if (Action == "spacing") {
      double Millimetres = 0;
      if (!Args.Real("spacing", Millimetres) || !Args.End()) return false;
      if (Millimetres <= 0) {
        Entry.Set("error", "spacing must be positive");
        return false;
      }
      Image.SetPixelSpacing(Millimetres);
      return true;
    }
    if (Action == "display") {
      int Width = 0;
      int Height = 0;
      if (!Args.Int("width", 1, 4096, Width) || !Args.Int("height", 1, 4096, Height) ||
          !Args.End()) {
        return false;
      }
      Image.SetDisplaySize(Width, Height);
      S.UpdatePanels();
      return true;
    }
    if (Action == "zoom") {
      int16_t Scale = 0;
      if (!Args.Int("scale", 1, 32767, Scale) || !Args.End()) return false;
      Image.SetZoomScale(Scale);
      return true;
    }
    if (Action == "pan") {
      double PosX = 0;
      double PosY = 0;
      if (!Args.Real("posx", PosX) || !Args.Real("posy", PosY) || !Args.End()) return false;
      Image.SetPan(static_cast<float>(PosX), static_cast<float>(PosY));
      return true;
    }
    if (Action == "orient") {
      int16_t Orient = 0;
      if (!Args.Int("orient", -32768, 32767, Orient) || !Args.End()) return false;
      Image.SetOrient(Orient);
      return true;
    }
    if (Action == "rotate") {
      double Degrees = 0;
      if (!Args.Real("degrees", Degrees) || !Args.End()) return false;
      Image.SetRotAngle(Degrees);
      return true;
    }
    if (Action == "level") {
      TWindowLevel Window;
      if (!Args.Int("level", -100000, 100000, Window.Level) ||
          !Args.Int("width", 1, 200000, Window.Width) || !Args.End()) {
        return false;
      }
      Window.Mode = 0;
      Image.SetWindow(Window);
      return true;
    }
    if (Action == "level2") {
      TWindowLevel Window = Image.Window();
      if (!Args.Int("mode", 1, 1000, Window.Mode) ||
          !Args.Int("upper level", -100000, 100000, Window.UpLevel) ||
          !Args.Int("upper width", 1, 200000, Window.UpWidth) ||
          !Args.Int("lower level", -100000, 100000, Window.LowLevel) ||
          !Args.Int("lower width", 1, 200000, Window.LowWidth) || !Args.End()) {
        return false;
      }
      Image.SetWindow(Window);
      return true;
    }
    if (Action == "filename") {
      std::string Name;
      if (!Args.Word("name", Name) || !Args.End()) return false;
      Image.SetFileName(Name);
      return true;
    }
    if (Action == "selected") {
      int Selected = 0;
      if (!Args.Int("selected", 0, 1, Selected) || !Args.End()) return false;
      Image.SetSelected(Selected != 0);
      return true;
    }
    if (Action == "labelpos") {
      int Index = 0;
      int X = 0;
      int Y = 0;
      if (!Args.Int("index", 0, kLabelPosCount - 1, Index) ||
          !Args.Int("x", kCoordMin, kCoordMax, X) || !Args.Int("y", kCoordMin, kCoordMax, Y) ||
          !Args.End()) {
        return false;
      }
      Image.SetLabelPos(Index, X, Y);
      return true;
    }
    // fill I VALUE [X0 Y0 X1 Y1]: the whole image or the rectangle, corners included.
    int16_t Value = 0;
    if (!Args.Int("value", -32768, 32767, Value)) return false;
    int X0 = 0;
    int Y0 = 0;
    int X1 = Image.Width() - 1;
    int Y1 = Image.Height() - 1;
    if (Args.Remaining() > 0 &&
        (!Args.Int("x0", 0, Image.Width() - 1, X0) || !Args.Int("y0", 0, Image.Height() - 1, Y0) ||
         !Args.Int("x1", X0, Image.Width() - 1, X1) ||
         !Args.Int("y1", Y0, Image.Height() - 1, Y1))) {
      return false;
    }
    if (!Args.End()) return false;
    for (int Y = Y0; Y <= Y1; ++Y) {
      for (int X = X0; X <= X1; ++X) Image.SetPixel(X, Y, Value);
    }
    return true;
  }

  if (Action == "panels") {
    int32_t Count = 0;
    if (!Args.Int("count", 0, kMaxPanels, Count) || !Args.End()) return false;
    S.SetPanelCount(Count);
    return true;
  }
  if (Action == "panel") {
    int32_t Panel = 0;
    int32_t Slot = 0;
    if (!Args.Int("panel", 0, kMaxPanels - 1, Panel) ||
        !Args.Int("slot", -1, kSlotCount - 1, Slot) || !Args.End()) {
      return false;
    }
    S.ShowInPanel(Panel, Slot);
    return true;
  }
  if (Action == "slot") {
    int32_t Slot = 0;
    if (!Args.Int("slot", 0, kSlotCount - 1, Slot) || !Args.Int("image", -1, 100000, ImgNo) ||
        !Args.End()) {
      return false;
    }
    S.Display().SetSlotImage(Slot, ImgNo);
    S.UpdatePanels();
    return true;
  }
  if (Action == "roicolor") {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    if (!Args.Int("red", 0, 255, Red) || !Args.Int("green", 0, 255, Green) ||
        !Args.Int("blue", 0, 255, Blue) || !Args.End()) {
      return false;
    }
    S.SetRoiColor(MakeColorRef(Red, Green, Blue));
    return true;
  }
  if (Action == "formpos") {
    int32_t Left = 0;
    int32_t Top = 0;
    if (!Args.Int("left", kCoordMin, kCoordMax, Left) ||
        !Args.Int("top", kCoordMin, kCoordMax, Top) || !Args.End()) {
      return false;
    }
    S.Display().SetFormPosition(Left, Top);
    return true;
  }
  if (Action == "kind") {
    TStartupRecord &Startup = S.Startup();
    if (!Args.Int("kind", INT32_MIN, INT32_MAX, Startup.AnaKind)) return false;
    if (Args.Remaining() > 0 && !Args.Int("param", INT32_MIN, INT32_MAX, Startup.AnaParam)) {
      return false;
    }
    return Args.End();
  }
  Known = false;
  return false;
}

bool TScriptRunner::ExecutePlugin(const std::string &Action, TArgs &Args, TJsonValue &Entry,
                                  bool &Known) {
  static const char *const kPluginActions[] = {
      "open",  "start", "close", "down",    "move",   "up",    "drag", "click",
      "dblclick", "key", "wheel", "call", "version", "coords", "button"};
  Known = false;
  for (const char *Name : kPluginActions) Known = Known || Action == Name;
  if (!Known) return false;
  THostSession &S = Session_;
  if (!S.PluginLoaded()) {
    Entry.Set("error", "the plug-in is not loaded");
    return false;
  }
  // Events name a panel in use; the plug-in trusts the host on that.
  const int32_t LastPanel = S.Display().PanelCount() - 1;
  const bool PanelEvent =
      Action == "down" || Action == "up" || Action == "move" || Action == "drag";
  if (PanelEvent && LastPanel < 0) {
    Entry.Set("error", "no panel in use");
    return false;
  }

  if (Action == "open") {
    if (!Args.End()) return false;
    Entry.Set("result", S.Open());
    return true;
  }
  if (Action == "button") return ExecuteButton(Args, Entry);
  if (Action == "start") {
    if (!Args.End()) return false;
    Entry.Set("result", S.Start());
    return true;
  }
  if (Action == "close") {
    bool Quiet = false;
    if (Args.Remaining() > 0) {
      std::string Word;
      Args.Word("quiet", Word);
      if (Word != "quiet") {
        Entry.Set("error", "close takes only the word quiet: " + Word);
        return false;
      }
      Quiet = true;
    }
    if (!Args.End()) return false;
    Entry.Set("quiet", Quiet);
    Entry.Set("result", S.Close(Quiet));
    return true;
  }
  if (Action == "down" || Action == "up") {
    int32_t Panel = 0;
    uint8_t Button = 0;
    uint8_t Shift = 0;
    int32_t X = 0;
    int32_t Y = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Button(Button) || !Args.Shift(Shift) ||
        !Args.Int("x", kCoordMin, kCoordMax, X) || !Args.Int("y", kCoordMin, kCoordMax, Y) ||
        !Args.End()) {
      return false;
    }
    Entry.Set("result", Action == "down" ? S.MouseDown(Panel, Button, Shift, X, Y)
                                         : S.MouseUp(Panel, Button, Shift, X, Y));
    return true;
  }
  if (Action == "move") {
    int32_t Panel = 0;
    uint8_t Shift = 0;
    int32_t X = 0;
    int32_t Y = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Shift(Shift) ||
        !Args.Int("x", kCoordMin, kCoordMax, X) || !Args.Int("y", kCoordMin, kCoordMax, Y) ||
        !Args.End()) {
      return false;
    }
    Entry.Set("result", S.MouseMove(Panel, Shift, X, Y));
    return true;
  }
  if (Action == "drag") {
    // drag P BUTTON SHIFT X0 Y0 X1 Y1 [STEPS]: press, STEPS moves along the line, release.
    int32_t Panel = 0;
    uint8_t Button = 0;
    uint8_t Shift = 0;
    int32_t X0 = 0;
    int32_t Y0 = 0;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    int32_t Steps = 4;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Button(Button) || !Args.Shift(Shift) ||
        !Args.Int("x0", kCoordMin, kCoordMax, X0) || !Args.Int("y0", kCoordMin, kCoordMax, Y0) ||
        !Args.Int("x1", kCoordMin, kCoordMax, X1) || !Args.Int("y1", kCoordMin, kCoordMax, Y1)) {
      return false;
    }
    if (Args.Remaining() > 0 && !Args.Int("steps", 1, 1000, Steps)) return false;
    if (!Args.End()) return false;
    bool Result = S.MouseDown(Panel, Button, Shift, X0, Y0);
    for (int32_t Step = 1; Step <= Steps; ++Step) {
      const int32_t X = X0 + (X1 - X0) * Step / Steps;
      const int32_t Y = Y0 + (Y1 - Y0) * Step / Steps;
      Result = S.MouseMove(Panel, Shift, X, Y) && Result;
    }
    Result = S.MouseUp(Panel, Button, Shift, X1, Y1) && Result;
    Entry.Set("result", Result);
    return true;
  }
  if (Action == "click" || Action == "dblclick") {
    if (!Args.End()) return false;
    Entry.Set("result", Action == "click" ? S.Click() : S.DblClick());
    return true;
  }
  if (Action == "key") {
    uint16_t Key = 0;
    uint8_t Shift = 0;
    if (!Args.Int("key", 0, 65535, Key)) return false;
    if (Args.Remaining() > 0 && !Args.Shift(Shift)) return false;
    if (!Args.End()) return false;
    Entry.Set("result", S.KeyDown(Key, Shift));
    return true;
  }
  if (Action == "wheel") {
    if (!Args.End()) return false;
    TWheelEvent Event = MakeWheelEvent();
    const uint8_t Before = Event.PassOn;
    Entry.Set("result", S.Wheel(Event));
    TJsonValue Changes = TJsonValue::Array();
    AddChange(Changes, "wheel.Byte33", Before, Event.PassOn);
    Entry.Set("changes", Changes);
    Entry.Set("Byte33", static_cast<int>(Event.PassOn));
    return true;
  }
  if (Action == "call") {
    std::string Name;
    if (!Args.Word("export", Name) || !Args.End()) return false;
    bool Result = false;
    if (S.CallByName(Name.c_str(), Result)) {
      Entry.Set("result", Result);
      return true;
    }
    if (TAnalysisIntCall Call = S.Plugin().IntegerCall(Name.c_str())) {
      Entry.Set("result", Call(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
      return true;
    }
    Entry.Set("error", "no seven-argument export named " + Name);
    return false;
  }
  if (Action == "version") {
    if (!Args.End()) return false;
    char Buffer[8];
    std::memset(Buffer, 0xFF, sizeof(Buffer));
    S.GetVersion(Buffer);
    TJsonValue Bytes = TJsonValue::Array();
    for (char Byte : Buffer) Bytes.Push(static_cast<int>(static_cast<uint8_t>(Byte)));
    Entry.Set("bytes", Bytes);
    const void *Zero = std::memchr(Buffer, 0, 7);
    const size_t Length =
        Zero == nullptr ? 7 : static_cast<size_t>(static_cast<const char *>(Zero) - Buffer);
    Entry.Set("version", std::string(Buffer, Length));
    return true;
  }
  // coords I [org|cur]
  int32_t ImgNo = 0;
  if (S.ImageCount() == 0) {
    Entry.Set("error", "no image yet");
    return false;
  }
  if (!Args.Int("image", 0, S.ImageCount() - 1, ImgNo)) return false;
  bool InDisplay = false;
  if (Args.Remaining() > 0) {
    std::string Space;
    Args.Word("space", Space);
    if (Space != "org" && Space != "cur") {
      Entry.Set("error", "coords space must be org or cur: " + Space);
      return false;
    }
    InDisplay = Space == "cur";
  }
  if (!Args.End()) return false;
  const TRoiCoordList List = S.RoiCoords(ImgNo, InDisplay);
  Entry.Set("RoiCount", List.RoiCount);
  Entry.Set("ElementCount", static_cast<int>(List.Items.size()));
  TJsonValue Items = TJsonValue::Array();
  for (const TRoiCoord &Item : List.Items) {
    TJsonValue Pair = TJsonValue::Array();
    Pair.Push(Item.X);
    Pair.Push(Item.Y);
    Items.Push(Pair);
  }
  Entry.Set("elements", Items);
  return true;
}

bool TScriptRunner::ExecuteButton(TArgs &Args, TJsonValue &Entry) {
  // button [paste] none|ellipse|freehand|CAPTION
  TControlClick Click;
  std::string What;
  if (!Args.Word("button", What)) return false;
  if (What == "paste") {
    Click.InPasteWindow = true;
    if (!Args.Word("button", What)) return false;
  }
  if (!Args.End()) return false;
  static const char *const kToolButtons[] = {"none", "ellipse", "freehand"};
  for (int32_t Index = 0; Index < 3; ++Index) {
    if (!Click.InPasteWindow && What == kToolButtons[Index]) Click.ToolButton = Index;
  }
  if (Click.ToolButton < 0) Click.Caption = What;
  const TClickResult Result =
      Session_.Platform().ClickPluginControl(Session_.Startup().FormWnd, Click);
  Entry.Set("result", ClickResultText(Result));
  if (Result != TClickResult::Clicked) {
    Entry.Set("error", std::string("button ") + What + ": " + ClickResultText(Result));
    return false;
  }
  return true;
}

bool TScriptRunner::ExecuteOperation(TArgs &Args, TJsonValue &Entry) {
  THostSession &S = Session_;
  THostOperations Ops(S);
  std::string Name;
  if (!Args.Word("operation", Name)) return false;
  Entry.Set("operation", Name);
  const int32_t LastPanel = kMaxPanels - 1;
  int32_t Panel = 0;
  THostOpResult Result = THostOpResult::Done;
  if (Name == "zoom") {
    double Factor = 1;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Real("factor", Factor) || !Args.End()) {
      return false;
    }
    Result = Ops.Zoom(Panel, Factor);
  } else if (Name == "pan") {
    int32_t DX = 0;
    int32_t DY = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Int("dx", kCoordMin, kCoordMax, DX) ||
        !Args.Int("dy", kCoordMin, kCoordMax, DY) || !Args.End()) {
      return false;
    }
    Result = Ops.Pan(Panel, DX, DY);
  } else if (Name == "turn") {
    int32_t Quarters = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Int("quarters", -3, 3, Quarters) ||
        !Args.End()) {
      return false;
    }
    Result = Ops.Turn(Panel, Quarters);
  } else if (Name == "rotate") {
    double Degrees = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Real("degrees", Degrees) ||
        !Args.End()) {
      return false;
    }
    Result = Ops.Rotate(Panel, Degrees);
  } else if (Name == "mirror" || Name == "fit") {
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.End()) return false;
    Result = Name == "mirror" ? Ops.Mirror(Panel) : Ops.Fit(Panel);
  } else if (Name == "layout") {
    int32_t Count = 0;
    if (!Args.Int("panels", 1, kMaxPanels, Count) || !Args.End()) return false;
    Result = Ops.SetLayout(Count);
  } else if (Name == "step") {
    int32_t Delta = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Int("delta", -100000, 100000, Delta) ||
        !Args.End()) {
      return false;
    }
    Result = Ops.StepImage(Panel, Delta);
  } else if (Name == "closeimage" || Name == "select") {
    int32_t ImgNo = 0;
    if (!Args.Int("image", 0, 100000, ImgNo) || !Args.End()) return false;
    Result = Name == "select" ? Ops.ToggleSelected(ImgNo) : Ops.CloseImage(ImgNo);
  } else if (Name == "window") {
    int32_t Level = 0;
    int32_t Width = 0;
    if (!Args.Int("panel", 0, LastPanel, Panel) || !Args.Int("level", -100000, 100000, Level) ||
        !Args.Int("width", 1, 200000, Width) || !Args.End()) {
      return false;
    }
    Result = Ops.SetWindow(Panel, Level, Width);
  } else {
    Entry.Set("error", "unknown operation: " + Name);
    return false;
  }
  // A refusal is the host keeping its rule, not a fault of the script: it is logged.
  Entry.Set("done", Result == THostOpResult::Done);
  Entry.Set("result", HostOpResultText(Result));
  if (Result == THostOpResult::NoImage || Result == THostOpResult::BadValue) {
    Entry.Set("error", std::string("op ") + Name + ": " + HostOpResultText(Result));
    return false;
  }
  return true;
}

bool TScriptRunner::ExecuteHost(const std::string &Action, TArgs &Args, TJsonValue &Entry,
                                bool &Known) {
  Known = true;
  THostSession &S = Session_;
  if (Action == "op") return ExecuteOperation(Args, Entry);
  if (Action == "labels") {
    int32_t ImgNo = 0;
    if (S.ImageCount() == 0) {
      Entry.Set("error", "no image yet");
      return false;
    }
    if (!Args.Int("image", 0, S.ImageCount() - 1, ImgNo) || !Args.End()) return false;
    TJsonValue Rois = TJsonValue::Array();
    for (const TRoiReportRow &Row : CollectRoiReport(S)) {
      if (Row.ImgNo != ImgNo) continue;
      TJsonValue Roi = TJsonValue::Object();
      Roi.Set("letter", Row.Letter);
      Roi.Set("kind", Row.Kind);
      TJsonValue Lines = TJsonValue::Array();
      for (const std::string &Line : Row.Lines) Lines.Push(Line);
      Roi.Set("lines", Lines);
      Rois.Push(Roi);
    }
    Entry.Set("image", ImgNo);
    Entry.Set("rois", Rois);
    return true;
  }
  if (Action == "roilist") {
    // roilist [select|delete I LETTER...] | roilist compare I LETTER I LETTER
    TRoiList List(S);
    List.Refresh();
    std::string What;
    if (Args.Remaining() > 0 && !Args.Word("what", What)) return false;
    std::vector<int32_t> Chosen;
    while (Args.Remaining() > 0) {
      int32_t ImgNo = 0;
      std::string Letter;
      if (!Args.Int("image", 0, kSlotCount - 1, ImgNo) || !Args.Word("letter", Letter)) {
        return false;
      }
      const int32_t Found = List.Find(ImgNo, Letter);
      if (Found < 0) {
        Entry.Set("error", "no ROI " + Letter + " in image " + std::to_string(ImgNo));
        return false;
      }
      Chosen.push_back(Found);
    }
    if (What == "select" || What == "delete") {
      const TRoiListResult Result = What == "select" ? List.Select(Chosen) : List.Delete(Chosen);
      Entry.Set("result", RoiListResultText(Result));
      if (Result != TRoiListResult::Done) {
        Entry.Set("error", RoiListResultText(Result));
        return false;
      }
    } else if (What == "compare") {
      if (Chosen.size() != 2) {
        Entry.Set("error", "compare takes two ROIs: I LETTER I LETTER");
        return false;
      }
      Entry.Set("comparison", List.Compare(Chosen[0], Chosen[1]));
    } else if (!What.empty()) {
      Entry.Set("error", "roilist takes select, delete or compare: " + What);
      return false;
    }
    TJsonValue Lines = TJsonValue::Array();
    for (size_t Index = 0; Index < List.Entries().size(); ++Index) {
      Lines.Push(List.EntryText(Index));
    }
    Entry.Set("rois", Lines);
    return true;
  }
  if (Action == "picture") {
    // picture results|roilist FILE: the viewer's window as the user sees it.
    std::string What;
    std::string Name;
    if (!Args.Word("window", What) || !Args.Word("file", Name) || !Args.End()) return false;
    if (What != "results" && What != "roilist") {
      Entry.Set("error", "picture takes results or roilist: " + What);
      return false;
    }
    const std::string Path = OutputPath(Name);
    Entry.Set("file", Path);
    const bool Saved = S.Platform().SaveToolWindowPicture(
        S, What == "results" ? TToolWindow::Results : TToolWindow::RoiList, Path);
    // Without a screen (the headless twin) there is nothing to take a picture of.
    Entry.Set("written", Saved);
    return true;
  }
  if (Action == "report") {
    // report FILE: the statistics of every ROI, as CSV when FILE ends in ".csv".
    std::string Name;
    if (!Args.Word("file", Name) || !Args.End()) return false;
    const std::vector<TRoiReportRow> Rows = CollectRoiReport(S);
    const bool Csv = Name.size() >= 4 && Name.compare(Name.size() - 4, 4, ".csv") == 0;
    const std::string Text = Csv ? FormatReportCsv(S, Rows) : FormatReportText(S, Rows);
    if (Csv) ExportedCsv_ = Text;
    const std::string Path = OutputPath(Name);
    Entry.Set("file", Path);
    Entry.Set("rows", ReportJson(Rows));
    if (!WriteTextFile(Path, Text)) {
      Entry.Set("error", "cannot write " + Path);
      return false;
    }
    return true;
  }
  if (Action == "copy-results") {
    // copy-results: the results table as the viewer's Ctrl+C copies it, tab-separated.
    if (!Args.End()) return false;
    const std::vector<TRoiReportRow> Rows = CollectRoiReport(S);
    const std::string Text = FormatReportCsv(S, Rows, '\t');
    ExportedCsv_ = FormatReportCsv(S, Rows);
    Entry.Set("copiedText", Text);
    // Without a clipboard (the headless twin) nothing is copied.
    Entry.Set("copied", S.Platform().CopyText(Text));
    return true;
  }
  if (Action == "export-coords") {
    // export-coords FILE: every image's ROI outlines in image pixels, as JSON.
    std::string Name;
    if (!Args.Word("file", Name) || !Args.End()) return false;
    const TJsonValue Coords = RoiCoordsJson(S);
    const std::string Text = Coords.Dump() + "\n";
    const std::string Path = OutputPath(Name);
    Entry.Set("file", Path);
    Entry.Set("images", static_cast<int>(Coords["images"].Size()));
    if (!WriteTextFile(Path, Text)) {
      Entry.Set("error", "cannot write " + Path);
      return false;
    }
    return true;
  }
  if (Action == "pump") {
    if (!Args.End()) return false;
    Entry.Set("delivered", static_cast<int>(S.Pump()));
    return true;
  }
  if (Action == "redraw") {
    if (Args.Remaining() == 0) {
      S.RepaintAll();
      return true;
    }
    int32_t Panel = 0;
    if (!Args.Int("panel", 0, kMaxPanels - 1, Panel) || !Args.End()) return false;
    S.RepaintPanel(Panel);
    return true;
  }
  if (Action == "dump") {
    std::string What;
    if (!Args.Word("what", What)) return false;
    if (What == "image") {
      int32_t ImgNo = 0;
      if (S.ImageCount() == 0) {
        Entry.Set("error", "no image yet");
        return false;
      }
      if (!Args.Int("image", 0, S.ImageCount() - 1, ImgNo) || !Args.End()) return false;
      Entry.Set("image", ImgNo);
      Entry.Set("data", DescribeImage(S.Image(ImgNo)));
      return true;
    }
    if (What == "startup") {
      if (!Args.End()) return false;
      Entry.Set("data", DescribeStartup(S.Startup()));
      return true;
    }
    if (What == "display") {
      if (!Args.End()) return false;
      Entry.Set("data", DescribeDisplay(S.Display()));
      return true;
    }
    if (What == "host") {
      if (!Args.End()) return false;
      TJsonValue Data = TJsonValue::Object();
      Data.Set("Cursor", S.Cursor());
      Data.Set("HostOpsEnabled", S.HostOpsEnabled());
      Data.Set("RunOpen", S.RunOpen());
      Data.Set("ImageCount", S.ImageCount());
      // What the viewer would ask about before closing.
      Data.Set("UnexportedResults", HasUnexportedResults(S, ExportedCsv_));
      Entry.Set("data", Data);
      return true;
    }
    Entry.Set("error", "dump takes image, startup, display or host: " + What);
    return false;
  }
  if (Action == "pixel") {
    // pixel P X Y: the colour of a display pixel of the panel's bitmap.
    int32_t Panel = 0;
    int X = 0;
    int Y = 0;
    if (!Args.Int("panel", 0, kMaxPanels - 1, Panel) || !Args.Int("x", 0, 4095, X) ||
        !Args.Int("y", 0, 4095, Y) || !Args.End()) {
      return false;
    }
    const int32_t ImgNo = S.Display().PanelImage(Panel);
    if (ImgNo < 0 || ImgNo >= S.ImageCount()) {
      Entry.Set("error", "panel " + std::to_string(Panel) + " shows no image");
      return false;
    }
    THostDisplayBitmap &Bitmap = S.Image(ImgNo).Bitmap();
    if (X >= Bitmap.Width() || Y >= Bitmap.Height()) {
      Entry.Set("error", "pixel outside the display bitmap");
      return false;
    }
    Entry.Set("color", ColorText(Bitmap.ColorAt(X, Y)));
    return true;
  }
  if (Action == "bmp" || Action == "screenshot") {
    std::string Name;
    int32_t Panel = 0;
    bool WholeScreen = false;
    if (Action == "bmp" && !Args.Int("panel", 0, kMaxPanels - 1, Panel)) return false;
    if (!Args.Word("file", Name)) return false;
    if (Action == "screenshot" && Args.Remaining() > 0) {
      std::string Area;
      Args.Word("area", Area);
      if (Area != "screen") {
        Entry.Set("error", "screenshot takes only the word screen: " + Area);
        return false;
      }
      WholeScreen = true;
    }
    if (!Args.End()) return false;
    const std::string Path = OutputPath(Name);
    bool Written = false;
    if (Action == "screenshot") {
      Written = S.Platform().SaveScreenshot(Path, WholeScreen);
    } else {
      const int32_t ImgNo = S.Display().PanelImage(Panel);
      if (ImgNo < 0 || ImgNo >= S.ImageCount()) {
        Entry.Set("error", "panel " + std::to_string(Panel) + " shows no image");
        return false;
      }
      Written = WriteBmp(Path, CaptureBitmap(S.Image(ImgNo).Bitmap()));
    }
    Entry.Set("file", Path);
    if (!Written) {
      Entry.Set("error", "cannot write " + Path);
      return false;
    }
    return true;
  }
  Known = false;
  return false;
}

}  // namespace hostcore

/*
 * Runs a script line by line against a session and turns each line that holds words into a JSON
 * log entry. The line is split, the session's state is recorded, the command runs, the state is
 * recorded again, and the differences are logged together with the messages and status lines that
 * arrived in between. The first failure leaves an error text that ends the run and makes every
 * later line fail at once. Commands are given the entry itself, so they can add fields of their
 * own to the log.
 */
#include "core/ScriptRunner.h"

#include <cstdint>
#include <sstream>

#include "core/RecordDump.h"
#include "core/ScriptCommands.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {

// The record fields whose changes every entry reports.
struct TScriptRunner::TSnapshot {
  long long FormWnd = 0;
  // Both lists have one element per image, in the order of the image indexes.
  std::vector<int32_t> CombiCount;
  std::vector<int32_t> ObjectCount;
  int32_t ImageCount = 0;
  int32_t PanelCount = 0;
  int32_t Cursor = 0;
  bool HostOpsEnabled = true;
  bool RunOpen = false;
};

TScriptRunner::TScriptRunner(THostSession &Session, TScriptOptions Options)
    : Session_(Session), Options_(std::move(Options)) {
  // A script runs the viewer, which says when a ROI leaves its image.
  Session_.SetWatchingRemovals(true);
}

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
  // The error is not cleared again, so after a failure even a blank line returns false, and no
  // further entry is logged.
  if (!Error_.empty()) return false;
  std::vector<std::string> Words;
  TJsonValue Entry = TJsonValue::Object();
  Entry.Set("line", LineNo);
  // Reading by lines leaves the carriage return of a CRLF file in place, so "abc\r" is logged as
  // "abc". Only the logged text is trimmed; the splitter gets the line as it came.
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
  // These two marks separate what arrives during this line from what was there before. Anything
  // that arrived between two lines therefore belongs to no entry.
  const size_t FirstMessage = Session_.Messages().Size();
  const size_t FirstStatus = Session_.Messages().StatusLines().size();
  const TSnapshot Before = Snapshot();
  const bool Done = Execute(Words, Entry);
  const TSnapshot After = Snapshot();
  // The method needs its class name here, because the local variable hides it from its own
  // declaration on.
  TJsonValue Changes = TScriptRunner::Changes(Before, After);
  // A command may have put changes of its own in the entry. They go after the snapshot's
  // differences, and must be read before the same key is set again.
  if (const TJsonValue *Extra = Entry.Find("changes")) {
    for (const TJsonValue &Change : Extra->Elements()) Changes.Push(Change);
  }
  Entry.Set("changes", Changes);
  TJsonValue Messages = TJsonValue::Array();
  for (const THostMessage &Message : Session_.Messages().Since(FirstMessage)) {
    Messages.Push(DescribeMessage(Message));
  }
  Entry.Set("messages", Messages);
  // What the viewer's status bar would have said during the line.
  const std::vector<std::string> &Status = Session_.Messages().StatusLines();
  if (Status.size() > FirstStatus) {
    TJsonValue Lines = TJsonValue::Array();
    for (size_t Index = FirstStatus; Index < Status.size(); ++Index) Lines.Push(Status[Index]);
    Entry.Set("status", Lines);
  }
  if (!Done) {
    Error_ = "line " + std::to_string(LineNo) + ": " + Entry["error"].AsString();
  }
  Entries_.push_back(Entry);
  return Done;
}

// Works after a failure too; the entry of the failed line is then the last action.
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

// Counts are copied out of the records, so the snapshot taken before a command still holds the old
// values after the command has changed or removed images.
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
  // Walks the images that exist afterwards and matches them by index alone. An added image is
  // compared with counts of 0. After a removal, the old counts at an index are compared with
  // whichever image has that index now, and indexes past the new end are not reported.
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

bool TScriptRunner::Execute(const std::vector<std::string> &Words, TJsonValue &Entry) {
  const std::string &Action = Words[0];
  const TScriptCommand *Command = FindScriptCommand(Action);
  if (Command == nullptr) {
    Entry.Set("error", "unknown action: " + Action);
    return false;
  }
  TScriptArgs Args(Words, 1);
  TScriptCall Call{Session_, Options_, ExportedCsv_, Action, Args, Entry};
  const bool Done = RunScriptCommand(*Command, Call);
  // An error text the command set itself is kept; otherwise the argument reader's text is used.
  if (!Done && !Entry.Has("error")) Entry.Set("error", Args.Error());
  return Done;
}

}  // namespace hostcore

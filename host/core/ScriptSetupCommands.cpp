// The commands that set up what the host holds before and between calls: images and their
// display fields, panels, slots, the ROI colour, the settings window's place and the kind of
// analysis.
#include <cstdint>
#include <string>
#include <vector>

#include "core/RawImageFile.h"
#include "core/ScriptCommands.h"
#include "core/ScriptRunner.h"

namespace hostcore {

namespace {

// Stores the new image's number under "image". Callers that add several files read it back after
// each call, because the next call sets the same key.
bool AddImageFile(TScriptCall &Call, const std::string &Path) {
  TRawImage Raw;
  std::string Error;
  if (!ReadRawImage(Path, Raw, Error)) return Call.Fail(Error);
  Call.Entry.Set("image", Call.Session.AddRawImage(Raw));
  Call.Entry.Set("file", Path);
  return true;
}

// The size is optional as a pair: with no more words the default parameters apply, but a width
// must be followed by a height.
bool AddPhantomImage(TScriptCall &Call) {
  TPhantomParams Params;
  TScriptArgs &Args = Call.Args;
  if (Args.Remaining() > 0 &&
      (!Args.Int("width", 1, 4096, Params.Width) || !Args.Int("height", 1, 4096, Params.Height))) {
    return false;
  }
  // Leftover words are refused before the session is touched, so a mistyped line adds no image.
  // The other handlers that add or change something after parsing keep the same order.
  if (!Args.End()) return false;
  Call.Entry.Set("image", Call.Session.AddPhantom(Params));
  return true;
}

// The pixel value may be left out and is then 0; its range is that of int16_t.
bool AddBlankImage(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  int Width = 0;
  int Height = 0;
  int16_t Value = 0;
  if (!Args.Int("width", 1, 4096, Width) || !Args.Int("height", 1, 4096, Height)) return false;
  if (Args.Remaining() > 0 && !Args.Int("value", -32768, 32767, Value)) return false;
  if (!Args.End()) return false;
  THostSession &S = Call.Session;
  const int32_t ImgNo = S.AddImage(Width, Height);
  S.Image(ImgNo).Fill(Value);
  // The name is built from the image number, so image 3 is called blank3.dcm.
  S.Image(ImgNo).SetFileName("blank" + std::to_string(ImgNo) + ".dcm");
  Call.Entry.Set("image", ImgNo);
  return true;
}

bool AddNamedImageFile(TScriptCall &Call) {
  std::string Path;
  if (!Call.Args.Word("path", Path) || !Call.Args.End()) return false;
  return AddImageFile(Call, Path);
}

// Adds the files in command-line order and stops at the first that cannot be read. Images added
// before that one stay in the session, and the "images" list is set only when all succeeded.
bool AddCommandLineImages(TScriptCall &Call) {
  if (!Call.Args.End()) return false;
  TJsonValue Added = TJsonValue::Array();
  for (const std::string &Path : Call.Options.Images) {
    if (!AddImageFile(Call, Path)) return false;
    Added.Push(Call.Entry["image"]);
  }
  Call.Entry.Set("images", Added);
  return true;
}

// image dicom PATH...: DICOM files and folders through the converter, as the viewer's
// File > Open reads them.
bool AddDicomImages(TScriptCall &Call) {
  THostSession &S = Call.Session;
  std::vector<std::string> Paths;
  std::string Path;
  while (Call.Args.Remaining() > 0 && Call.Args.Word("path", Path)) Paths.push_back(Path);
  if (Paths.empty()) return Call.Fail("image dicom needs a file or folder");
  std::vector<std::string> Written;
  std::string Notes;
  // The result is kept rather than acted on at once, so that the notes reach the log and any files
  // written are added even when the conversion reports failure.
  const bool Ran = S.Platform().ConvertDicom(Paths, Written, Notes);
  Call.Entry.Set("notes", Notes);
  TJsonValue Added = TJsonValue::Array();
  TJsonValue Names = TJsonValue::Array();
  for (const std::string &File : Written) {
    if (!AddImageFile(Call, File)) return false;
    Added.Push(Call.Entry["image"]);
    // The name is taken from the highest image number, which relies on the image just added being
    // the last one.
    Names.Push(S.Image(S.ImageCount() - 1).FileName());
  }
  Call.Entry.Set("images", Added);
  Call.Entry.Set("names", Names);
  // Two cases fail here: the converter did not run, where its notes serve as the error, or it ran
  // and wrote nothing.
  if (!Ran || Written.empty()) return Call.Fail(Ran ? "no DICOM image was converted" : Notes);
  return true;
}

// Reads the kind and hands the rest of the line to the matching row's function, which must also
// check for leftover words. The error text below repeats the names in the table, so a new kind has
// to be added in both places.
bool Image(TScriptCall &Call) {
  struct TKind {
    const char *Name;
    TScriptHandler Add;
  };
  static const TKind kKinds[] = {{"phantom", AddPhantomImage},
                                 {"blank", AddBlankImage},
                                 {"file", AddNamedImageFile},
                                 {"files", AddCommandLineImages},
                                 {"dicom", AddDicomImages}};
  std::string Kind;
  if (!Call.Args.Word("image kind", Kind)) return false;
  for (const TKind &Row : kKinds) {
    if (Kind == Row.Name) return Row.Add(Call);
  }
  return Call.Fail("image kind must be phantom, blank, file, files or dicom: " + Kind);
}

// Relies on Call.ImgNo, so it belongs only in handlers whose row in kCommands says
// TScriptNeed::Image.
THostImage &TheImage(TScriptCall &Call) { return Call.Session.Image(Call.ImgNo); }

bool Spacing(TScriptCall &Call) {
  double Millimetres = 0;
  if (!Call.Args.Real("spacing", Millimetres) || !Call.Args.End()) return false;
  // The number reader is given no range here, so zero and negative spacings are turned away
  // separately.
  if (Millimetres <= 0) return Call.Fail("spacing must be positive");
  TheImage(Call).SetPixelSpacing(Millimetres);
  return true;
}

bool Display(TScriptCall &Call) {
  int Width = 0;
  int Height = 0;
  if (!Call.Args.Int("width", 1, 4096, Width) || !Call.Args.Int("height", 1, 4096, Height) ||
      !Call.Args.End()) {
    return false;
  }
  TheImage(Call).SetDisplaySize(Width, Height);
  // The display size affects what the panels show, so they are brought up to date after the
  // change.
  Call.Session.UpdatePanels();
  return true;
}

bool Zoom(TScriptCall &Call) {
  int16_t Scale = 0;
  // The scale is a positive int16_t, hence the upper limit of 32767; zero is refused.
  if (!Call.Args.Int("scale", 1, 32767, Scale) || !Call.Args.End()) return false;
  TheImage(Call).SetZoomScale(Scale);
  return true;
}

bool Pan(TScriptCall &Call) {
  double PosX = 0;
  double PosY = 0;
  if (!Call.Args.Real("posx", PosX) || !Call.Args.Real("posy", PosY) || !Call.Args.End()) {
    return false;
  }
  TheImage(Call).SetPan(static_cast<float>(PosX), static_cast<float>(PosY));
  return true;
}

bool Orient(TScriptCall &Call) {
  int16_t Orient = 0;
  // Takes the whole int16_t range, so a script can also set codes outside the 0 to 7 that
  // WriteViewTurn produces.
  if (!Call.Args.Int("orient", -32768, 32767, Orient) || !Call.Args.End()) return false;
  TheImage(Call).SetOrient(Orient);
  return true;
}

bool Rotate(TScriptCall &Call) {
  double Degrees = 0;
  if (!Call.Args.Real("degrees", Degrees) || !Call.Args.End()) return false;
  TheImage(Call).SetRotAngle(Degrees);
  return true;
}

// Sets a single window. It starts from a fresh TWindowLevel, so the fields of an earlier double
// window return to their defaults. The width is at least 1.
bool Level(TScriptCall &Call) {
  TWindowLevel Window;
  if (!Call.Args.Int("level", -100000, 100000, Window.Level) ||
      !Call.Args.Int("width", 1, 200000, Window.Width) || !Call.Args.End()) {
    return false;
  }
  Window.Mode = 0;
  TheImage(Call).SetWindow(Window);
  return true;
}

// Sets a double window. It starts from the image's current window, so the single Level and Width
// survive. Mode starts at 1 because 0 means a single window.
bool Level2(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  TWindowLevel Window = TheImage(Call).Window();
  if (!Args.Int("mode", 1, 1000, Window.Mode) ||
      !Args.Int("upper level", -100000, 100000, Window.UpLevel) ||
      !Args.Int("upper width", 1, 200000, Window.UpWidth) ||
      !Args.Int("lower level", -100000, 100000, Window.LowLevel) ||
      !Args.Int("lower width", 1, 200000, Window.LowWidth) || !Args.End()) {
    return false;
  }
  TheImage(Call).SetWindow(Window);
  return true;
}

bool FileName(TScriptCall &Call) {
  std::string Name;
  if (!Call.Args.Word("name", Name) || !Call.Args.End()) return false;
  TheImage(Call).SetFileName(Name);
  return true;
}

bool Selected(TScriptCall &Call) {
  int Selected = 0;
  if (!Call.Args.Int("selected", 0, 1, Selected) || !Call.Args.End()) return false;
  TheImage(Call).SetSelected(Selected != 0);
  return true;
}

bool LabelPos(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  int Index = 0;
  int X = 0;
  int Y = 0;
  // The index is checked against kLabelPosCount before the image sees it; the coordinates may be
  // anywhere in the script's common range.
  if (!Args.Int("index", 0, kLabelPosCount - 1, Index) ||
      !Args.Int("x", kScriptCoordMin, kScriptCoordMax, X) ||
      !Args.Int("y", kScriptCoordMin, kScriptCoordMax, Y) || !Args.End()) {
    return false;
  }
  TheImage(Call).SetLabelPos(Index, X, Y);
  return true;
}

// fill I VALUE [X0 Y0 X1 Y1]: the whole image or the rectangle, corners included.
bool Fill(TScriptCall &Call) {
  TScriptArgs &Args = Call.Args;
  THostImage &Image = TheImage(Call);
  int16_t Value = 0;
  if (!Args.Int("value", -32768, 32767, Value)) return false;
  int X0 = 0;
  int Y0 = 0;
  // The defaults cover the whole image and stay in force when no rectangle is given.
  int X1 = Image.Width() - 1;
  int Y1 = Image.Height() - 1;
  // The corners are read in order, so X0 and Y0 are already known when they become the lower
  // limits of X1 and Y1. The rectangle therefore cannot be reversed: corners 2 3 2 3 set exactly
  // one pixel, while 5 3 2 3 is refused.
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

bool Panels(TScriptCall &Call) {
  int32_t Count = 0;
  if (!Call.Args.Int("count", 0, kMaxPanels, Count) || !Call.Args.End()) return false;
  Call.Session.SetPanelCount(Count);
  return true;
}

// The panel must be a valid index, while the slot may also be -1, which is no slot index.
bool Panel(TScriptCall &Call) {
  int32_t Panel = 0;
  int32_t Slot = 0;
  if (!Call.Args.Int("panel", 0, kMaxPanels - 1, Panel) ||
      !Call.Args.Int("slot", -1, kSlotCount - 1, Slot) || !Call.Args.End()) {
    return false;
  }
  Call.Session.ShowInPanel(Panel, Slot);
  return true;
}

// The image number is an ordinary second argument here, which is why the command's row asks for no
// image. It may be -1, which is no image number.
bool Slot(TScriptCall &Call) {
  int32_t Slot = 0;
  int32_t ImgNo = 0;
  if (!Call.Args.Int("slot", 0, kSlotCount - 1, Slot) ||
      !Call.Args.Int("image", -1, 100000, ImgNo) || !Call.Args.End()) {
    return false;
  }
  Call.Session.Display().SetSlotImage(Slot, ImgNo);
  // SetSlotImage is called on the display alone, so the session is told separately to update the
  // panels.
  Call.Session.UpdatePanels();
  return true;
}

bool RoiColor(TScriptCall &Call) {
  uint8_t Red = 0;
  uint8_t Green = 0;
  uint8_t Blue = 0;
  // Each component is limited to one byte before the three are packed into a colour value.
  if (!Call.Args.Int("red", 0, 255, Red) || !Call.Args.Int("green", 0, 255, Green) ||
      !Call.Args.Int("blue", 0, 255, Blue) || !Call.Args.End()) {
    return false;
  }
  Call.Session.SetRoiColor(MakeColorRef(Red, Green, Blue));
  return true;
}

bool FormPos(TScriptCall &Call) {
  int32_t Left = 0;
  int32_t Top = 0;
  if (!Call.Args.Int("left", kScriptCoordMin, kScriptCoordMax, Left) ||
      !Call.Args.Int("top", kScriptCoordMin, kScriptCoordMax, Top) || !Call.Args.End()) {
    return false;
  }
  Call.Session.Display().SetFormPosition(Left, Top);
  return true;
}

// Reads its values straight into the startup record instead of through local variables, so AnaKind
// is already stored when the optional parameter and the end of the line are checked. Without a
// parameter, AnaParam keeps its earlier value.
bool Kind(TScriptCall &Call) {
  TStartupRecord &Startup = Call.Session.Startup();
  if (!Call.Args.Int("kind", INT32_MIN, INT32_MAX, Startup.AnaKind)) return false;
  if (Call.Args.Remaining() > 0 &&
      !Call.Args.Int("param", INT32_MIN, INT32_MAX, Startup.AnaParam)) {
    return false;
  }
  return Call.Args.End();
}

// Each row gives the script word, what the command needs before it runs, and its handler. Handlers
// that call TheImage must be listed with TScriptNeed::Image.
const TScriptCommand kCommands[] = {
    {"image", TScriptNeed::Nothing, Image},
    {"spacing", TScriptNeed::Image, Spacing},
    {"display", TScriptNeed::Image, Display},
    {"zoom", TScriptNeed::Image, Zoom},
    {"pan", TScriptNeed::Image, Pan},
    {"orient", TScriptNeed::Image, Orient},
    {"rotate", TScriptNeed::Image, Rotate},
    {"level", TScriptNeed::Image, Level},
    {"level2", TScriptNeed::Image, Level2},
    {"filename", TScriptNeed::Image, FileName},
    {"selected", TScriptNeed::Image, Selected},
    {"labelpos", TScriptNeed::Image, LabelPos},
    {"fill", TScriptNeed::Image, Fill},
    {"panels", TScriptNeed::Nothing, Panels},
    {"panel", TScriptNeed::Nothing, Panel},
    {"slot", TScriptNeed::Nothing, Slot},
    {"roicolor", TScriptNeed::Nothing, RoiColor},
    {"formpos", TScriptNeed::Nothing, FormPos},
    {"kind", TScriptNeed::Nothing, Kind},
};

}  // namespace

// The table refers to the static array above, so it stays valid for the whole run, and the count
// follows the array when rows are added.
TScriptCommandTable SetupCommands() {
  return {kCommands, sizeof(kCommands) / sizeof(kCommands[0])};
}

}  // namespace hostcore

/*
 * Turns the host's image, display, startup and message records into JSON values. DescribeImage
 * walks the image's object list and passes each entry to DescribeObject, which adds fields in
 * stages as the class becomes known: base, combined, ROI. Those class checks must come before the
 * matching downcasts, since static_cast verifies nothing at run time.
 */
#include "core/RecordDump.h"

#include <algorithm>
#include <cstring>

#include "core/ViewTurn.h"
#include "tamrivel/AnaObjects.h"

namespace hostcore {
namespace {

struct TCombinedClass {
  int32_t Kind;
  const char *Name;
};

// Kind and class name must both match a row. A class missing here is described by its base fields
// alone, even if it derives from TAnaCombiBase.
constexpr TCombinedClass kCombinedClasses[] = {
    {kAnaKindDist, "TDist2Info"}, {kAnaKindDist, "TDist3Info"},   {kAnaKindRoi, "TOvRoiInfo"},
    {kAnaKindRoi, "TMnRoiInfo"},  {kAnaKindScale, "TCrossScale"}, {kAnaKindScale, "TGridScale"},
};

std::string LineText(const TLabelLine &Line) {
  // The stored length is capped at kLabelLineLength, and the text is taken by length, so it needs
  // no terminating zero.
  const size_t Length = std::min<size_t>(Line.Length, kLabelLineLength);
  return std::string(Line.Text, Length);
}

}  // namespace

long long HandleValue(const void *Handle) {
  return static_cast<long long>(reinterpret_cast<uintptr_t>(Handle));
}

// Object must be a TAnaBase, because AnaKind is read through an unchecked cast before the name is
// compared.
bool IsCombinedObject(const TObject &Object) {
  const auto &Base = static_cast<const TAnaBase &>(Object);
  const char *Name = Object.ClassName();
  for (const TCombinedClass &Class : kCombinedClasses) {
    if (Base.AnaKind == Class.Kind && std::strcmp(Name, Class.Name) == 0) return true;
  }
  return false;
}

// Goes by the class name alone, without AnaKind. DescribeObject asks IsCombinedObject first, so it
// reads ROI fields only when the kind matches too.
bool IsRoiObject(const TObject &Object) {
  const char *Name = Object.ClassName();
  return std::strcmp(Name, "TOvRoiInfo") == 0 || std::strcmp(Name, "TMnRoiInfo") == 0;
}

TJsonValue DescribeObject(const TObject &Object, const TImageRecord *Owner) {
  const auto &Base = static_cast<const TAnaBase &>(Object);
  TJsonValue Out = TJsonValue::Object();
  Out.Set("class", Object.ClassName());
  Out.Set("AnaKind", Base.AnaKind);
  Out.Set("AnaParam", Base.AnaParam);
  Out.Set("Selected", Base.Selected);
  Out.Set("BkSts", Base.BkSts);
  // Compares addresses, not contents: true when the object points at the very record passed as
  // Owner.
  Out.Set("ImageIsOwner", Base.Image == Owner);
  if (!IsCombinedObject(Object)) return Out;
  const auto &Combi = static_cast<const TAnaCombiBase &>(Object);
  Out.Set("CombiIndex", Combi.CombiIndex);
  Out.Set("LetterIndex", Combi.LetterIndex);
  // Index 0 gives "A" and 25 gives "Z"; an index outside that range, such as -1, gives an empty
  // string.
  Out.Set("Letter", Combi.LetterIndex >= 0 && Combi.LetterIndex < 26
                        ? std::string(1, static_cast<char>('A' + Combi.LetterIndex))
                        : std::string());
  TJsonValue Lines = TJsonValue::Array();
  for (const TLabelLine &Line : Combi.Lines) Lines.Push(LineText(Line));
  Out.Set("Lines", Lines);
  if (!IsRoiObject(Object)) return Out;
  const auto &Roi = static_cast<const TRoiInfo &>(Object);
  Out.Set("RoiKind", Roi.RoiKind);
  Out.Set("DrawState", Roi.DrawState);
  Out.Set("RecalcRequest", Roi.RecalcRequest);
  Out.Set("PixelCount", Roi.PixelCount);
  Out.Set("Mean", static_cast<double>(Roi.Mean));
  Out.Set("StdDev", static_cast<double>(Roi.StdDev));
  Out.Set("Area", static_cast<double>(Roi.Area));
  return Out;
}

TJsonValue DescribeImage(const THostImage &Image) {
  const TImageRecord &Record = Image.Record();
  TJsonValue Out = TJsonValue::Object();
  Out.Set("Width", Image.Width());
  Out.Set("Height", Image.Height());
  Out.Set("FileName", Image.FileName());
  Out.Set("CombiCount", Record.CombiCount);
  Out.Set("ObjectCount", Record.ObjList->Count);
  TJsonValue Objects = TJsonValue::Array();
  // The list's items are cast without a check, so each one must point to a TObject that
  // DescribeObject can take. Passing &Record as the owner makes ImageIsOwner test the object's
  // link back to this image.
  for (int32_t Index = 0; Index < Record.ObjList->Count; ++Index) {
    Objects.Push(
        DescribeObject(*static_cast<const TObject *>(Record.ObjList->Items[Index]), &Record));
  }
  Out.Set("objects", Objects);
  const TWindowLevel &Window = Image.Window();
  TJsonValue Win = TJsonValue::Object();
  Win.Set("WinMode", Record.WinMode);
  // Level is read from the image's Window(), while the other values of this group come from the
  // record.
  Win.Set("Level", Window.Level);
  Win.Set("WinWidth", Record.WinWidth);
  Win.Set("UpWinLevel", Record.UpWinLevel);
  Win.Set("UpWinWidth", Record.UpWinWidth);
  Win.Set("LowWinLevel", Record.LowWinLevel);
  Win.Set("LowWinWidth", Record.LowWinWidth);
  Win.Set("NewWinLevel", Record.NewWinLevel);
  Win.Set("NewWinWidth", Record.NewWinWidth);
  Win.Set("NewUpWinLevel", Record.NewUpWinLevel);
  Win.Set("NewUpWinWidth", Record.NewUpWinWidth);
  Win.Set("NewLowWinLevel", Record.NewLowWinLevel);
  Win.Set("NewLowWinWidth", Record.NewLowWinWidth);
  Out.Set("window", Win);
  // The current display as the host's operations leave it.
  const TImageGeom &Cur = Record.CurGeom;
  // The angle and mirror flag derived from the geometry are written as Turn and Mirror, beside the
  // raw Orient and RotAngle they can be compared with.
  const TViewTurn Turn = ReadViewTurn(Cur);
  TJsonValue View = TJsonValue::Object();
  View.Set("DisplayWidth", Cur.Width);
  View.Set("DisplayHeight", Cur.Height);
  View.Set("Scale", Cur.Scale);
  View.Set("PosX", static_cast<double>(Cur.PosX));
  View.Set("PosY", static_cast<double>(Cur.PosY));
  View.Set("Orient", Cur.Orient);
  View.Set("RotAngle", Cur.RotAngle);
  View.Set("Turn", Turn.Angle);
  View.Set("Mirror", Turn.Mirror);
  View.Set("PixelSpacing", Image.PixelSpacing());
  Out.Set("view", View);
  Out.Set("Selected", Record.ImgSelected != 0);
  return Out;
}

TJsonValue DescribeStartup(const TStartupRecord &Startup) {
  TJsonValue Out = TJsonValue::Object();
  Out.Set("AppWnd", HandleValue(Startup.AppWnd));
  Out.Set("HostWnd", HandleValue(Startup.HostWnd));
  Out.Set("FormWnd", HandleValue(Startup.FormWnd));
  Out.Set("AnaKind", Startup.AnaKind);
  Out.Set("AnaParam", Startup.AnaParam);
  return Out;
}

TJsonValue DescribeDisplay(const THostDisplay &Display) {
  const TDisplayRecord &Record = Display.Record();
  TJsonValue Out = TJsonValue::Object();
  Out.Set("PanelCount", Record.PanelCount);
  Out.Set("RoiColor", Record.RoiColor);
  Out.Set("FormLeft", Record.FormLeft);
  Out.Set("FormTop", Record.FormTop);
  TJsonValue Slots = TJsonValue::Array();
  TJsonValue Images = TJsonValue::Array();
  // One pass fills both arrays, so entry N of PanelSlots and entry N of PanelImages belong to the
  // same panel. A panel count of zero gives two empty arrays.
  for (int32_t Panel = 0; Panel < Record.PanelCount; ++Panel) {
    Slots.Push(Display.PanelSlot(Panel));
    Images.Push(Display.PanelImage(Panel));
  }
  Out.Set("PanelSlots", Slots);
  Out.Set("PanelImages", Images);
  return Out;
}

TJsonValue DescribeMessage(const THostMessage &Message) {
  TJsonValue Out = TJsonValue::Object();
  Out.Set("number", static_cast<long long>(Message.Msg));
  Out.Set("name", MessageName(Message.Msg));
  Out.Set("wParam", Message.WParam);
  Out.Set("from", Message.Origin == TMessageOrigin::PluginCall ? "call" : "loop");
  // Without a record the raw lParam is the whole payload. With one it is only the address of the
  // sender's temporary, so the copied bytes and the fields decoded from them are written instead,
  // and the output has either lParam or the pair lParamBytes and record.
  if (!Message.HasRecord) {
    Out.Set("lParam", static_cast<long long>(Message.LParam));
    return Out;
  }
  Out.Set("lParamBytes", RecordHex(Message));
  TJsonValue Fields = TJsonValue::Object();
  for (const TRecordField &Field : DecodeRecord(Message)) {
    Fields.Set(Field.first, static_cast<long long>(Field.second));
  }
  Out.Set("record", Fields);
  return Out;
}

}  // namespace hostcore

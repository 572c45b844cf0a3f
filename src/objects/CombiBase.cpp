#include "objects/CombiBase.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"
#include "platform/Canvas.h"

namespace {

struct TCombiClass {
  int32_t Kind;
  const char *Name;
};

// The combined classes of the other plug-ins that share the object lists; this plug-in's own
// are the ROI kinds' classes.
constexpr TCombiClass CombiClassNames[] = {
    {kAnaKindDist, "TDist2Info"},   {kAnaKindDist, "TDist3Info"},
    {kAnaKindScale, "TCrossScale"}, {kAnaKindScale, "TGridScale"},
};

TObject *ObjectAt(THostList *List, int32_t Index) {
  return static_cast<TObject *>(List->Item(Index));
}

TAnaCombiBase *CombiAt(THostList *List, int32_t Index) {
  TObject *Object = ObjectAt(List, Index);
  if (!IsCombiObject(Object)) return nullptr;
  return static_cast<TAnaCombiBase *>(Object);
}

}  // namespace

bool IsCombiObject(const TObject *Object) {
  if (Object == nullptr) return false;
  // The kind is read only after the name says the object is an analysis object.
  const char *Name = Object->ClassName();
  if (Name == nullptr) return false;
  for (const TRoiKindInfo &Kind : kRoiKinds) {
    if (std::strcmp(Name, Kind.ClassName) != 0) continue;
    return static_cast<const TAnaBase *>(Object)->AnaKind == kAnaKindRoi;
  }
  for (const TCombiClass &Class : CombiClassNames) {
    if (std::strcmp(Name, Class.Name) != 0) continue;
    return static_cast<const TAnaBase *>(Object)->AnaKind == Class.Kind;
  }
  return false;
}

void RenumberCombi(TImageRecord *ImageRec) {
  THostList *List = ImageRec->ObjList;
  int32_t Next = 0;
  for (int32_t Index = 0; Index < List->Count; ++Index) {
    if (TAnaCombiBase *Combi = CombiAt(List, Index)) Combi->CombiIndex = Next++;
  }
}

int32_t FirstFreeLetter(TImageRecord *ImageRec) {
  THostList *List = ImageRec->ObjList;
  for (int32_t Letter = 0;; ++Letter) {
    bool Used = false;
    for (int32_t Index = 0; Index < List->Count && !Used; ++Index) {
      TAnaCombiBase *Combi = CombiAt(List, Index);
      Used = Combi != nullptr && Combi->LetterIndex == Letter;
    }
    if (!Used) return Letter;
  }
}

int32_t AddToImage(TAnaCombiBase &Object, bool AssignLetter) {
  TImageRecord *ImageRec = Object.Image;
  THostList *List = ImageRec->ObjList;
  int32_t Count = 0;
  int32_t First = -1;
  for (int32_t Index = 0; Index < List->Count; ++Index) {
    if (CombiAt(List, Index) == nullptr) continue;
    if (First < 0) First = Index;
    ++Count;
  }
  if (Count >= kMaxCombiPerImage) List->Delete(First);
  Object.LetterIndex = -1;
  if (AssignLetter) Object.LetterIndex = FirstFreeLetter(ImageRec);
  Object.BkSts = CombiBkSts;
  int32_t NewIndex = List->Add(&Object);
  RenumberCombi(ImageRec);
  ImageRec->CombiCount = Count < kMaxCombiPerImage ? Count + 1 : kMaxCombiPerImage;
  return NewIndex;
}

void DeleteFromImage(TImageRecord *ImageRec, int32_t Index) {
  THostList *List = ImageRec->ObjList;
  if (Index < 0 || Index >= List->Count) return;
  if (CombiAt(List, Index) == nullptr) return;
  List->Delete(Index);
  RenumberCombi(ImageRec);
  if (ImageRec->CombiCount > 0) --ImageRec->CombiCount;
}

char GetLetter(const TAnaCombiBase &Object) { return static_cast<char>(Object.LetterIndex + 65); }

bool SetBkSts(THostList *ImageList, int32_t Value) {
  if (ImageList != nullptr) {
    for (int32_t ImgNo = 0; ImgNo < ImageList->Count; ++ImgNo) {
      auto *ImageRec = static_cast<TImageRecord *>(ImageList->Item(ImgNo));
      if (ImageRec == nullptr || ImageRec->ObjList == nullptr) continue;
      THostList *List = ImageRec->ObjList;
      for (int32_t Index = 0; Index < List->Count; ++Index) {
        if (TAnaCombiBase *Combi = CombiAt(List, Index)) Combi->BkSts = Value;
      }
    }
  }
  return WriteBkSts(Value);
}

namespace {

// Restores the device context's brush and background after the label lines, whatever way the
// drawing leaves.
class TLabelCanvasState {
public:
  explicit TLabelCanvasState(platform::TCanvas &Canvas) : Canvas_(Canvas) {}
  TLabelCanvasState(const TLabelCanvasState &) = delete;
  TLabelCanvasState &operator=(const TLabelCanvasState &) = delete;

  // A solid brush of the canvas's brush colour, and the background an opaque label is filled
  // with: the brush colour, as on a canvas whose brush is solid.
  void SelectSolidBrush() {
    const platform::TColor Color = Canvas_.BrushColor();
    Brush_ = Canvas_.MakeSolidBrush(Color);
    if (Brush_ != nullptr) OldBrush_ = Canvas_.SelectBrushObject(Brush_);
    OldBkColor_ = Canvas_.SetBkColor(Color);
    BkColorSet_ = true;
  }
  void SetTransparent() {
    OldBkMode_ = Canvas_.SetBkMode(platform::TBkMode::Transparent);
  }
  ~TLabelCanvasState() {
    if (OldBkMode_ != platform::TBkMode::Unknown) Canvas_.SetBkMode(OldBkMode_);
    if (BkColorSet_) Canvas_.SetBkColor(OldBkColor_);
    if (Brush_ == nullptr) return;
    if (OldBrush_ == nullptr) {
      Canvas_.DeleteBrushObject(Brush_);
      return;
    }
    // A brush that cannot be selected out again is left alive rather than freed while the
    // device context still uses it.
    if (Canvas_.SelectBrushObject(OldBrush_) != nullptr) Canvas_.DeleteBrushObject(Brush_);
  }

private:
  platform::TCanvas &Canvas_;
  platform::TBrushHandle Brush_ = nullptr;
  platform::TBrushHandle OldBrush_ = nullptr;
  platform::TBkMode OldBkMode_ = platform::TBkMode::Unknown;
  platform::TColor OldBkColor_ = 0;
  bool BkColorSet_ = false;
};

bool IsBlankOrControl(char C) { return static_cast<unsigned char>(C) <= 32; }

// Label positions come from the host; a sum beyond the 32-bit range is limited into it.
int32_t LimitedSum(int32_t Base, int64_t Offset) { return ClampToInt32(int64_t{Base} + Offset); }

}  // namespace

bool DrawCombiLabel(TAnaCombiBase &Object) {
  TImageRecord *ImageRec = Object.Image;
  if (ImageRec == nullptr || ImageRec->DispBitmap == nullptr) return true;
  // Only an object that has been added to its image has a label position.
  if (Object.CombiIndex < 0 || Object.CombiIndex >= kLabelPosCount) return true;
  HDC DC = ImageRec->DispBitmap->CanvasDC();
  if (DC == nullptr) return true;
  platform::TCanvas Canvas(DC);
  const platform::TTextExtent W = Canvas.TextExtent("W");
  const TLabelPosEntry &Pos = ImageRec->LabelPos[Object.CombiIndex];

  TLabelCanvasState State(Canvas);
  State.SelectSolidBrush();
  if (Object.BkSts == 0) State.SetTransparent();
  for (int32_t Row = 0; Row < kLabelLineCount; ++Row) {
    const TLabelLine &Line = Object.Lines[Row];
    std::string_view Text(Line.Text, Line.Length < kLabelLineLength ? Line.Length
                                                                     : kLabelLineLength);
    size_t Indent = 0;
    while (Indent < Text.size() && IsBlankOrControl(Text[Indent])) ++Indent;
    Text.remove_prefix(Indent);
    if (Text.empty()) continue;
    Canvas.TextOutAt(LimitedSum(Pos.X, static_cast<int64_t>(Indent) * W.Width),
                     LimitedSum(Pos.Y, int64_t{Row} * W.Height), Text);
  }
  return true;
}

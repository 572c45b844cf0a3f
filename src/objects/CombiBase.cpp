#include "objects/CombiBase.h"

#include <cstring>

namespace {

struct TCombiClass {
  int32_t Kind;
  const char *Name;
};

// The combined classes of every plug-in that shares the object lists.
constexpr TCombiClass CombiClassNames[] = {
    {kAnaKindDist, "TDist2Info"},   {kAnaKindDist, "TDist3Info"},
    {kAnaKindRoi, "TOvRoiInfo"},    {kAnaKindRoi, "TMnRoiInfo"},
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
  // FIXME: the label background setting is taken from the settings file once it is read.
  Object.BkSts = 0;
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

bool DrawCombiLabel(TAnaCombiBase &Object) {
  // FIXME: the label lines are not drawn yet; the canvas layer comes with the drawing code.
  (void)Object;
  return true;
}

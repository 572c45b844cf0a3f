// A host of Tamrivel.dll in C++ compiled in the Visual C++ ABI (clang
// --target=i686-pc-windows-msvc -fno-exceptions -fno-rtti), linked by lld-link without any
// runtime: its own entry point, the Win32 API and nothing else. Its host objects are C++
// classes whose first member is the C header's object record; their class tables are tables of
// static __stdcall member functions, the layout a Visual C++ host gives a component object.
#include "HostObjects.h"
#include "Win32Api.h"

// Without a C runtime the compiler's own calls for copying and zeroing memory need a home, and
// so does the marker the Visual C++ ABI emits for floating-point code.
extern "C" {
int _fltused = 0;

void *memset(void *Target, int Value, size_t Size) {
  // Volatile, so that the loop is not turned back into a call of memset.
  volatile unsigned char *At = static_cast<volatile unsigned char *>(Target);
  while (Size-- > 0) *At++ = static_cast<unsigned char>(Value);
  return Target;
}

void *memcpy(void *Target, const void *Source, size_t Size) {
  volatile unsigned char *To = static_cast<volatile unsigned char *>(Target);
  const unsigned char *From = static_cast<const unsigned char *>(Source);
  while (Size-- > 0) *To++ = *From++;
  return Target;
}
}

void *HostAlloc(size_t Size) {
  return HeapAlloc(GetProcessHeap(), HOST_HEAP_ZERO_MEMORY, Size == 0 ? 1 : Size);
}

void HostFree(void *Block) {
  if (Block != nullptr) HeapFree(GetProcessHeap(), 0, Block);
}

namespace {

// Zeroed storage for one T; the classes here have no constructors to run.
template <typename T>
T *Make() {
  return static_cast<T *>(HostAlloc(sizeof(T)));
}

class TCppList {
public:
  static TamHostList *New(int Ownership) {
    TCppList *List = Make<TCppList>();
    List->Base_.Vtbl = &kClass;
    List->Ownership_ = Ownership;
    return &List->Base_;
  }

private:
  static TCppList *Of(TamHostList *Self) { return reinterpret_cast<TCppList *>(Self); }

  static void TAM_STDCALL Destroy(TamHostList *Self) {
    HostFree(Self->Items);
    HostFree(Of(Self));
  }
  static const char *TAM_STDCALL ClassName(TamHostList *Self) {
    return Of(Self)->Ownership_ == kHostListOwns ? "TObjectList" : "TList";
  }
  static int32_t TAM_STDCALL Add(TamHostList *Self, void *Item) {
    TCppList *List = Of(Self);
    if (Self->Count == List->Capacity_ && !List->Grow()) return -1;
    Self->Items[Self->Count] = Item;
    return Self->Count++;
  }
  static void TAM_STDCALL Delete(TamHostList *Self, int32_t Index) {
    if (Index < 0 || Index >= Self->Count) return;
    TamObject *Item = static_cast<TamObject *>(Self->Items[Index]);
    for (int32_t I = Index; I + 1 < Self->Count; ++I) Self->Items[I] = Self->Items[I + 1];
    --Self->Count;
    // The entry is gone before the object: its Destroy may look at the list.
    if (Of(Self)->Ownership_ == kHostListOwns && Item != nullptr) Item->Vtbl->Destroy(Item);
  }

  bool Grow() {
    const int32_t Capacity = Capacity_ == 0 ? 8 : Capacity_ * 2;
    void **Items = static_cast<void **>(HostAlloc(sizeof(void *) * static_cast<size_t>(Capacity)));
    if (Items == nullptr) return false;
    for (int32_t I = 0; I < Base_.Count; ++I) Items[I] = Base_.Items[I];
    HostFree(Base_.Items);
    Base_.Items = Items;
    Capacity_ = Capacity;
    return true;
  }

  static const TamHostListVtbl kClass;

  TamHostList Base_;  // first: the plug-in sees the class table, Items and Count
  int32_t Capacity_;
  int32_t Ownership_;
};

const TamHostListVtbl TCppList::kClass = {&TCppList::Destroy, &TCppList::ClassName, &TCppList::Add,
                                        &TCppList::Delete};

class TCppBitmap {
public:
  static TamHostBitmap *New(int32_t Width, int32_t Height, uint32_t PenColor) {
    TCppBitmap *Bitmap = Make<TCppBitmap>();
    Bitmap->Base_.Vtbl = &kClass;
    TamHDC Screen = GetDC(nullptr);
    Bitmap->Dc_ = CreateCompatibleDC(Screen);
    Bitmap->Bitmap_ = CreateCompatibleBitmap(Screen, Width, Height);
    ReleaseDC(nullptr, Screen);
    Bitmap->Pen_ = CreatePen(HOST_PS_SOLID, 1, PenColor);
    Bitmap->Brush_ = CreateSolidBrush(0x00400000u);
    Bitmap->Old_[0] = SelectObject(Bitmap->Dc_, Bitmap->Bitmap_);
    Bitmap->Old_[1] = SelectObject(Bitmap->Dc_, Bitmap->Pen_);
    Bitmap->Old_[2] = SelectObject(Bitmap->Dc_, Bitmap->Brush_);
    Bitmap->Old_[3] = SelectObject(Bitmap->Dc_, GetStockObject(HOST_DEFAULT_GUI_FONT));
    SetTextColor(Bitmap->Dc_, PenColor);
    return &Bitmap->Base_;
  }

private:
  static TCppBitmap *Of(TamHostBitmap *Self) { return reinterpret_cast<TCppBitmap *>(Self); }

  static void TAM_STDCALL Destroy(TamHostBitmap *Self) {
    TCppBitmap *Bitmap = Of(Self);
    for (HOST_HANDLE Old : Bitmap->Old_) SelectObject(Bitmap->Dc_, Old);
    DeleteObject(Bitmap->Bitmap_);
    DeleteObject(Bitmap->Pen_);
    DeleteObject(Bitmap->Brush_);
    DeleteDC(Bitmap->Dc_);
    HostFree(Bitmap);
  }
  static const char *TAM_STDCALL ClassName(TamHostBitmap *) { return "TBitmap"; }
  static TamHDC TAM_STDCALL CanvasDC(TamHostBitmap *Self) { return Of(Self)->Dc_; }

  static const TamHostBitmapVtbl kClass;

  TamHostBitmap Base_;
  TamHDC Dc_;
  HOST_HANDLE Bitmap_, Pen_, Brush_;
  HOST_HANDLE Old_[4];
};

const TamHostBitmapVtbl TCppBitmap::kClass = {&TCppBitmap::Destroy, &TCppBitmap::ClassName,
                                            &TCppBitmap::CanvasDC};

// Another plug-in's distance measurement as far as the lists are concerned: kind 8, class
// "TDist2Info", a combined object with a letter and a label block.
class TDist2Info {
public:
  static TamAnaCombiBase *New(TamImageRecord *ImageRecord) {
    TamAnaCombiBase *Object = Make<TamAnaCombiBase>();
    Object->Vtbl = &kClass;
    Object->Vtbl->Create(Object);
    Object->AnaKind = 8;
    Object->Image = ImageRecord;
    Object->CombiIndex = 0;
    Object->LetterIndex = 0;
    return Object;
  }

  static int32_t Draws;
  static int32_t Destroys;

private:
  static void TAM_STDCALL Destroy(TamAnaCombiBase *Self) {
    ++Destroys;
    HostFree(Self);
  }
  static const char *TAM_STDCALL ClassName(TamAnaCombiBase *) { return "TDist2Info"; }
  // The five operations of another module's protocol: this host gives them no meaning.
  static int32_t TAM_STDCALL HostOp(TamAnaCombiBase *) { return 0; }
  static uint8_t TAM_STDCALL Draw(TamAnaCombiBase *) {
    ++Draws;
    return 1;
  }
  static void TAM_STDCALL Create(TamAnaCombiBase *Self) {
    Self->CombiIndex = -1;
    Self->LetterIndex = -1;
    MakeLabelText(Self);
  }
  static void TAM_STDCALL MakeLabelText(TamAnaCombiBase *Self) {
    for (TamLabelLine &Line : Self->Lines) Line.Length = 0;
  }

  static const TamAnaCombiBaseVtbl kClass;
};

int32_t TDist2Info::Draws = 0;
int32_t TDist2Info::Destroys = 0;

const TamAnaCombiBaseVtbl TDist2Info::kClass = {
    &TDist2Info::Destroy, &TDist2Info::ClassName, &TDist2Info::HostOp, &TDist2Info::HostOp,
    &TDist2Info::HostOp,  &TDist2Info::HostOp,    &TDist2Info::HostOp, &TDist2Info::Draw,
    &TDist2Info::Create,  &TDist2Info::MakeLabelText};

}  // namespace

TamHostList *HostNewList(int Ownership) { return TCppList::New(Ownership); }

void HostFreeList(TamHostList *List) {
  if (List == nullptr) return;
  while (List->Count > 0) List->Vtbl->Delete(List, List->Count - 1);
  List->Vtbl->Destroy(List);
}

TamHostBitmap *HostNewBitmap(int32_t Width, int32_t Height, uint32_t PenColor) {
  return TCppBitmap::New(Width, Height, PenColor);
}

void HostFreeBitmap(TamHostBitmap *Bitmap) {
  if (Bitmap != nullptr) Bitmap->Vtbl->Destroy(Bitmap);
}

TamAnaCombiBase *HostNewDist2Info(TamImageRecord *ImageRecord) { return TDist2Info::New(ImageRecord); }
int32_t HostDist2DrawCount(void) { return TDist2Info::Draws; }
int32_t HostDist2DestroyCount(void) { return TDist2Info::Destroys; }

// The entry point lld-link is told about: no runtime runs before it.
extern "C" void __cdecl HostEntry(void) { ExitProcess(RunHostScenario("msvc_host") == 0 ? 0 : 1); }

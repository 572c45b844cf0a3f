/* A host of Tamrivel.dll in plain C (mingw-w64 gcc, no C++ runtime): its lists, its display
 * bitmap and its own combined object are C structs whose first word points to a class table
 * this file fills, with every operation __stdcall and the object as the first argument. */
#include "HostObjects.h"
#include "Win32Api.h"

/* ---- memory ---- */

void *HostAlloc(size_t Size) {
  /* Blocks arrive zeroed, and the constructors below rely on that for the fields they do not set.
     A size of zero becomes one byte. */
  return HeapAlloc(GetProcessHeap(), HOST_HEAP_ZERO_MEMORY, Size == 0 ? 1 : Size);
}

void HostFree(void *Block) {
  /* Takes only blocks from HostAlloc, since both use the process heap; null is ignored. */
  if (Block != NULL) HeapFree(GetProcessHeap(), 0, Block);
}

/* ---- lists ---- */

typedef struct TCList {
  /* Must stay the first member: the operations cast a TamHostList pointer straight back to TCList. */
  TamHostList Base; /* class table, Items at 4, Count at 8 */
  /* Slots allocated in Items; Count never exceeds it. */
  int32_t Capacity;
  int32_t Ownership;
} TCList;

/* Frees the array and the record but not the entries, so HostFreeList empties the list first. */
static void TAM_STDCALL ListDestroy(TamHostList *Self) {
  HostFree(Self->Items);
  HostFree(Self);
}

static const char *TAM_STDCALL ListClassName(TamHostList *Self) {
  return ((TCList *)Self)->Ownership == kHostListOwns ? "TObjectList" : "TList";
}

/* Returns the new entry's index, or -1 with the list unchanged when the larger array cannot be
   allocated. */
static int32_t TAM_STDCALL ListAdd(TamHostList *Self, void *Item) {
  TCList *List = (TCList *)Self;
  /* Capacity goes 0, 8, 16, 32. The ninth Add finds Count and Capacity both 8, moves eight
     pointers into an array of 16 and returns index 8. */
  if (Self->Count == List->Capacity) {
    int32_t Capacity = List->Capacity == 0 ? 8 : List->Capacity * 2;
    void **Items = (void **)HostAlloc(sizeof(void *) * (size_t)Capacity);
    int32_t I;
    if (Items == NULL) return -1;
    for (I = 0; I < Self->Count; ++I) Items[I] = Self->Items[I];
    HostFree(Self->Items);
    Self->Items = Items;
    List->Capacity = Capacity;
  }
  Self->Items[Self->Count] = Item;
  return Self->Count++;
}

/* An index out of range is ignored. Later entries move down, so deleting index 1 of A, B, C leaves
   A, C. In an owning list each non-null entry must begin with a class table, because its Destroy
   is called through it. */
static void TAM_STDCALL ListDelete(TamHostList *Self, int32_t Index) {
  TamObject *Item;
  int32_t I;
  if (Index < 0 || Index >= Self->Count) return;
  Item = (TamObject *)Self->Items[Index];
  for (I = Index; I + 1 < Self->Count; ++I) Self->Items[I] = Self->Items[I + 1];
  --Self->Count;
  /* The entry is gone before the object: its Destroy may look at the list. */
  if (((TCList *)Self)->Ownership == kHostListOwns && Item != NULL) Item->Vtbl->Destroy(Item);
}

/* Entries are matched by position, so their order must follow the fields of TamHostListVtbl. */
static const TamHostListVtbl kListClass = {ListDestroy, ListClassName, ListAdd, ListDelete};

TamHostList *HostNewList(int Ownership) {
  TCList *List = (TCList *)HostAlloc(sizeof(TCList));
  List->Base.Vtbl = &kListClass;
  List->Ownership = Ownership;
  return &List->Base;
}

/* Deletes from the end, so nothing has to shift; an owning list therefore destroys its objects
   last to first. */
void HostFreeList(TamHostList *List) {
  if (List == NULL) return;
  while (List->Count > 0) List->Vtbl->Delete(List, List->Count - 1);
  List->Vtbl->Destroy(List);
}

/* ---- the display bitmap ---- */

typedef struct TCBitmap {
  TamHostBitmap Base;
  TamHDC Dc;
  HOST_HANDLE Bitmap, Pen, Brush;
  /* What the context held at creation, kept so that BitmapDestroy can put it back. */
  HOST_HANDLE OldBitmap, OldPen, OldBrush, OldFont;
} TCBitmap;

static void TAM_STDCALL BitmapDestroy(TamHostBitmap *Self) {
  TCBitmap *Bitmap = (TCBitmap *)Self;
  /* GDI does not properly delete an object that is still selected into a context, so the originals
     go back in before the bitmap, pen and brush are deleted. */
  SelectObject(Bitmap->Dc, Bitmap->OldBitmap);
  SelectObject(Bitmap->Dc, Bitmap->OldPen);
  SelectObject(Bitmap->Dc, Bitmap->OldBrush);
  SelectObject(Bitmap->Dc, Bitmap->OldFont);
  DeleteObject(Bitmap->Bitmap);
  DeleteObject(Bitmap->Pen);
  DeleteObject(Bitmap->Brush);
  DeleteDC(Bitmap->Dc);
  HostFree(Bitmap);
}

static const char *TAM_STDCALL BitmapClassName(TamHostBitmap *Self) {
  (void)Self;
  return "TBitmap";
}

/* The context stays the bitmap's own; the caller must not delete it. */
static TamHDC TAM_STDCALL BitmapCanvasDC(TamHostBitmap *Self) { return ((TCBitmap *)Self)->Dc; }

static const TamHostBitmapVtbl kBitmapClass = {BitmapDestroy, BitmapClassName, BitmapCanvasDC};

TamHostBitmap *HostNewBitmap(int32_t Width, int32_t Height, uint32_t PenColor) {
  TCBitmap *Bitmap = (TCBitmap *)HostAlloc(sizeof(TCBitmap));
  TamHDC Screen = GetDC(NULL);
  Bitmap->Base.Vtbl = &kBitmapClass;
  Bitmap->Dc = CreateCompatibleDC(Screen);
  /* Made from the screen context, not the new memory context, so that it gets the screen's colour
     format. */
  Bitmap->Bitmap = CreateCompatibleBitmap(Screen, Width, Height);
  ReleaseDC(NULL, Screen);
  Bitmap->Pen = CreatePen(HOST_PS_SOLID, 1, PenColor);
  Bitmap->Brush = CreateSolidBrush(0x00400000u);
  Bitmap->OldBitmap = SelectObject(Bitmap->Dc, Bitmap->Bitmap);
  Bitmap->OldPen = SelectObject(Bitmap->Dc, Bitmap->Pen);
  Bitmap->OldBrush = SelectObject(Bitmap->Dc, Bitmap->Brush);
  /* The stock font belongs to the system, so only the font it replaces is kept and nothing is
     deleted later. */
  Bitmap->OldFont = SelectObject(Bitmap->Dc, GetStockObject(HOST_DEFAULT_GUI_FONT));
  SetTextColor(Bitmap->Dc, PenColor);
  return &Bitmap->Base;
}

void HostFreeBitmap(TamHostBitmap *Bitmap) {
  if (Bitmap != NULL) Bitmap->Vtbl->Destroy(Bitmap);
}

/* ---- the host's own combined object ---- */

static int32_t Dist2Draws;
/* Both counters cover all objects of this class and are not reset, so a check on one object needs
   the difference between two readings. */
static int32_t Dist2Destroys;

static void TAM_STDCALL Dist2Destroy(TamAnaCombiBase *Self) {
  ++Dist2Destroys;
  HostFree(Self);
}

static const char *TAM_STDCALL Dist2ClassName(TamAnaCombiBase *Self) {
  (void)Self;
  return "TDist2Info";
}

/* The five operations of another module's protocol: this host gives them no meaning. */
static int32_t TAM_STDCALL Dist2HostOp(TamAnaCombiBase *Self) {
  (void)Self;
  return 0;
}

/* Paints nothing: it counts the call and returns 1. */
static uint8_t TAM_STDCALL Dist2Draw(TamAnaCombiBase *Self) {
  (void)Self;
  ++Dist2Draws;
  return 1;
}

static void TAM_STDCALL Dist2Create(TamAnaCombiBase *Self) {
  int32_t I;
  Self->CombiIndex = -1;
  Self->LetterIndex = -1;
  for (I = 0; I < 6; ++I) Self->Lines[I].Length = 0;
}

static void TAM_STDCALL Dist2MakeLabelText(TamAnaCombiBase *Self) {
  int32_t I;
  /* A length of zero empties the line; its other contents are left as they are. */
  for (I = 0; I < 6; ++I) Self->Lines[I].Length = 0;
}

/* Filled by position: Dist2HostOp takes slots 2 to 6, between the class name and Draw. */
static const TamAnaCombiBaseVtbl kDist2Class = {
    Dist2Destroy, Dist2ClassName, Dist2HostOp, Dist2HostOp,  Dist2HostOp,
    Dist2HostOp,  Dist2HostOp,    Dist2Draw,   Dist2Create, Dist2MakeLabelText};

TamAnaCombiBase *HostNewDist2Info(TamImageRecord *ImageRecord) {
  TamAnaCombiBase *Dist2 = (TamAnaCombiBase *)HostAlloc(sizeof(TamAnaCombiBase));
  Dist2->Vtbl = &kDist2Class;
  /* Create sets both indices to -1, so it has to run before the assignments below that set them to
     0. */
  Dist2->Vtbl->Create(Dist2);
  Dist2->AnaKind = 8;
  /* Only the pointer is stored, and Dist2Destroy does not free the image record. */
  Dist2->Image = ImageRecord;
  Dist2->CombiIndex = 0;
  Dist2->LetterIndex = 0;
  return Dist2;
}

int32_t HostDist2DrawCount(void) { return Dist2Draws; }
int32_t HostDist2DestroyCount(void) { return Dist2Destroys; }

/* The scenario's result becomes the process exit code unchanged. */
int main(void) { return RunHostScenario("c_host"); }

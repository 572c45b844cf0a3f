/* Written as a C host writes it: nothing but Tamrivel.h and the C library. */
#include "objects/CHostObjects.h"

#include <stdlib.h>
#include <string.h>

/* Builds two kinds of objects whose first field points to a constant function table, so that a
   caller needs only the table to use them. The list owns what is added to it and frees an entry
   through that entry's own Destroy slot. The combined object does little beyond adding to Counts,
   which its functions share and the tests read through CHostCounts. Counts outlives the objects,
   so CHostResetCounts has to run before a test that compares totals. */
#define CHOST_LIST_CAPACITY 16

static TCHostCounts Counts;

/* ---- The object list ---- */

typedef struct TCObjectList {
  TamHostList Base; /* first: the list is used through a TamHostList pointer */
  /* Base.Items points at this array inside the same allocation, so the struct must not be copied
     by value, and one free releases both. */
  void *Storage[CHOST_LIST_CAPACITY];
} TCObjectList;

static void DestroyItem(void *Item) {
  TamObject *Object = (TamObject *)Item;
  if (Object != NULL) Object->Vtbl->Destroy(Object);
}

/* With four entries, deleting index 1 moves entries 2 and 3 down to 1 and 2 and leaves Count at 3.
   An index outside 0 to Count - 1 changes nothing. */
static void TAM_STDCALL ListDelete(TamHostList *This, int32_t Index) {
  TCObjectList *List = (TCObjectList *)This;
  void *Item;
  int32_t I;
  if (Index < 0 || Index >= This->Count) return;
  Item = List->Storage[Index];
  /* Out of the list first: the object's destructor may look at the list. */
  for (I = Index; I + 1 < This->Count; ++I) List->Storage[I] = List->Storage[I + 1];
  This->Count -= 1;
  DestroyItem(Item);
}

/* Deleting from the end means that no entry has to be shifted. */
static void TAM_STDCALL ListDestroy(TamHostList *This) {
  while (This->Count > 0) ListDelete(This, This->Count - 1);
  free(This);
}

static const char *TAM_STDCALL ListClassName(TamHostList *This) {
  (void)This;
  return "TCObjectList";
}

/* Returns the new entry's index, or -1 when the list is full; the item is then not stored and
   stays with the caller. */
static int32_t TAM_STDCALL ListAdd(TamHostList *This, void *Item) {
  TCObjectList *List = (TCObjectList *)This;
  if (This->Count >= CHOST_LIST_CAPACITY) return -1;
  List->Storage[This->Count] = Item;
  This->Count += 1;
  return This->Count - 1;
}

static const TamHostListVtbl ListTable = {ListDestroy, ListClassName, ListAdd, ListDelete};

TamHostList *CHostNewObjectList(void) {
  TCObjectList *List = (TCObjectList *)calloc(1, sizeof(TCObjectList));
  if (List == NULL) return NULL;
  List->Base.Vtbl = &ListTable;
  List->Base.Items = List->Storage;
  List->Base.Count = 0;
  return &List->Base;
}

/* ---- The combined object ---- */

static void TAM_STDCALL DistDestroy(TamAnaCombiBase *This) {
  Counts.Destroyed += 1;
  free(This);
}

static const char *TAM_STDCALL DistClassName(TamAnaCombiBase *This) {
  (void)This;
  return "TDist2Info";
}

static int32_t TAM_STDCALL DistOp0(TamAnaCombiBase *This) { (void)This; return 100; }
static int32_t TAM_STDCALL DistOp1(TamAnaCombiBase *This) { (void)This; return 101; }
static int32_t TAM_STDCALL DistOp2(TamAnaCombiBase *This) { (void)This; return 102; }
static int32_t TAM_STDCALL DistOp3(TamAnaCombiBase *This) { (void)This; return 103; }
static int32_t TAM_STDCALL DistOp4(TamAnaCombiBase *This) { (void)This; return 104; }

static TamBool TAM_STDCALL DistDraw(TamAnaCombiBase *This) {
  (void)This;
  Counts.Drawn += 1;
  return 1;
}

static void TAM_STDCALL DistCreate(TamAnaCombiBase *This) {
  int I;
  Counts.Created += 1;
  This->CombiIndex = -1;
  This->LetterIndex = -1;
  for (I = 0; I < TAM_LABEL_LINE_COUNT; ++I) This->Lines[I].Length = 0;
}

static void TAM_STDCALL DistMakeLabelText(TamAnaCombiBase *This) {
  static const char Text[] = "DIST";
  Counts.LabelsMade += 1;
  /* Four characters without the terminating zero: readers must go by Length. */
  This->Lines[0].Length = (uint8_t)(sizeof(Text) - 1);
  memcpy(This->Lines[0].Text, Text, sizeof(Text) - 1);
}

/* The initializers are positional, so their order must follow the slots of TamAnaCombiBaseVtbl. */
static const TamAnaCombiBaseVtbl DistTable = {
    DistDestroy, DistClassName, DistOp0, DistOp1,   DistOp2,
    DistOp3,     DistOp4,       DistDraw, DistCreate, DistMakeLabelText};

TamAnaCombiBase *CHostNewDist2Info(void) {
  TamAnaCombiBase *Object = (TamAnaCombiBase *)calloc(1, sizeof(TamAnaCombiBase));
  if (Object == NULL) return NULL;
  Object->Vtbl = &DistTable;
  Object->AnaKind = TAM_ANA_KIND_DIST;
  DistCreate(Object);
  Counts.Created = 0;
  return Object;
}

const char *CHostDist2InfoName(void) { return "TDist2Info"; }

TCHostCounts CHostCounts(void) { return Counts; }

void CHostResetCounts(void) { memset(&Counts, 0, sizeof(Counts)); }

/* Tamrivel.h as a plain C host sees it: the records, the class tables with the calling
 * convention of the target, the export types and the extended-value reader, compiled under
 * each C standard a host may use. The header's layout assertions run as part of it. Built with
 * TAM_CHECK_WRONG_OFFSET it asserts an offset that is not the field's, which must stop the
 * build: under C99 the assertions are arrays of negative size, not _Static_assert. */
#include "tamrivel/Tamrivel.h"

static int32_t TAM_STDCALL CheckListAdd(TamHostList *Self, void *Item) {
  Self->Items[Self->Count] = Item;
  return Self->Count++;
}

static void TAM_STDCALL CheckListDelete(TamHostList *Self, int32_t Index) {
  Self->Items[Index] = Self->Items[--Self->Count];
}

static void TAM_STDCALL CheckListDestroy(TamHostList *Self) { Self->Count = 0; }

static const char *TAM_STDCALL CheckListClassName(TamHostList *Self) {
  (void)Self;
  return "TCheckList";
}

const TamHostListVtbl CheckListClass = {CheckListDestroy, CheckListClassName, CheckListAdd,
                                        CheckListDelete};

double CheckMean(const TamRoiInfo *Roi, TamFn_GetVersionNo GetVersion, char *Version) {
  GetVersion(Version);
  return TamExtendedToDouble(&Roi->Mean);
}

#ifdef TAM_CHECK_WRONG_OFFSET
TAM_CHECK_OFFSET(TamHostList, Count, TAM_AT(8, 2) + 1);
#endif

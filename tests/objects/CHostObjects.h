/* Objects a host written in plain C makes from Tamrivel.h alone: an owning object list and a
 * combined object "TDist2Info" of kind 8, each with its own class table of stdcall functions.
 * The tests hand them to the library, which calls them through its C++ classes. */
#ifndef TAMRIVEL_TESTS_CHOSTOBJECTS_H
#define TAMRIVEL_TESTS_CHOSTOBJECTS_H

#include "tamrivel/Tamrivel.h"

#ifdef __cplusplus
extern "C" {
#endif

/* What the C objects saw, for the tests to check. */
typedef struct TCHostCounts {
  int Destroyed;     /* TDist2Info objects freed through their Destroy */
  int Drawn;         /* calls of TDist2Info's Draw */
  int Created;       /* calls of TDist2Info's Create */
  int LabelsMade;    /* calls of TDist2Info's MakeLabelText */
} TCHostCounts;

/* An owning list of at most 16 objects: Delete frees the entry's object through slot 0 of its
 * class table, whoever made it, and so does destroying the list. */
TamHostList *CHostNewObjectList(void);
/* A combined object of kind 8 without an image; HostOp0 to HostOp4 answer 100 to 104. */
TamAnaCombiBase *CHostNewDist2Info(void);
/* The name its ClassName answers: "TDist2Info". */
const char *CHostDist2InfoName(void);
TCHostCounts CHostCounts(void);
void CHostResetCounts(void);

#ifdef __cplusplus
}
#endif

#endif

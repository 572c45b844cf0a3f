/* The host's side of the object contract, which each test host implements in its own language:
 * its lists, its display bitmap and a combined object of its own ("TDist2Info", kind 8), each
 * an object whose first word points to a class table the host filled itself. The shared
 * scenario (HostScenario.c) drives the plug-in through them. */
#ifndef TAMRIVEL_TEST_HOSTS_HOSTOBJECTS_H
#define TAMRIVEL_TEST_HOSTS_HOSTOBJECTS_H

#include "HostAbi.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { kHostListKeeps = 0, kHostListOwns = 1 };

/* A list whose Delete destroys the object through its class table when the list owns it. */
TamHostList *HostNewList(int Ownership);
/* Deletes every entry from the last to the first through the list's own Delete, then frees the
 * list: the owned objects are destroyed by the module that made them. */
void HostFreeList(TamHostList *List);

/* A bitmap of the given size whose CanvasDC has the host's pen (PenColor, one pixel), a solid
 * brush and the UI font selected. */
TamHostBitmap *HostNewBitmap(int32_t Width, int32_t Height, uint32_t PenColor);
void HostFreeBitmap(TamHostBitmap *Bitmap);

/* A combined object of another module's kind: kind 8, class "TDist2Info", letter A. */
TamAnaCombiBase *HostNewDist2Info(TamImageRecord *ImageRecord);
/* How often the host's TDist2Info objects were drawn and destroyed so far. */
int32_t HostDist2DrawCount(void);
int32_t HostDist2DestroyCount(void);

/* Zeroed memory from the process heap, and its release. */
void *HostAlloc(size_t Size);
void HostFree(void *Block);

/* The scenario of HostScenario.c: 0 when every check passed. */
int RunHostScenario(const char *HostName);

#ifdef __cplusplus
}
#endif

#endif

/* One end-to-end run of Tamrivel.dll as a host built by another compiler sees it: open, draw an
 * ellipse and a freehand ROI with the mouse, move both with the mouse, read their labels and
 * outlines, delete one with the Delete key, paste the other through the paste window, close,
 * and destroy the plug-in's objects through the host's lists. On the way it puts a combined
 * object of its own into a list the plug-in works on and calls the five operations the plug-in
 * leaves unimplemented.
 *
 * The file is C and compiles as C++ as well, so the C host (mingw-w64 gcc) and the C++ host
 * (clang in the Visual C++ ABI) run the same steps; each brings its own host objects
 * (HostObjects.h). It uses no C runtime: text goes through wsprintfA and WriteFile.
 *
 * The images are 512 x 512 with a display mapping that is the identity (equal geometries, pixel
 * edge 1), so display points are image points. Image 0 holds its column number in every pixel
 * and image 1 its row number: the mean of a ROI is then the mean column or row it covers. */
#include <stdarg.h>

#include "HostObjects.h"
#include "Win32Api.h"

#ifdef __cplusplus
extern "C" {
#endif
HOST_IMPORT int32_t HOST_WINAPI wvsprintfA(char *Buffer, const char *Format, va_list Args);
HOST_IMPORT uint32_t HOST_WINAPI GetEnvironmentVariableA(const char *Name, char *Buffer,
                                                         uint32_t Size);
HOST_IMPORT HOST_HANDLE HOST_WINAPI CreateFileA(const char *Name, uint32_t Access, uint32_t Share,
                                                void *Security, uint32_t Disposition,
                                                uint32_t Flags, HOST_HANDLE Template);
HOST_IMPORT HOST_BOOL HOST_WINAPI CloseHandle(HOST_HANDLE Object);
#ifdef __cplusplus
}
#endif

#define HOST_GENERIC_WRITE 0x40000000u
#define HOST_CREATE_ALWAYS 2u
#define HOST_FILE_ATTRIBUTE_NORMAL 0x80u
#define HOST_INVALID_HANDLE ((HOST_HANDLE)(intptr_t)-1)

enum {
  kImageSize = 512,
  kImageCount = 3,
  kPanelCount = 3,
  kAnaParam = 77,
  /* The settings window's tool buttons carry these control IDs; 0 is "no tool". */
  kToolButtonEllipse = 1,
  kToolButtonFreehand = 2
};

static const uint32_t kPenColor = 0x0000FFFFu; /* yellow: red in the low byte */

/* Captions of the plug-in's controls, as UTF-16 so that no source encoding comes into it. */
static const uint16_t kPasteButtonCaption[] = {0x8CBC, 0x308A, 0x4ED8, 0x3051, '.', '.', '.', 0};
static const uint16_t kPasteWindowCaption[] = {0x8CBC, 0x308A, 0x4ED8, 0x3051, 0};
static const uint16_t kCloseCaption[] = {0x9589, 0x3058, 0x308B, 0};

/* Every export, typed by the header's list. */
#define HOST_EXPORT_FIELD(Ordinal, Name, ArgCount, Result, Params) TamFn_##Name Name;
typedef struct TExports {
  HOST_HANDLE Module;
  TAM_EXPORT_LIST(HOST_EXPORT_FIELD)
} TExports;

/* What the host window has been told. */
typedef struct TReceived {
  int32_t Cursor;
  int32_t HostOpsDisabled;
  int32_t AnaClosed;
} TReceived;

static TExports Dll;
static TReceived Received;
static TamHWND HostWnd;
static TamStartupRecord Startup;
static TamDisplayRecord Display;
static int32_t SlotToImage[TAM_MAX_PANELS];
static TamIndexMap IndexMap;
static TamHostList *Images;
static TamImageRecord *Records[kImageCount];
static TamHostBitmap *Bitmaps[kImageCount];
static int32_t Failures;
static const char *Host = "host";

/* ---- output and checks ---- */

static void Print(const char *Format, ...) {
  char Text[1100];
  va_list Args;
  uint32_t Written = 0;
  va_start(Args, Format);
  wvsprintfA(Text, Format, Args);
  va_end(Args);
  WriteFile(GetStdHandle(HOST_STD_OUTPUT_HANDLE), Text, (uint32_t)lstrlenA(Text), &Written, NULL);
}

static void Check(int Condition, const char *What) {
  if (Condition) return;
  ++Failures;
  Print("%s: FAILED: %s\n", Host, What);
}

static void CheckInt(int32_t Actual, int32_t Expected, const char *What) {
  if (Actual == Expected) return;
  ++Failures;
  Print("%s: FAILED: %s: %d, expected %d\n", Host, What, Actual, Expected);
}

static void CheckText(const char *Actual, const char *Expected, const char *What) {
  if (lstrcmpA(Actual, Expected) == 0) return;
  ++Failures;
  Print("%s: FAILED: %s: \"%s\", expected \"%s\"\n", Host, What, Actual, Expected);
}

static int EqualAscii(const uint16_t *Wide, const char *Ascii) {
  for (; *Ascii != 0; ++Wide, ++Ascii) {
    if (*Wide != (uint16_t)(unsigned char)*Ascii) return 0;
  }
  return *Wide == 0;
}

static int EqualWide(const uint16_t *A, const uint16_t *B) {
  for (; *B != 0; ++A, ++B) {
    if (*A != *B) return 0;
  }
  return *A == 0;
}

/* ---- the host's records ---- */

static TamImageRecord *Record(int32_t Image) { return Records[Image]; }

static TamAnaCombiBase *Object(int32_t Image, int32_t Index) {
  TamHostList *List = Record(Image)->ObjList;
  if (Index < 0 || Index >= List->Count) return NULL;
  return (TamAnaCombiBase *)List->Items[Index];
}

static const char *ClassNameOf(TamAnaCombiBase *Object) {
  return Object == NULL ? "(none)" : Object->Vtbl->ClassName(Object);
}

/* The selection mark of an entry, -1 when the list has no such entry. */
static int32_t SelectedOf(int32_t Image, int32_t Index) {
  TamAnaCombiBase *Obj = Object(Image, Index);
  return Obj == NULL ? -1 : Obj->Selected;
}

static void SetGeometry(TamImageGeom *Geom) {
  Geom->Scale = 1000;
  Geom->PixelBase = 1.0f; /* with Scale 1000 and width 512 the pixel edge is exactly 1 */
  Geom->PosX = 0.0f;
  Geom->PosY = 0.0f;
  Geom->Width = kImageSize;
  Geom->Height = kImageSize;
  Geom->Orient = 0;
  Geom->RotAngle = 0.0;
}

static TamImageRecord *NewImage(int32_t Number) {
  TamImageRecord *Image = (TamImageRecord *)HostAlloc(sizeof(TamImageRecord));
  int32_t X, Y, I;
  Image->Pixels = (int16_t *)HostAlloc(sizeof(int16_t) * kImageSize * kImageSize);
  for (Y = 0; Y < kImageSize; ++Y) {
    for (X = 0; X < kImageSize; ++X) {
      Image->Pixels[Y * kImageSize + X] = (int16_t)(Number == 0 ? X : Number == 1 ? Y : 7);
    }
  }
  Bitmaps[Number] = HostNewBitmap(kImageSize, kImageSize, kPenColor);
  Image->DispBitmap = Bitmaps[Number];
  Image->ObjList = HostNewList(kHostListOwns);
  for (I = 0; I < 4; ++I) {
    Image->LabelPos[I].X = 4;
    Image->LabelPos[I].Y = 4 + 80 * I;
  }
  Image->WinMode = 0;
  Image->WinWidth = 2000;
  wsprintfA(Image->ImgFileName, "phantom%d.dcm", Number);
  SetGeometry(&Image->CurGeom);
  SetGeometry(&Image->OrgGeom);
  return Image;
}

/* ---- painting and the host window ---- */

static void Repaint(int32_t Image) {
  TamImageRecord *Rec;
  TamHDC Dc;
  int32_t I;
  if (Image < 0 || Image >= Images->Count) return;
  Rec = (TamImageRecord *)Images->Items[Image];
  Dc = Rec->DispBitmap->Vtbl->CanvasDC(Rec->DispBitmap);
  PatBlt(Dc, 0, 0, kImageSize, kImageSize, HOST_BLACKNESS);
  /* The list is read afresh for every object: the host owns it, nobody else changes it here. */
  for (I = 0; I < Rec->ObjList->Count; ++I) {
    TamAnaBase *Obj = (TamAnaBase *)Rec->ObjList->Items[I];
    Check(Obj->Vtbl->Draw(Obj) == 1, "Draw answers true");
  }
}

static void RepaintPanel(int32_t Panel) {
  int32_t Slot;
  if (Panel < 0 || Panel >= Display.PanelCount) return;
  Slot = Display.Panels[Panel].ImgSlot;
  if (Slot < 0 || Slot >= TAM_MAX_PANELS) return;
  Repaint(SlotToImage[Slot]);
}

static HOST_LRESULT HOST_WINAPI HostWndProc(TamHWND Wnd, uint32_t Msg, HOST_WPARAM WParam,
                                            HOST_LPARAM LParam) {
  int32_t J;
  switch (Msg) {
    case TAM_UM_REDRAWPANEL:
      RepaintPanel(((const TamPanelRedrawRecord *)LParam)->Panel);
      return 0;
    case TAM_UM_REDRAWPANELS:
      for (J = 0; J < TAM_MAX_PANELS; ++J) {
        if (((const TamAllPanelsRedrawRecord *)LParam)->Panels[J] == J) RepaintPanel(J);
      }
      return 0;
    case TAM_UM_SETCURSOR:
      Received.Cursor = (int32_t)WParam;
      return 0;
    case TAM_UM_HOSTOPS:
      Received.HostOpsDisabled = WParam == 1;
      return 0;
    case TAM_UM_ANACLOSED:
      ++Received.AnaClosed;
      return 0;
    default:
      return DefWindowProcA(Wnd, Msg, WParam, LParam);
  }
}

/* Runs what has been posted: TAM_UM_ANACLOSED and the plug-in's deferred window releases. */
static void Pump(void) {
  HOST_MSG Msg;
  int Round;
  for (Round = 0; Round < 3; ++Round) {
    while (PeekMessageA(&Msg, NULL, 0, 0, HOST_PM_REMOVE)) {
      TranslateMessage(&Msg);
      DispatchMessageA(&Msg);
    }
  }
}

static int CreateHostWindow(void) {
  HOST_WNDCLASSA Class;
  HOST_HANDLE Instance = GetModuleHandleA(NULL);
  Class.style = 0;
  Class.lpfnWndProc = HostWndProc;
  Class.cbClsExtra = 0;
  Class.cbWndExtra = 0;
  Class.hInstance = Instance;
  Class.hIcon = NULL;
  Class.hCursor = NULL;
  Class.hbrBackground = NULL;
  Class.lpszMenuName = NULL;
  Class.lpszClassName = "TamrivelTestHost";
  if (RegisterClassA(&Class) == 0) {
    Print("%s: RegisterClassA failed, error %u\n", Host, GetLastError());
    return 0;
  }
  HostWnd = CreateWindowExA(0, "TamrivelTestHost", "Tamrivel test host",
                            HOST_WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, NULL, NULL, Instance, NULL);
  if (HostWnd == NULL) {
    Print("%s: CreateWindowExA failed, error %u (is there a display?)\n", Host, GetLastError());
    return 0;
  }
  return 1;
}

/* ---- the exports ---- */

/* A host binds the exports in one of two ways: it loads the library and finds each export
 * with GetProcAddress (the default), or, built with TAM_HOST_LINKED_IMPORTS, it is linked
 * against an import library of Tamrivel.dll and calls the header's prototypes, which the
 * loader binds before the host runs. Either way the scenario calls them through Dll. */
#ifdef TAM_HOST_LINKED_IMPORTS

static int LoadPlugin(void) {
  char Version[TAM_VERSION_LENGTH + 1] = {0};
  /* Already loaded: the host's import table names it. */
  Dll.Module = GetModuleHandleA("Tamrivel.dll");
  if (Dll.Module == NULL) {
    Print("%s: Tamrivel.dll is not loaded, error %u\n", Host, GetLastError());
    return 0;
  }
#define HOST_BIND_EXPORT(Ordinal, Name, ArgCount, Result, Params) Dll.Name = Name;
  TAM_EXPORT_LIST(HOST_BIND_EXPORT)
#undef HOST_BIND_EXPORT
  GetVersionNo(Version);
  Print("%s: Tamrivel.dll %s, bound by import\n", Host, Version);
  return 1;
}

/* The loader unloads the library with the host. */
static int UnloadPlugin(void) { return 1; }

#else

/* Finds an export by name and checks that its ordinal names the same function. */
static HOST_FARPROC Bind(const char *Name, int32_t Ordinal) {
  HOST_FARPROC ByName = GetProcAddress(Dll.Module, Name);
  HOST_FARPROC ByOrdinal = GetProcAddress(Dll.Module, (const char *)(uintptr_t)Ordinal);
  if (ByName == NULL) {
    Print("%s: Tamrivel.dll does not export %s\n", Host, Name);
    ++Failures;
  } else if (ByOrdinal != ByName) {
    Print("%s: FAILED: ordinal %d is not %s\n", Host, Ordinal, Name);
    ++Failures;
  }
  return ByName;
}

static int LoadPlugin(void) {
  int32_t FailuresBefore = Failures;
  Dll.Module = LoadLibraryA("Tamrivel.dll");
  if (Dll.Module == NULL) {
    Print("%s: LoadLibraryA(Tamrivel.dll) failed, error %u\n", Host, GetLastError());
    return 0;
  }
#define HOST_BIND_EXPORT(Ordinal, Name, ArgCount, Result, Params) \
  Dll.Name = (TamFn_##Name)Bind(#Name, Ordinal);
  TAM_EXPORT_LIST(HOST_BIND_EXPORT)
#undef HOST_BIND_EXPORT
  return Failures == FailuresBefore;
}

static int UnloadPlugin(void) { return FreeLibrary(Dll.Module) != 0; }

#endif

/* ---- events ---- */

/* The left button at (X, Y) of a panel, without Shift. */
static TamButtonEvent LeftButton(int32_t Panel, int32_t X, int32_t Y) {
  TamButtonEvent Event;
  Event.Button = TAM_BUTTON_LEFT;
  Event.Shift = 0;
  Event.X = X;
  Event.Y = Y;
  Event.Panel = Panel;
  return Event;
}

static void Down(int32_t Panel, int32_t X, int32_t Y) {
  TamButtonEvent Event = LeftButton(Panel, X, Y);
  Check(Dll.ImageMouseOn(&Event, 0, &Display, 0, 0, &IndexMap, 0) == 1,
        "ImageMouseOn answers true");
}

static void Up(int32_t Panel, int32_t X, int32_t Y) {
  TamButtonEvent Event = LeftButton(Panel, X, Y);
  Check(Dll.ImageMouseOff(&Event, 0, &Display, 0, 0, &IndexMap, 0) == 1,
        "ImageMouseOff answers true");
}

static void Move(int32_t Panel, int32_t X, int32_t Y) {
  TamMoveEvent Event;
  Event.Shift = 0;
  Event.X = X;
  Event.Y = Y;
  Event.Panel = Panel;
  Check(Dll.ImageMouseMove(&Event, 0, &Display, 0, 0, &IndexMap, 0) == 1,
        "ImageMouseMove answers true");
}

static void Click(int32_t Panel, int32_t X, int32_t Y) {
  Down(Panel, X, Y);
  Up(Panel, X, Y);
}

static void Key(uint16_t Code) {
  TamKeyEvent Event;
  Event.Key = Code;
  Event.Shift = 0;
  Check(Dll.KeyDown(&Event, 0, 0, 0, 0, 0, 0) == 1, "KeyDown answers true");
}

/* ---- the plug-in's windows ---- */

typedef struct TControlSearch {
  int32_t ToolButton;       /* the tool button's ID, or -1 to search by caption */
  const uint16_t *Caption;  /* a button's caption */
  TamHWND Found;
} TControlSearch;

static HOST_BOOL HOST_WINAPI MatchControl(TamHWND Wnd, HOST_LPARAM Param) {
  TControlSearch *Search = (TControlSearch *)Param;
  uint16_t Class[64];
  uint16_t Text[64];
  int SpeedButton;
  Class[0] = 0;
  Text[0] = 0;
  GetClassNameW(Wnd, Class, 64);
  SpeedButton = EqualAscii(Class, "TamrivelSpeedButton");
  if (Search->ToolButton >= 0) {
    if (!SpeedButton || GetDlgCtrlID(Wnd) != Search->ToolButton) return 1;
  } else {
    if (!SpeedButton && !EqualAscii(Class, "Button")) return 1;
    GetWindowTextW(Wnd, Text, 64);
    if (!EqualWide(Text, Search->Caption)) return 1;
  }
  /* Buttons of one caption sit on several pages; the one the user sees is the one meant. */
  if (!IsWindowVisible(Wnd) || !IsWindowEnabled(Wnd)) return 1;
  Search->Found = Wnd;
  return 0;
}

static int ClickControl(TamHWND Form, int32_t ToolButton, const uint16_t *Caption, const char *What) {
  TControlSearch Search;
  Search.ToolButton = ToolButton;
  Search.Caption = Caption;
  Search.Found = NULL;
  if (Form != NULL) EnumChildWindows(Form, MatchControl, (HOST_LPARAM)&Search);
  if (Search.Found == NULL) {
    Check(0, What);
    return 0;
  }
  SendMessageW(Search.Found, HOST_BM_CLICK, 0, 0);
  return 1;
}

static HOST_BOOL HOST_WINAPI MatchPasteWindow(TamHWND Wnd, HOST_LPARAM Param) {
  uint16_t Text[64];
  Text[0] = 0;
  GetWindowTextW(Wnd, Text, 64);
  if (!EqualWide(Text, kPasteWindowCaption)) return 1;
  *(TamHWND *)Param = Wnd;
  return 0;
}

static TamHWND PasteWindow(void) {
  TamHWND Found = NULL;
  EnumThreadWindows(GetCurrentThreadId(), MatchPasteWindow, (HOST_LPARAM)&Found);
  return Found;
}

/* ---- reading the ROIs ---- */

static void LabelLine(TamAnaCombiBase *Obj, int32_t Line, char *Text) {
  int32_t Length = Obj->Lines[Line].Length > 32 ? 32 : Obj->Lines[Line].Length;
  int32_t I;
  for (I = 0; I < Length; ++I) Text[I] = Obj->Lines[Line].Text[I];
  Text[Length] = 0;
}

/* Compares the label lines 0 to 4 of an object with the expected ones; NULL skips a line. */
static void CheckLabel(TamAnaCombiBase *Obj, const char *const Expected[5], const char *What) {
  char Text[40];
  char Name[160];
  int32_t Line;
  if (Obj == NULL) {
    Check(0, What);
    return;
  }
  for (Line = 0; Line < 5; ++Line) {
    if (Expected[Line] == NULL) continue;
    LabelLine(Obj, Line, Text);
    wsprintfA(Name, "%s, label line %d", What, Line);
    CheckText(Text, Expected[Line], Name);
  }
}

/* Whether Actual is within Tolerance of Expected. */
static int Near(double Actual, double Expected, double Tolerance) {
  return Actual >= Expected - Tolerance && Actual <= Expected + Tolerance;
}

/* The ROI's own fields as the header declares them: the statistics its label shows. */
static void CheckStatistics(const TamRoiInfo *Roi, int32_t Kind, int32_t Pixels, double Mean,
                            double StdDev, double Area, const char *What) {
  char Name[160];
  wsprintfA(Name, "%s, kind field", What);
  CheckInt(Roi->RoiKind, Kind, Name);
  wsprintfA(Name, "%s, no recalculation pending after its draw", What);
  CheckInt(Roi->RecalcRequest, TAM_RECALC_NONE, Name);
  wsprintfA(Name, "%s, pixel count field", What);
  CheckInt(Roi->PixelCount, Pixels, Name);
  wsprintfA(Name, "%s, mean field", What);
  Check(Near(TamExtendedToDouble(&Roi->Mean), Mean, 0.05), Name);
  wsprintfA(Name, "%s, deviation field", What);
  Check(Near(TamExtendedToDouble(&Roi->StdDev), StdDev, 0.005), Name);
  wsprintfA(Name, "%s, area field", What);
  Check(Near(TamExtendedToDouble(&Roi->Area), Area, 0.05), Name);
}

/* The ROIs of an image's list as the coordinate export gives them, in a new block. */
static TamRoiCoord *ExportCoords(int32_t Image, int32_t *RoiCount, int32_t *Elements) {
  TamImageRecord *Rec = Record(Image);
  TamRoiCoord *Items;
  *Elements = Dll.GetRoiDataArrayNum(Rec->ObjList);
  Items = (TamRoiCoord *)HostAlloc(sizeof(TamRoiCoord) * (size_t)(*Elements + 1));
  *RoiCount = -1;
  Dll.GetRoiDataOrgCoord(Rec->ObjList, RoiCount, Items, 0);
  return Items;
}

/* ---- the record of what the host read ---- */

/* With the environment variable TAMRIVEL_HOST_RECORD naming a file, the host writes into it,
 * after every step, what it reads of each image's objects: their fields, their label lines,
 * the ROIs' statistics and the coordinate export. Two builds of the plug-in (x86 and x64) are
 * compared by these files byte for byte, so nothing in them depends on the process: no handle
 * and no address, and each statistic as the ten bytes of its extended value, which no rounding
 * to a decimal or a double can hide a difference in. */
static HOST_HANDLE RecordFile;

static void OpenRecord(void) {
  char Path[600];
  const uint32_t Length = GetEnvironmentVariableA("TAMRIVEL_HOST_RECORD", Path, sizeof(Path));
  if (Length == 0 || Length >= sizeof(Path)) return;
  RecordFile = CreateFileA(Path, HOST_GENERIC_WRITE, 0, NULL, HOST_CREATE_ALWAYS,
                           HOST_FILE_ATTRIBUTE_NORMAL, NULL);
  if (RecordFile != HOST_INVALID_HANDLE) return;
  RecordFile = NULL;
  ++Failures;
  Print("%s: FAILED: cannot write the record %s, error %u\n", Host, Path, GetLastError());
}

static void CloseRecord(void) {
  if (RecordFile != NULL) CloseHandle(RecordFile);
  RecordFile = NULL;
}

static void WriteRecord(const char *Format, ...) {
  char Text[1100];
  va_list Args;
  uint32_t Written = 0;
  if (RecordFile == NULL) return;
  va_start(Args, Format);
  wvsprintfA(Text, Format, Args);
  va_end(Args);
  WriteFile(RecordFile, Text, (uint32_t)lstrlenA(Text), &Written, NULL);
}

/* A label line in quotes; its bytes are Shift-JIS, so any byte outside printable ASCII is
 * written as \xNN. */
static void RecordLabelLine(const TamLabelLine *Line) {
  char Text[4 * TAM_LABEL_LINE_LENGTH + 1];
  int32_t Length = Line->Length > TAM_LABEL_LINE_LENGTH ? TAM_LABEL_LINE_LENGTH : Line->Length;
  int32_t I, At = 0;
  for (I = 0; I < Length; ++I) {
    const uint8_t Byte = (uint8_t)Line->Text[I];
    if (Byte >= 0x20 && Byte < 0x7F && Byte != '\\' && Byte != '"') {
      Text[At++] = (char)Byte;
    } else {
      At += wsprintfA(Text + At, "\\x%02x", Byte);
    }
  }
  Text[At] = 0;
  WriteRecord(" \"%s\"", Text);
}

/* The ten bytes of an extended value, the sign and exponent first; the padding after them is
 * not the plug-in's to set. */
static void RecordExtended(const char *Name, const TamExtended *Value) {
  char Text[24];
  int32_t I;
  for (I = 0; I < 10; ++I) wsprintfA(Text + 2 * I, "%02x", Value->Bytes[9 - I]);
  WriteRecord(" %s=%s", Name, Text);
}

static int IsPluginRoi(TamAnaCombiBase *Obj) {
  const char *Name = ClassNameOf(Obj);
  return lstrcmpA(Name, "TOvRoiInfo") == 0 || lstrcmpA(Name, "TMnRoiInfo") == 0;
}

static void RecordObject(int32_t Index, TamAnaCombiBase *Obj) {
  int32_t Line;
  WriteRecord("  object %d %s kind=%d param=%d selected=%d combi=%d letter=%d bksts=%d\n", Index,
         ClassNameOf(Obj), Obj->AnaKind, Obj->AnaParam, Obj->Selected, Obj->CombiIndex,
         Obj->LetterIndex, Obj->BkSts);
  WriteRecord("   label");
  for (Line = 0; Line < TAM_LABEL_LINE_COUNT; ++Line) RecordLabelLine(&Obj->Lines[Line]);
  WriteRecord("\n");
  if (IsPluginRoi(Obj)) {
    const TamRoiInfo *Roi = (const TamRoiInfo *)Obj;
    WriteRecord("   roi kind=%d draw=%d recalc=%d pixels=%d", Roi->RoiKind, Roi->DrawState,
           Roi->RecalcRequest, Roi->PixelCount);
    RecordExtended("mean", &Roi->Mean);
    RecordExtended("sd", &Roi->StdDev);
    RecordExtended("area", &Roi->Area);
    WriteRecord("\n");
  }
}

static void RecordPoints(const char *Name, int32_t RoiCount, const TamRoiCoord *Items,
                         int32_t Elements) {
  int32_t I;
  WriteRecord("  %s rois=%d elements=%d", Name, RoiCount, Elements);
  for (I = 0; I < Elements; ++I) WriteRecord(" %d,%d", Items[I].X, Items[I].Y);
  WriteRecord("\n");
}

static void RecordImage(int32_t Image) {
  TamImageRecord *Rec = Record(Image);
  TamRoiCoord *Items;
  TamRoiCoord *Mapped;
  int32_t Rois, Elements, MappedRois = -1, I;
  WriteRecord(" image %d objects=%d combi=%d\n", Image, Rec->ObjList->Count, Rec->CombiCount);
  for (I = 0; I < Rec->ObjList->Count; ++I) RecordObject(I, Object(Image, I));
  Items = ExportCoords(Image, &Rois, &Elements);
  RecordPoints("export", Rois, Items, Elements);
  Mapped = (TamRoiCoord *)HostAlloc(sizeof(TamRoiCoord) * (size_t)(Elements + 1));
  Dll.GetRoiDataCurCoord(Rec->ObjList, Rec->OrgGeom.Width, Rec->OrgGeom.Height, &Rec->OrgGeom,
                         Rec->CurGeom.Width, Rec->CurGeom.Height, &Rec->CurGeom, &MappedRois,
                         Mapped, 0);
  RecordPoints("display export", MappedRois, Mapped, Elements);
  HostFree(Mapped);
  HostFree(Items);
}

static void RecordStep(const char *Name) {
  int32_t I;
  if (RecordFile == NULL) return;
  WriteRecord("after %s: cursor=%d hostops-disabled=%d closed=%d\n", Name, Received.Cursor,
         Received.HostOpsDisabled, Received.AnaClosed);
  /* Once the host has freed its lists there is nothing left to read. */
  if (Images == NULL) return;
  for (I = 0; I < kImageCount; ++I) RecordImage(I);
}

/* ---- the scenario ---- */

static void SetUpHost(void) {
  int32_t I;
  Images = HostNewList(kHostListKeeps);
  for (I = 0; I < kImageCount; ++I) {
    Records[I] = NewImage(I);
    CheckInt(Images->Vtbl->Add(Images, Records[I]), I, "the image list's Add gives the index");
  }
  Display.RoiColor = (int32_t)kPenColor;
  Display.FormLeft = 560;
  Display.FormTop = 0;
  Display.PanelCount = kPanelCount;
  for (I = 0; I < TAM_MAX_PANELS; ++I) {
    Display.Panels[I].ImgSlot = I < kPanelCount ? I : -1;
    SlotToImage[I] = I;
  }
  IndexMap.SlotToImage = SlotToImage;
  Startup.AppWnd = HostWnd;
  Startup.HostWnd = HostWnd;
  Startup.AnaKind = TAM_ANA_KIND_ROI;
  Startup.AnaParam = kAnaParam;
}

/* The exports that only answer: true from the Boolean ones, 0 from the three integer ones, and
 * nothing touched but byte 33 of the wheel record. */
static void CheckPlaceholders(void) {
  typedef struct TPlaceholder {
    const char *Name;
    TamFn_ChangeImage Call;
  } TPlaceholder;
  const TPlaceholder kTrue[] = {
      {"ChangeImage", Dll.ChangeImage}, {"ChangeLevWin", Dll.ChangeLevWin},
      {"ImageClick", Dll.ImageClick},   {"KeyPress", Dll.KeyPress},
      {"KeyUp", Dll.KeyUp},             {"SuspendReq", Dll.SuspendReq},
      {"ResumeReq", Dll.ResumeReq},     {"CallBack01", Dll.CallBack01},
      {"CallBack02", Dll.CallBack02},   {"CallBack03", Dll.CallBack03},
      {"CallBack04", Dll.CallBack04},   {"CallBack05", Dll.CallBack05},
      {"CallBack06", Dll.CallBack06},   {"CallBack07", Dll.CallBack07},
      {"CallBack08", Dll.CallBack08},   {"CallBack09", Dll.CallBack09},
      {"CallBack10", Dll.CallBack10}};
  TamWheelEvent Wheel;
  uint8_t *WheelBytes = (uint8_t *)&Wheel;
  char Version[8];
  char Text[80];
  int32_t I;
  for (I = 0; I < (int32_t)(sizeof(kTrue) / sizeof(kTrue[0])); ++I) {
    wsprintfA(Text, "%s answers true", kTrue[I].Name);
    Check(kTrue[I].Call(0, 0, 0, 0, 0, 0, 0) == 1, Text);
  }
  CheckInt(Dll.GetNowImage(0, 0, 0, 0, 0, 0, 0), 0, "GetNowImage");
  CheckInt(Dll.EditOpenAna(0, 0, 0, 0, 0, 0, 0), 0, "EditOpenAna");
  CheckInt(Dll.CreateAnaObj(0, 0), 0, "CreateAnaObj");
  for (I = 0; I < (int32_t)sizeof(Wheel); ++I) WheelBytes[I] = 0xAB;
  Check(Dll.ImageWheel(&Wheel, 0, 0, 0, 0, 0, 0) == 1, "ImageWheel answers true");
  CheckInt(Wheel.PassOn, 0, "ImageWheel clears byte 33");
  CheckInt(WheelBytes[32] == 0xAB && WheelBytes[34] == 0xAB, 1,
           "ImageWheel leaves the other bytes");
  for (I = 0; I < 8; ++I) Version[I] = (char)0xFF;
  Dll.GetVersionNo(Version);
  CheckInt(Version[6] == '0' && Version[7] == (char)0xFF, 1,
           "GetVersionNo writes seven characters and no zero");
  Version[7] = 0;
  CheckText(Version, "1.1.1.0", "GetVersionNo");
}

static void OpenRun(void) {
  Check(Dll.OpenAnalysis(&Startup, Images, &Display, 0, 0, &IndexMap, 0) == 1,
        "OpenAnalysis answers true");
  Check(Startup.FormWnd != NULL && IsWindow(Startup.FormWnd),
        "OpenAnalysis writes the settings window's handle");
  CheckInt(Received.Cursor, TAM_CURSOR_ELLIPSE_TOOL, "the ellipse tool's cursor at open");
  Check(Dll.StartAnalysis(0, 0, 0, 0, 0, 0, 0) == 1,
        "StartAnalysis answers true");
  Check(IsWindowVisible(Startup.FormWnd), "StartAnalysis shows the settings window");
}

static TamRoiCoord EllipseBefore[512];
static int32_t EllipseBeforeCount;

static void DrawEllipse(void) {
  TamAnaCombiBase *Ellipse;
  TamRoiCoord *Items;
  int32_t Rois, Elements, I;
  /* A circle of radius 30 about (300, 300), grown from the press point. Its 2909 pixels are
   * what the reference host's run of the same drawing counts, and their mean column is the
   * centre's. */
  static const char *const kLabel[5] = {"A:+044,-044", " MN=+300.0", " SD=15.22", " #P=2909",
                                        " AR=2909.0"};
  Down(0, 300, 300);
  Check(Received.HostOpsDisabled, "the host is locked while an ellipse is drawn");
  Move(0, 315, 300);
  Move(0, 330, 300);
  Up(0, 330, 300);
  Check(!Received.HostOpsDisabled, "the host is unlocked at the release");
  CheckInt(Received.Cursor, 0, "no tool after the ellipse");
  CheckInt(Record(0)->ObjList->Count, 1, "image 0 holds the ellipse");
  Ellipse = Object(0, 0);
  if (Ellipse == NULL) return;
  CheckText(ClassNameOf(Ellipse), "TOvRoiInfo", "the ellipse's class name");
  CheckInt(Ellipse->AnaKind, TAM_ANA_KIND_ROI, "the ellipse's kind");
  CheckInt(Ellipse->AnaParam, kAnaParam, "the ellipse's second value");
  CheckInt(Ellipse->LetterIndex, 0, "the ellipse's letter");
  CheckInt(Ellipse->CombiIndex, 0, "the ellipse's combined index");
  CheckInt(Ellipse->Selected, 1, "the new ellipse is selected");
  CheckInt(Record(0)->CombiCount, 1, "image 0 counts one combined object");
  CheckLabel(Ellipse, kLabel, "ellipse");
  CheckStatistics((const TamRoiInfo *)Ellipse, TAM_ROI_KIND_ELLIPSE, 2909, 300.0, 15.22, 2909.0,
                  "ellipse");
  Items = ExportCoords(0, &Rois, &Elements);
  CheckInt(Rois, 1, "the coordinate export counts the ellipse");
  CheckInt(Items[0].Y, 0, "an ellipse's export kind");
  CheckInt(Items[0].X, 121, "the ellipse's outline point count");
  CheckInt(Elements, 1 + Items[0].X, "the element count of one ellipse");
  Check(Items[1].X == Items[Items[0].X].X && Items[1].Y == Items[Items[0].X].Y,
        "the outline ends where it begins");
  for (I = 1; I <= Items[0].X; ++I) {
    int32_t Dx = Items[I].X - 300, Dy = Items[I].Y - 300;
    int32_t Square = Dx * Dx + Dy * Dy;
    if (Square < 29 * 29 || Square > 31 * 31) {
      Check(0, "every outline point lies on the circle of radius 30");
      break;
    }
  }
  /* The plug-in drew the outline on the host's bitmap with the host's pen. */
  {
    TamHDC Dc = Record(0)->DispBitmap->Vtbl->CanvasDC(Record(0)->DispBitmap);
    CheckInt((int32_t)GetPixel(Dc, Items[1].X, Items[1].Y), (int32_t)kPenColor,
             "the outline is drawn in the host's pen");
  }
  EllipseBeforeCount = Items[0].X < 512 ? Items[0].X : 512;
  for (I = 0; I < EllipseBeforeCount; ++I) EllipseBefore[I] = Items[1 + I];
  HostFree(Items);
}

static void CheckRectangle(int32_t Image, int32_t Index, int32_t Left, int32_t Top,
                           const char *What) {
  static const int32_t kCorners[5][2] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
  TamRoiCoord *Items;
  int32_t Rois, Elements, At = 0, Roi, I;
  Items = ExportCoords(Image, &Rois, &Elements);
  for (Roi = 0; Roi < Index && Roi < Rois; ++Roi) At += 1 + Items[At].X;
  if (Roi != Index || At >= Elements) {
    Check(0, What);
    HostFree(Items);
    return;
  }
  CheckInt(Items[At].X, 5, "a closed four-corner outline exports five points");
  CheckInt(Items[At].Y, 1, "a freehand ROI's export kind");
  for (I = 0; I < 5 && Items[At].X == 5; ++I) {
    Check(Items[At + 1 + I].X == Left + kCorners[I][0] && Items[At + 1 + I].Y == Top + kCorners[I][1],
          What);
  }
  {
    /* The display mapping is the identity here, so the mapped export is the same. */
    TamImageRecord *Rec = Record(Image);
    TamRoiCoord *Mapped = (TamRoiCoord *)HostAlloc(sizeof(TamRoiCoord) * (size_t)(Elements + 1));
    int32_t MappedRois = -1;
    Dll.GetRoiDataCurCoord(Rec->ObjList, Rec->OrgGeom.Width, Rec->OrgGeom.Height, &Rec->OrgGeom,
                           Rec->CurGeom.Width, Rec->CurGeom.Height, &Rec->CurGeom, &MappedRois,
                           Mapped, 0);
    CheckInt(MappedRois, Rois, "the mapped export counts the same ROIs");
    for (I = 0; I < Elements; ++I) {
      if (Mapped[I].X != Items[I].X || Mapped[I].Y != Items[I].Y) {
        Check(0, "the identity mapping exports the same points");
        break;
      }
    }
    HostFree(Mapped);
  }
  HostFree(Items);
}

static void DrawFreehand(void) {
  TamAnaCombiBase *Freehand;
  /* Columns 100 to 200 and rows 100 to 150 of image 0: 101 x 51 pixels whose values are their
   * columns, so mean 150 and deviation sqrt((101 * 101 - 1) / 12) = 29.15. */
  static const char *const kLabel[5] = {"B:-156,+156", " MN=+150.0", " SD=29.15", " #P=5151",
                                        " AR=5151.0"};
  ClickControl(Startup.FormWnd, kToolButtonFreehand, NULL, "the freehand tool button");
  CheckInt(Received.Cursor, TAM_CURSOR_FREEHAND_TOOL, "the freehand tool's cursor");
  Click(0, 100, 100);
  Click(0, 200, 100);
  Click(0, 200, 150);
  Click(0, 100, 150);
  /* A double-click: its second press and release come after it and are ignored. */
  Check(Dll.ImageDblClick(0, 0, 0, 0, 0, 0, 0) == 1,
        "ImageDblClick answers true");
  Click(0, 100, 150);
  CheckInt(Received.Cursor, 0, "no tool after the freehand ROI");
  CheckInt(Record(0)->ObjList->Count, 2, "image 0 holds the ellipse and the freehand ROI");
  Freehand = Object(0, 1);
  if (Freehand == NULL) return;
  CheckText(ClassNameOf(Freehand), "TMnRoiInfo", "the freehand ROI's class name");
  CheckInt(Freehand->LetterIndex, 1, "the freehand ROI's letter");
  CheckInt(Freehand->Selected, 1, "the closed freehand ROI is selected");
  CheckInt(SelectedOf(0, 0), 0, "the ellipse is no longer selected");
  CheckLabel(Freehand, kLabel, "freehand");
  CheckRectangle(0, 1, 100, 100, "the freehand outline's corners");
}

static void EditBoth(void) {
  TamRoiCoord *Items;
  int32_t Rois, Elements, I, Moved = 1;
  static const char *const kFreehandLabel[5] = {"B:-106,+156", " MN=+200.0", " SD=29.15",
                                                " #P=5151", " AR=5151.0"};
  static const char *const kEllipseLabel[5] = {"A:+064,-054", " MN=+320.0", " SD=15.22",
                                               " #P=2909", " AR=2909.0"};
  /* The freehand ROI's top edge, away from its handles, dragged 50 pixels to the right. */
  Down(0, 120, 100);
  Move(0, 135, 100);
  CheckInt(Received.Cursor, TAM_CURSOR_NONE, "the pointer is hidden during a drag");
  Move(0, 170, 100);
  Up(0, 170, 100);
  CheckInt(Received.Cursor, 0, "the default cursor after a drag");
  CheckLabel(Object(0, 1), kFreehandLabel, "moved freehand");
  CheckRectangle(0, 1, 150, 100, "the moved freehand outline's corners");
  /* The ellipse's outline at 45 degrees, dragged by (20, 10). */
  Down(0, 321, 321);
  Move(0, 331, 326);
  Move(0, 341, 331);
  Up(0, 341, 331);
  CheckInt(SelectedOf(0, 0), 1, "pressing on the ellipse selects it");
  CheckInt(SelectedOf(0, 1), 0, "and unselects the freehand ROI");
  CheckLabel(Object(0, 0), kEllipseLabel, "moved ellipse");
  Items = ExportCoords(0, &Rois, &Elements);
  CheckInt(Items[0].X, EllipseBeforeCount, "the moved ellipse keeps its outline point count");
  for (I = 0; I < EllipseBeforeCount && I < Items[0].X; ++I) {
    if (Items[1 + I].X != EllipseBefore[I].X + 20 || Items[1 + I].Y != EllipseBefore[I].Y + 10) {
      Moved = 0;
    }
  }
  Check(Moved, "every outline point of the ellipse moved by (20, 10)");
  HostFree(Items);
}

/* The five operations before Draw belong to other modules; on the plug-in's objects they must
 * be callable, change nothing and answer 0. */
static void CallUnimplemented(void) {
  TamAnaCombiBase *Ellipse = Object(0, 0);
  uint8_t Before[sizeof(TamAnaCombiBase)];
  const uint8_t *Bytes = (const uint8_t *)Ellipse;
  size_t I;
  int32_t Unchanged = 1;
  if (Ellipse == NULL) return;
  for (I = 0; I < sizeof(Before); ++I) Before[I] = Bytes[I];
  CheckInt(Ellipse->Vtbl->HostOp0(Ellipse), 0, "operation 0 of a plug-in object");
  CheckInt(Ellipse->Vtbl->HostOp1(Ellipse), 0, "operation 1 of a plug-in object");
  CheckInt(Ellipse->Vtbl->HostOp2(Ellipse), 0, "operation 2 of a plug-in object");
  CheckInt(Ellipse->Vtbl->HostOp3(Ellipse), 0, "operation 3 of a plug-in object");
  CheckInt(Ellipse->Vtbl->HostOp4(Ellipse), 0, "operation 4 of a plug-in object");
  for (I = 0; I < sizeof(Before); ++I) Unchanged &= Before[I] == Bytes[I];
  Check(Unchanged, "the five operations leave the object as it was");
  CheckInt(Record(0)->ObjList->Count, 2, "the five operations leave the list as it was");
}

/* The ROI operations a host may call itself, through the ROI's class table: a hit test on the
 * outline and beside it, a copy made by the ROI's own factory and filled by Assign, and its
 * release through Destroy. The freehand ROI is the rectangle (150, 100) to (250, 150) here. */
static void CallRoiOperations(void) {
  TamRoiInfo *Freehand = (TamRoiInfo *)Object(0, 1);
  TamRoiInfo *Copy;
  int16_t Cursor = 99;
  int32_t Code = -5;
  if (Freehand == NULL) return;
  Check(Freehand->Vtbl->HitTest(Freehand, 0, 170, 101, &Cursor, &Code) == 1,
        "a point beside the outline hits the freehand ROI");
  CheckInt(Code, 1, "the outline's hit code");
  CheckInt(Cursor, TAM_CURSOR_SIZE_ALL, "the outline's cursor");
  CheckInt(Freehand->Vtbl->GetCursorKind(Freehand, 1), 1, "the cursor kind of a move");
  Check(Freehand->Vtbl->HitTest(Freehand, 0, 400, 400, &Cursor, &Code) == 0,
        "a point far from the outline hits nothing");
  CheckInt(Cursor, 0, "no cursor for a miss");
  Copy = Freehand->Vtbl->CreateRoi(Freehand, TAM_ANA_KIND_ROI, kAnaParam);
  Check(Copy != NULL, "CreateRoi makes a ROI");
  if (Copy == NULL) return;
  CheckText(Copy->Vtbl->ClassName(Copy), "TMnRoiInfo", "CreateRoi makes the receiver's class");
  CheckInt(Copy->AnaKind, TAM_ANA_KIND_ROI, "the new ROI's kind");
  CheckInt(Copy->AnaParam, kAnaParam, "the new ROI's second value");
  CheckInt(Copy->LetterIndex, -1, "a ROI in no list has no letter");
  CheckInt(Copy->CombiIndex, -1, "a ROI in no list has no combined index");
  Copy->Vtbl->Assign(Copy, (TamObject *)Freehand);
  Copy->Image = Freehand->Image;
  Check(Copy->Vtbl->HitTest(Copy, 0, 170, 101, &Cursor, &Code) == 1,
        "the assigned copy has the source's outline");
  /* Assigning from an object that is not one of the plug-in's ROIs changes nothing. */
  Copy->Vtbl->Assign(Copy, (TamObject *)Images);
  Check(Copy->Vtbl->HitTest(Copy, 0, 170, 101, &Cursor, &Code) == 1,
        "Assign from a foreign object changes nothing");
  Copy->Vtbl->Destroy(Copy);
  CheckInt(Record(0)->ObjList->Count, 2, "the copy was never in a list");
}

/* Image 2 starts with the host's own TDist2Info, letter A. The plug-in counts it among the
 * combined objects, never calls a ROI operation on it, and removes it through the list when a
 * fifth combined object arrives. */
static void FifthObject(void) {
  TamAnaCombiBase *Dist2 = Object(2, 0);
  int32_t K, Rois, Elements;
  TamRoiCoord *Items;
  char What[80];
  static const int32_t kLetters[4] = {1, 2, 3, 0};
  int32_t DrawsBefore = HostDist2DrawCount();
  /* A press on nothing clears the selection; the hit search passes the host's object by. */
  Click(2, 40, 460);
  CheckInt(SelectedOf(0, 0), 0, "a press on nothing clears the selection");
  Check(HostDist2DrawCount() > DrawsBefore, "the host draws its own object among the plug-in's");
  for (K = 0; K < 3; ++K) {
    ClickControl(Startup.FormWnd, kToolButtonEllipse, NULL, "the ellipse tool button");
    Click(2, 100 + 80 * K, 300);
  }
  CheckInt(Record(2)->ObjList->Count, 4, "image 2 holds the host's object and three ellipses");
  CheckInt(Record(2)->CombiCount, 4, "image 2 counts four combined objects");
  CheckInt(Dist2->CombiIndex, 0, "the host's object keeps combined index 0");
  Items = ExportCoords(2, &Rois, &Elements);
  CheckInt(Rois, 3, "the coordinate export leaves the host's object out");
  HostFree(Items);
  ClickControl(Startup.FormWnd, kToolButtonEllipse, NULL, "the ellipse tool button");
  Click(2, 100 + 80 * 3, 300);
  CheckInt(HostDist2DestroyCount(), 1, "the fifth combined object destroys the first");
  CheckInt(Record(2)->ObjList->Count, 4, "image 2 holds four ellipses");
  CheckInt(Record(2)->CombiCount, 4, "image 2 still counts four");
  for (K = 0; K < 4 && K < Record(2)->ObjList->Count; ++K) {
    wsprintfA(What, "ellipse %d of image 2: letter", K);
    CheckInt(Object(2, K)->LetterIndex, kLetters[K], What);
    wsprintfA(What, "ellipse %d of image 2: combined index", K);
    CheckInt(Object(2, K)->CombiIndex, K, What);
    wsprintfA(What, "ellipse %d of image 2: class", K);
    CheckText(ClassNameOf(Object(2, K)), "TOvRoiInfo", What);
  }
}

static void DeleteEllipse(void) {
  Click(0, 341, 331);
  CheckInt(SelectedOf(0, 0), 1, "a click on the ellipse selects it");
  Key(65); /* any other key does nothing */
  CheckInt(Record(0)->ObjList->Count, 2, "a key other than Delete deletes nothing");
  Key(TAM_VK_DELETE);
  CheckInt(Record(0)->ObjList->Count, 1, "the Delete key removes the selected ellipse");
  CheckInt(Record(0)->CombiCount, 1, "image 0 counts one combined object");
  if (Object(0, 0) == NULL) return;
  CheckText(ClassNameOf(Object(0, 0)), "TMnRoiInfo", "the freehand ROI is left");
  CheckInt(Object(0, 0)->CombiIndex, 0, "the freehand ROI is renumbered");
  CheckInt(Object(0, 0)->LetterIndex, 1, "the freehand ROI keeps its letter");
  CheckInt(Record(2)->ObjList->Count, 4, "the unselected ellipses of image 2 stay");
}

static void PasteFreehand(void) {
  TamHWND Paste;
  /* Image 1 holds row numbers: rows 100 to 150 give mean 125 and deviation
   * sqrt((51 * 51 - 1) / 12) = 14.72. */
  static const char *const kLabel[5] = {"A:-106,+156", " MN=+125.0", " SD=14.72", " #P=5151",
                                        " AR=5151.0"};
  Click(0, 170, 100);
  CheckInt(SelectedOf(0, 0), 1, "a click on the freehand ROI selects it");
  ClickControl(Startup.FormWnd, -1, kPasteButtonCaption, "the settings window's paste button");
  Paste = PasteWindow();
  Check(Paste != NULL, "the paste window opens");
  CheckInt(Received.Cursor, 0, "the cursor after the paste window opens");
  Check(!IsWindowEnabled(Startup.FormWnd), "the settings window is disabled while pasting");
  Down(1, 200, 200);
  Up(1, 200, 200);
  CheckInt(Record(1)->ObjList->Count, 1, "a press on image 1 pastes one copy");
  if (Object(1, 0) != NULL) {
    CheckText(ClassNameOf(Object(1, 0)), "TMnRoiInfo", "the copy's class");
    CheckInt(SelectedOf(1, 0), 0, "the copy is not selected");
    CheckLabel(Object(1, 0), kLabel, "pasted freehand");
    CheckRectangle(1, 0, 150, 100, "the copy's corners");
  }
  Down(1, 210, 210);
  Up(1, 210, 210);
  CheckInt(Record(1)->ObjList->Count, 1, "a second press on the same image pastes nothing");
  ClickControl(Paste, -1, kCloseCaption, "the paste window's close button");
  Pump();
  Check(PasteWindow() == NULL, "the paste window closes");
  Check(IsWindowEnabled(Startup.FormWnd), "the settings window is enabled again");
}

static void CloseRun(void) {
  uint8_t Quiet = 0;
  Check(Dll.CloseAnalysis(&Quiet, 0, 0, 0, 0, 0, 0) == 1,
        "CloseAnalysis answers true");
  Pump();
  CheckInt(Received.AnaClosed, 1, "TAM_UM_ANACLOSED arrives once");
  Check(Dll.CloseAnalysis(&Quiet, 0, 0, 0, 0, 0, 0) == 1,
        "a second CloseAnalysis answers true");
  Pump();
  CheckInt(Received.AnaClosed, 1, "a second CloseAnalysis posts nothing");
  CheckInt(Record(0)->ObjList->Count, 1, "the ROIs stay in the lists after the run");
  CheckInt(Record(1)->ObjList->Count, 1, "the copy stays after the run");
  CheckInt(SelectedOf(0, 0), 0, "the close clears the selection");
  /* The objects still draw after the run: the host repaints whenever it likes. */
  Repaint(0);
  Repaint(1);
}

/* The host frees its lists: every object goes through its own Destroy, the plug-in's objects
 * through the plug-in's code, before the library is unloaded. */
static void DestroyThroughLists(void) {
  int32_t I;
  int32_t Dist2Destroyed = HostDist2DestroyCount();
  for (I = 0; I < kImageCount; ++I) {
    TamHostList *List = Record(I)->ObjList;
    while (List->Count > 0) List->Vtbl->Delete(List, List->Count - 1);
    CheckInt(List->Count, 0, "deleting every entry empties the list");
    HostFreeList(List);
    Record(I)->ObjList = NULL;
    HostFreeBitmap(Bitmaps[I]);
    HostFree(Record(I)->Pixels);
    HostFree(Record(I));
  }
  CheckInt(HostDist2DestroyCount(), Dist2Destroyed, "no host object was destroyed twice");
  HostFreeList(Images);
  Images = NULL;
  Check(UnloadPlugin(), "unloading Tamrivel.dll");
}

/* Names each step in the log, so that a crash shows where it happened. */
static void Step(const char *Name, void (*Run)(void)) {
  Print("%s: %s\n", Host, Name);
  Run();
  RecordStep(Name);
}

int RunHostScenario(const char *HostName) {
  Host = HostName;
  if (!CreateHostWindow() || !LoadPlugin()) return 1;
  OpenRecord();
  SetUpHost();
  {
    /* The host's own object goes first into image 2, before the plug-in sees the list. */
    TamAnaCombiBase *Dist2 = HostNewDist2Info(Record(2));
    Record(2)->ObjList->Vtbl->Add(Record(2)->ObjList, Dist2);
    Record(2)->CombiCount = 1;
  }
  Step("the exports that only answer", CheckPlaceholders);
  Step("open", OpenRun);
  Step("draw an ellipse", DrawEllipse);
  Step("draw a freehand ROI", DrawFreehand);
  Step("move both with the mouse", EditBoth);
  Step("the five unimplemented operations", CallUnimplemented);
  Step("the ROI operations a host calls", CallRoiOperations);
  Step("the host's TDist2Info and the fifth combined object", FifthObject);
  Step("the Delete key", DeleteEllipse);
  Step("paste through the paste window", PasteFreehand);
  Step("close", CloseRun);
  Step("destroy the objects through their lists", DestroyThroughLists);
  DestroyWindow(HostWnd);
  CloseRecord();
  if (Failures != 0) {
    Print("%s: %d checks failed\n", Host, Failures);
    return 1;
  }
  Print("%s: every check passed\n", Host);
  return 0;
}

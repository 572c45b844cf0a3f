// What a host shell provides to the portable host: the plug-in's exports, display bitmaps,
// windows and the message loop, and a place to show panels. The Win32 shell implements it
// with user32/gdi32 and Tamrivel.dll; the headless shell with the headless backend and the
// statically linked library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HostDisplayBitmap.h"
#include "core/PluginApi.h"
#include "tamrivel/HostRecords.h"
#include "tamrivel/WinTypes.h"

namespace hostcore {

class THostImage;
class THostSession;

// The DICOM converter (host/tools/dicom_to_hu16.py) as scripts/run.sh names it for the host:
// the converter's path and the Python to run it with, Linux paths.
constexpr char kConverterVariable[] = "TAMRIVEL_DICOM_CONVERTER";
constexpr char kPythonVariable[] = "TAMRIVEL_PYTHON";
constexpr char kNoConverterNote[] =
    "DICOM files are read when the viewer is started by scripts/run.sh, which names the "
    "converter; here only converted .hu16 files open.";

// The viewer's own windows beside the panels.
enum class TToolWindow { Results, RoiList };

using THostMessageHandler =
    std::function<intptr_t(uint32_t Msg, uintptr_t WParam, intptr_t LParam)>;

// The caption of the plug-in's paste window, by which a host finds it among its windows.
constexpr char kPasteWindowCaption[] = "貼り付け";

// Which control of the plug-in's windows a script clicks: in the settings window (whose handle
// the startup record holds) or in the paste window, either a tool button by its number (0 no
// tool, 1 ellipse, 2 freehand: the tags the plug-in gives them) or the first button, check box
// or radio button whose caption is Caption (UTF-8).
struct TControlClick {
  bool InPasteWindow = false;
  int32_t ToolButton = -1;  // -1: find by Caption
  std::string Caption;
};

TControlClick ToolButtonClick(int32_t Tag);
TControlClick CaptionClick(const char *Caption, bool InPasteWindow = false);

enum class TClickResult { Clicked, NoWindow, NotFound, Disabled, Hidden };
const char *ClickResultText(TClickResult Result);

// A panel in use, the image it shows and that image's bitmap (both null when it shows none),
// and where the image lies in its series for the caption ("series 3  slice 2/40"; empty for
// a series of one image).
struct TPanelView {
  int32_t Panel = 0;
  THostDisplayBitmap *Bitmap = nullptr;
  const THostImage *Image = nullptr;
  std::string Series;
};

class THostPlatform {
public:
  THostPlatform() = default;
  THostPlatform(const THostPlatform &) = delete;
  THostPlatform &operator=(const THostPlatform &) = delete;
  virtual ~THostPlatform() = default;

  // "win32" or "headless".
  virtual const char *Name() const = 0;
  // The plug-in's exports; pointers stay null when the library could not be loaded.
  virtual const TPluginApi &Plugin() const = 0;

  virtual TOwned<THostDisplayBitmap> CreateBitmap(int Width, int Height,
                                                           const TCanvasStyle &Style) = 0;
  // The application window: it owns the plug-in's windows during a run.
  virtual HWND AppWindow() = 0;
  // A window whose every message goes to Handler; the plug-in's messages are answered with
  // Handler's result, the others also get the platform's default handling.
  virtual HWND CreateHostWindow(THostMessageHandler Handler) = 0;
  virtual void DestroyHostWindow(HWND Wnd) = 0;
  // Delivers the posted messages that are waiting, including those posted meanwhile; returns
  // how many were delivered.
  virtual size_t PumpMessages() = 0;

  // The panels in use changed (count, images, display sizes).
  virtual void ShowPanels(const std::vector<TPanelView> &Panels) { (void)Panels; }
  // Panel's bitmap was repainted and should be shown.
  virtual void PanelPainted(int32_t Panel) { (void)Panel; }
  // The cursor number of the last UM_SETCURSOR, for the image panels.
  virtual void ShowCursor(int32_t Cursor) { (void)Cursor; }
  // The plug-in disabled (false) or re-enabled (true) the host's own operations.
  virtual void HostOpsChanged(bool Enabled) { (void)Enabled; }
  // An analysis run began (true) or ended (false).
  virtual void RunStateChanged(bool Open) { (void)Open; }
  // A line for the user about what the host saw happen (ROIs the plug-in removed), for the
  // main window's status bar.
  virtual void ShowStatus(const std::string &Line) { (void)Line; }
  // Clicks a control of one of the plug-in's windows as the user would, through the window
  // system; see TControlClick.
  virtual TClickResult ClickPluginControl(HWND SettingsWindow, const TControlClick &Click) = 0;
  // After a click that pressed nothing: the state of the window and of the controls it looked
  // at (shown, enabled, the window's owner and the activation), so that the failure says what
  // the host saw. Empty where the platform has nothing to add.
  virtual std::string DescribePluginControl(HWND SettingsWindow, const TControlClick &Click) {
    (void)SettingsWindow;
    (void)Click;
    return {};
  }
  // Types into the settings window as the user does, without a mouse event on the images:
  // the edit with Tag (the plug-in's tags: 40 centre x, 41 centre y, 42 and 43 the radii, 44
  // the angle of an ellipse; 50, 51 a freehand ROI's position) gets the focus with its text
  // selected, Text (ASCII) is typed character by character, then Enter applies it. NotFound
  // when no edit has the tag, Hidden when it is not shown, Disabled when not enabled.
  virtual TClickResult TypeInPluginEdit(HWND SettingsWindow, int32_t Tag,
                                        const std::string &Text) {
    (void)SettingsWindow;
    (void)Tag;
    (void)Text;
    return TClickResult::NoWindow;
  }
  // Writes a picture of the host's main window as a BMP file; WholeScreen takes the whole
  // screen instead, with the plug-in's windows on it. Without a screen, the panels.
  virtual bool SaveScreenshot(const std::string &Path, bool WholeScreen) = 0;
  // Writes a picture of one of the viewer's own windows, filled from Session as the user sees
  // it, as a BMP file. False where there is no screen to show it on.
  virtual bool SaveToolWindowPicture(THostSession &Session, TToolWindow Which,
                                     const std::string &Path) {
    (void)Session;
    (void)Which;
    (void)Path;
    return false;
  }
  // Runs the DICOM converter named by kConverterVariable on Paths (files and folders, in this
  // platform's spelling) into a new folder. Written gets the converted image files in the
  // converter's order (a series' slices by position), Notes what it said about the files it
  // skipped. False when there is no converter or it could not run (Notes then says why).
  virtual bool ConvertDicom(const std::vector<std::string> &Paths,
                            std::vector<std::string> &Written, std::string &Notes) {
    (void)Paths;
    (void)Written;
    Notes = kNoConverterNote;
    return false;
  }
  // Puts Text (UTF-8, lines ending in "\n") on the clipboard for other programs. False where
  // there is no clipboard.
  virtual bool CopyText(const std::string &Text) {
    (void)Text;
    return false;
  }
  // The pixels a polygon covers on a Width x Height image, by the rule the plug-in counts a
  // ROI's pixels with: what GDI's Polygon fills in winding mode with a one-pixel pen of the
  // brush's colour. Mask gets Width x Height bytes, top row first, 1 inside. False when the
  // platform has no such drawing.
  virtual bool PolygonMask(const std::vector<TRoiCoord> &Points, int Width, int Height,
                           std::vector<uint8_t> &Mask) {
    (void)Points;
    (void)Width;
    (void)Height;
    (void)Mask;
    return false;
  }
};

// The shell's platform; each shell library defines it.
std::unique_ptr<THostPlatform> CreateHostPlatform();

}  // namespace hostcore

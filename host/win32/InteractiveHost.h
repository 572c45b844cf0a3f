// The viewer a user sees: CT images in panels with an analysis run open on them. The mouse on
// the pictures and the keys go to the plug-in; the menu, the host's keys, the right button
// (pan), Ctrl with the left button (window level) and the wheel (zoom) are the host's own,
// and follow the rule that nothing moves while the plug-in draws a ROI.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/HostOperations.h"
#include "core/HostSession.h"
#include "core/RawImageFile.h"
#include "win32/PanelInput.h"
#include "win32/RoiListWindow.h"
#include "win32/TextWindow.h"
#include "win32/Win32Platform.h"

namespace hostwin32 {

class TInteractiveHost final : public TPanelInput {
public:
  explicit TInteractiveHost(TWin32Platform &Platform);

  // Adds the images (files first, then the synthetic phantom), lays them out, opens and starts
  // the run and runs the message loop until the window is closed. Returns the process exit
  // code; a file that cannot be read is reported and ends the program with 2.
  int Run(const std::vector<std::string> &ImageFiles);

  void MouseDown(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void MouseMove(int32_t Panel, uint8_t Shift, int X, int Y) override;
  void MouseUp(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void DoubleClick(int32_t Panel, uint8_t Button, uint8_t Shift, int X, int Y) override;
  void StripClicked(int32_t Panel) override;
  void KeyDown(uint16_t Key, uint8_t Shift) override;
  void Wheel(int Delta) override;
  void Command(int Id) override;
  void CloseRequested() override;
  void HostStateChanged() override;
  void Resized(int Width, int Height) override;

private:
  // What a held mouse button does for the host itself.
  enum class TDrag { None, Pan, Window };

  void OpenRun();
  void CloseRun();
  void SetActivePanel(int32_t Panel);
  int32_t ActiveImage();
  void ShiftWindow(int32_t LevelStep, int32_t WidthStep);
  void ApplyPreset(int32_t Level, int32_t Width);
  void ShowCoords(bool InDisplay);
  void ShowHelp();
  void ShowResults();
  void ShowRoiList();
  // The results table, the ROI list and the coordinates follow every change while shown.
  void RefreshToolWindows();
  // Where the N-th of the viewer's own windows goes: below the main window (0) or right of
  // it, below the settings window; inside the work area, sized to fit it, and clear of the
  // settings window, which stays above every other window.
  void PlaceToolWindow(const TWin32Window &Window, int Order);
  // Places the settings window beside the main window for the next run, wholly inside the
  // work area.
  void PlaceSettingsWindow();
  void UpdateMenuAndTitle();
  // Lays the panels out to fill the main window, keeping the panel count.
  void FillWindow(int32_t PanelCount);

  // Results out of the viewer. Each returns false when nothing was written (cancelled or
  // failed, the failure reported).
  bool ExportCsv();
  bool CopyResults();
  bool ExportCoords();
  // Asks Question, when there is one, before results not yet exported would be lost: Yes
  // exports them as CSV first, No goes on without, Cancel stops. False when the user stops or
  // the export does not happen.
  bool MayLoseResults(const std::string &Question);
  // Closes the active panel's image, asking first when its results are not exported.
  void CloseActiveImage();

  // Opening images while the viewer runs: converted files, DICOM files and folders.
  void OpenFiles();
  void OpenFolder();
  // Adds the images of Paths (.hu16 as they are; anything else through the DICOM converter
  // when run.sh named it) and lays the panels out again.
  void AddImages(const std::vector<std::string> &Paths);
  bool AddImageFile(const std::string &Path, std::string &Problems);

  TWin32Platform &Platform_;
  hostcore::THostSession Session_;
  hostcore::THostOperations Ops_;
  std::unique_ptr<TTextWindow> Coords_;
  std::unique_ptr<TTextWindow> Results_;
  std::unique_ptr<TTextWindow> Help_;
  std::unique_ptr<TRoiListWindow> RoiList_;
  bool CoordsInDisplay_ = false;
  std::string ExportedCsv_;  // the results as last exported or copied
  bool ResizePending_ = false;
  std::vector<hostcore::TWindowLevel> OwnWindows_;  // each image's window as it came
  int32_t ActivePanel_ = 0;
  TDrag Drag_ = TDrag::None;
  int32_t DragPanel_ = 0;
  int DragX_ = 0;
  int DragY_ = 0;
};

}  // namespace hostwin32

// The viewer a user sees: CT images in panels with an analysis run open on them. The mouse on
// the pictures and the keys go to the plug-in; the menu, the host's keys, the right button
// (pan), Ctrl with the left button (window level), the wheel (zoom) and Ctrl with the wheel
// (the slices of the panel's series) are the host's own,
// and follow the rule that nothing moves while the plug-in draws a ROI.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/HostOperations.h"
#include "core/HostSession.h"
#include "core/RawImageFile.h"
#include "win32/ImageImport.h"
#include "win32/PanelInput.h"
#include "win32/ResultsExport.h"
#include "win32/ResultsWindow.h"
#include "win32/RoiListWindow.h"
#include "win32/SeriesListWindow.h"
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
  void PointerLeft(int32_t Panel) override;
  // The plug-in gets every key first; then the key's command of the table, if it has one.
  void KeyDown(uint16_t Key, uint8_t Shift) override;
  void Wheel(int Delta, uint8_t Shift) override;
  // Runs the command of the table with this id (a menu entry's).
  void Command(int Id) override;
  void CloseRequested() override;
  void HostStateChanged() override;
  void Resized(int Width, int Height) override;

  // What the commands of the table (win32/HostCommandTable.cpp) do, on the active panel.
  hostcore::THostOperations &Ops() { return Ops_; }
  int32_t ActivePanel() const { return ActivePanel_; }
  int32_t ActiveImage();
  void OpenRun();
  void CloseRun();
  // Lays the panels out to fill the main window, keeping the panel count.
  void FillWindow(int32_t PanelCount);
  void NextPanel();
  // Closes the active panel's image, asking first when its results are not exported.
  void CloseActiveImage();
  void ShiftWindow(int32_t LevelStep, int32_t WidthStep);
  void ApplyPreset(int32_t Level, int32_t Width);
  // The active image's window level and width as the image came.
  void ApplyOwnWindow();
  void ShowCoords(bool InDisplay);
  void ShowHelp();
  void ShowResults();
  void ShowRoiList();
  void ShowSeriesList();
  // Each returns false when nothing was written (cancelled or failed, the failure reported).
  bool ExportCsv();
  bool CopyResults();
  bool ExportCoords();
  // Opening images while the viewer runs: converted files, DICOM files and folders.
  void OpenFiles();
  void OpenFolder();

private:
  // What a held mouse button does for the host itself.
  enum class TDrag { None, Pan, Window };

  void SetActivePanel(int32_t Panel);
  // The results table, the ROI list and the coordinates follow every change while shown.
  void RefreshToolWindows();
  // Places the settings window beside the main window for the next run, wholly inside the
  // work area.
  void PlaceSettingsWindow();
  // Where the N-th of the viewer's own windows goes (win32/WindowPlacement.h).
  void PlaceToolWindow(const TWin32Window &Window, int Order);
  void UpdateMenuAndTitle();
  // Asks Question, when there is one, before results not yet exported would be lost: Yes
  // exports them as CSV first, No goes on without, Cancel stops. False when the user stops or
  // the export does not happen.
  bool MayLoseResults(const std::string &Question);
  // Adds the images of Paths and lays the panels out again; refused while a ROI is drawn.
  void AddImages(const std::vector<std::string> &Paths);
  // The series list's choice: the series' first slice in the active panel, and the keyboard
  // back to the viewer so that the slice keys step through it at once.
  void ShowChosenSeries(int32_t Series);

  TWin32Platform &Platform_;
  hostcore::THostSession Session_;
  hostcore::THostOperations Ops_;
  TImageImport Import_;
  TResultsExport Export_;
  std::unique_ptr<TTextWindow> Coords_;
  std::unique_ptr<TResultsWindow> Results_;
  std::unique_ptr<TTextWindow> Help_;
  std::unique_ptr<TRoiListWindow> RoiList_;
  std::unique_ptr<TSeriesListWindow> SeriesList_;
  bool CoordsInDisplay_ = false;
  bool ResizePending_ = false;
  std::vector<hostcore::TWindowLevel> OwnWindows_;  // each image's window as it came
  int32_t ActivePanel_ = 0;
  TDrag Drag_ = TDrag::None;
  int32_t DragPanel_ = 0;
  int DragX_ = 0;
  int DragY_ = 0;
};

}  // namespace hostwin32

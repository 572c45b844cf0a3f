// The viewer's ROI list: every ROI of every image in a list view grid (by file name and
// letter; sortable by column, Ctrl+C copies the chosen rows), with buttons that select the
// chosen ROIs (across images at once), delete them, or compare two of them. The work is done
// by hostcore::TRoiList; this window only shows it and hands on the user's choice. Like the
// results table it follows the plug-in's redraw requests by itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/RoiList.h"
#include "win32/ListView.h"
#include "win32/ToolWindow.h"

namespace hostwin32 {

class TRoiListWindow final : public TToolWindow {
public:
  // Hidden until Show; owned by Owner. Changed is called after a selection or a deletion.
  TRoiListWindow(HWND Owner, hostcore::THostSession &Session, std::function<void()> Changed);
  ~TRoiListWindow() override;

  void Show();
  // Reads the ROIs again and shows them, keeping the chosen lines where they still exist.
  void Refill();
  // Chooses list lines (entries of the list) as the user would (for pictures and tests).
  void Choose(const std::vector<int32_t> &Lines);
  // Presses button 0 select, 1 delete, 2 compare as the user would; returns the note it
  // shows.
  std::string Press(int Button);
  TListView &Grid() { return Grid_; }

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Layout(int Width, int Height) override;

private:
  std::vector<int32_t> ChosenLines() const;
  std::string Act(int Button);

  hostcore::THostSession &Session_;
  hostcore::TRoiList List_;
  std::function<void()> Changed_;
  int Listener_ = 0;
  bool RefillPosted_ = false;
  TListView Grid_;
  HWND Buttons_[3] = {};
  HWND Note_ = nullptr;
  HFONT Font_ = nullptr;
};

}  // namespace hostwin32

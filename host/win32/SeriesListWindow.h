// The viewer's series list (F4): one line per series of the open images (label, image count,
// modality where known). A double-click or the button hands the chosen series on; the
// viewer shows its first slice in the active panel. The grouping is hostcore::TSeriesIndex;
// this window only shows it.
#pragma once

#include <cstdint>
#include <functional>

#include "core/HostSession.h"
#include "win32/ToolWindow.h"

namespace hostwin32 {

class TSeriesListWindow final : public TToolWindow {
public:
  // Hidden until Show; owned by Owner. Chosen gets the index of the series the user picked.
  TSeriesListWindow(HWND Owner, const hostcore::THostSession &Session,
                    std::function<void(int32_t)> Chosen);
  ~TSeriesListWindow() override;

  void Show();
  // Reads the series again, keeping the chosen line where it still exists.
  void Refill();
  // Chooses a line as the user would (for tests); -1 chooses none.
  void Choose(int32_t Line);
  // Hands on the chosen line, as the button does.
  void Pick();

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;
  void Layout(int Width, int Height) override;

private:

  const hostcore::THostSession &Session_;
  std::function<void(int32_t)> Chosen_;
  HWND ListBox_ = nullptr;
  HWND Button_ = nullptr;
  HFONT Font_ = nullptr;
};

}  // namespace hostwin32

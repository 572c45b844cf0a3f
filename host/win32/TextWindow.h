// A window that shows a text to read and copy: the viewer's windows for an image's ROI
// coordinates, the results table and the help. One read-only edit control fills it; lines are
// never wrapped, so a table keeps its columns.
#pragma once

#include <string>

#include "win32/ToolWindow.h"

namespace hostwin32 {

class TTextWindow final : public TToolWindow {
public:
  // Hidden until Show; owned by Owner, so it stays above it and goes with it.
  explicit TTextWindow(HWND Owner, int Width = 560, int Height = 420);
  ~TTextWindow() override;

  // UTF-8; line ends are "\n". Shown without taking the keyboard from the viewer.
  void Show(const std::string &Title, const std::string &Text);
  // The text again, only while the window is shown.
  void Update(const std::string &Text);

protected:
  void Layout(int Width, int Height) override;

private:
  void SetText(const std::string &Text);

  HWND Edit_ = nullptr;
  HFONT Font_ = nullptr;
  std::string Text_;
};

}  // namespace hostwin32

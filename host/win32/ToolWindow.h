// One of the viewer's tool windows (text, results, ROI list, series list): an overlapping
// window owned by the main window, hidden until shown, that closing only hides, so that the
// next showing finds it as it was and WindowPlacement can place it again.
#pragma once

#include <string>

#include "win32/Win32Window.h"

namespace hostwin32 {

class TListView;

class TToolWindow : public TWin32Window {
public:
  bool Shown() const;
  void MoveTo(int Left, int Top);

protected:
  // Creates the window, hidden, Width by Height with its frame, owned by Owner, so that it
  // stays above it and goes with it. False when it cannot be made.
  bool CreateTool(const wchar_t *ClassName, int Width, int Height, HWND Owner,
                  const wchar_t *Title);
  // Places the controls in a client area Width by Height; each WM_SIZE asks again.
  virtual void Layout(int Width, int Height) = 0;
  // Layout for the client area the window has now, for after its controls are made.
  void LayoutClient();
  // Sizes lay the controls out and closing hides; the rest is the default handling.
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;
};

// The messages a window with a list view grid hands on to it: Ctrl+C (WM_COPY, also for a
// program that asks the window itself) and the grid's notifications. False when Msg is none
// of them or the grid leaves it to the default handling.
bool GridMessage(TListView &Grid, UINT Msg, LPARAM LParam);
// The fixed-pitch font of the tool windows' lists and texts, in the character set Charset.
HFONT CreateFixedFont(BYTE Charset);
// Gives Control the font Font; either may be null (a control or font that could not be made).
void UseFont(HWND Control, HGDIOBJ Font);
// UTF-8 text with "\n" line ends as an edit control wants it: wide, with "\r\n" line ends.
std::wstring EditText(const std::string &Text);

}  // namespace hostwin32

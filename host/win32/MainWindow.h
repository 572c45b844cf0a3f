// The host's application window: the frame with the menu around the image panels and a
// status line below them: what the viewer saw happen on the left, the pixel under the pointer
// on the right. It owns the plug-in's windows during a run, takes the keyboard and
// asks before closing.
#pragma once

#include <string>

#include "win32/PanelInput.h"
#include "win32/Win32Window.h"

namespace hostwin32 {

class TMainWindow final : public TWin32Window {
public:
  TMainWindow();

  void SetInput(TPanelInput *Input) { Input_ = Input; }
  // Sizes the window so that the area for the panels, above the status line, is Width x
  // Height.
  void SetClientSize(int Width, int Height);
  // The area for the panels.
  void PanelArea(int &Width, int &Height) const;
  void EnableCommand(int Id, bool Enabled);
  void SetTitle(const std::string &Title);
  // The status line's text (UTF-8).
  void SetStatus(const std::string &Text);
  // The status line's right part: the pixel under the pointer (UTF-8).
  void SetReadout(const std::string &Text);

protected:
  LRESULT HandleMessage(UINT Msg, WPARAM WParam, LPARAM LParam) override;

private:
  void MakeMenu();
  void MakeStatusLine();
  void PlaceStatusLine(int Width, int PanelHeight);

  TPanelInput *Input_ = nullptr;
  HWND Status_ = nullptr;
  HWND Readout_ = nullptr;
  std::string ReadoutText_;  // what Readout_ shows
  int StatusHeight_ = 0;
  int ReadoutWidth_ = 0;
};

}  // namespace hostwin32

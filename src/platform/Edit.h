#pragma once

#include <cstdint>
#include <string>

#include "platform/WinControl.h"

namespace platform {

// A one-line edit. Getting the focus selects the whole text, so that typing replaces it.
class TEdit final : public TWinControl {
public:
  TEdit(TForm &Form, TWinControl *Parent, TBounds Bounds);

  // UTF-8.
  const std::string &Text() const { return Text_; }
  void SetText(const std::string &Text);
  // The most characters the user can type; 0 for no limit. Text set by code is not cut.
  int32_t MaxLength() const { return MaxLength_; }
  void SetMaxLength(int32_t MaxLength);
  // The input method editor is off: only single-byte characters are typed.
  bool ImeOff() const { return ImeOff_; }
  void SetImeOff(bool ImeOff);

  bool AllSelected() const { return AllSelected_; }
  void SelectAll();

  // The user types one character: OnKeyPress sees it first and may change or swallow it; then
  // a backspace deletes, a printable character replaces the selection or is appended while
  // the limit allows, and other control characters do nothing.
  void TypeChar(char Key);
  // The native control's text was changed by the user.
  void TextEdited(const std::string &Text);

protected:
  void Entered() override { SelectAll(); }

private:
  std::string Text_;
  int32_t MaxLength_ = 0;
  bool ImeOff_ = false;
  bool AllSelected_ = false;
};

}  // namespace platform

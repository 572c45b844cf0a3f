/*
 * Holds the text of a one-line edit and applies typed characters to it by the selection and length
 * rules.
 */
#include "platform/Edit.h"

namespace platform {

TEdit::TEdit(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::Edit, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer(CreateControlPeer(*this));
}

void TEdit::SetText(const std::string &Text) {
  AllSelected_ = false;
  if (Text == Text_) return;
  Text_ = Text;
  NotifyPeer(TControlChange::Text);
}

void TEdit::SetMaxLength(int32_t MaxLength) {
  // A negative limit is stored as 0, which means no limit.
  MaxLength_ = MaxLength < 0 ? 0 : MaxLength;
  NotifyPeer(TControlChange::MaxLength);
}

void TEdit::SetImeOff(bool ImeOff) {
  ImeOff_ = ImeOff;
  NotifyPeer(TControlChange::Ime);
}

void TEdit::SelectAll() {
  AllSelected_ = true;
  NotifyPeer(TControlChange::Selection);
}

void TEdit::TypeChar(char Key) {
  if (!EnabledInForm()) return;
  KeyPress(Key);
  if (Key == 0) return;
  std::string Text = AllSelected_ ? std::string() : Text_;
  // Backspace is tested before the control characters, since its code, 8, is also below 32.
  if (Key == '\b') {
    if (!AllSelected_ && !Text.empty()) Text.pop_back();
  } else if (static_cast<unsigned char>(Key) < 32) {
    return;
  } else if (MaxLength_ == 0 || static_cast<int32_t>(Text.size()) < MaxLength_) {
    Text.push_back(Key);
  } else {
    return;
  }
  SetText(Text);
}

void TEdit::TextEdited(const std::string &Text) {
  AllSelected_ = false;
  // The peer is not notified, because the native control already shows this text.
  Text_ = Text;
}

}  // namespace platform

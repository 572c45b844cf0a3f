/*
 * Keeps a windowed control in its parent's tab list, or the form's when it has no parent, and
 * passes focus and key events to its handlers. The tab order is not stored as a number: it is the
 * position in that list.
 */
#include "platform/WinControl.h"

#include <algorithm>

#include "platform/Forms.h"

namespace platform {

TWinControl::TWinControl(TControlKind Kind, TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(Kind, Form, Parent, Bounds) {
  TabSiblings().TabList.push_back(this);
}

// The sibling list is reached through the parent or the form, so either must still be alive here.
TWinControl::~TWinControl() {
  Form().ForgetControl(this);
  std::vector<TWinControl *> &List = TabSiblings().TabList;
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
}

TControlChildren &TWinControl::TabSiblings() const {
  return Parent() != nullptr ? Parent()->Children() : Form().Children();
}

int32_t TWinControl::TabOrder() const {
  const std::vector<TWinControl *> &List = TabSiblings().TabList;
  auto It = std::find(List.begin(), List.end(), this);
  return static_cast<int32_t>(It - List.begin());
}

void TWinControl::SetTabOrder(int32_t TabOrder) {
  std::vector<TWinControl *> &List = TabSiblings().TabList;
  List.erase(std::remove(List.begin(), List.end(), this), List.end());
  const int32_t Last = static_cast<int32_t>(List.size());
  // Clamped against the list without this control: in A, B, C, giving A the order 5 yields 2,
  // hence B, C, A; a negative order puts it first.
  const int32_t Place = std::clamp(TabOrder, int32_t{0}, Last);
  List.insert(List.begin() + Place, this);
}

bool TWinControl::Focused() const { return Form().ActiveControl() == this; }

bool TWinControl::CanFocus() const { return Showing() && EnabledInForm(); }

void TWinControl::SetFocus() {
  if (!CanFocus() || Peer() == nullptr) return;
  Peer()->SetFocus();
}

void TWinControl::KeyDown(uint16_t &Key, uint8_t Shift) {
  if (OnKeyDown) OnKeyDown(*this, Key, Shift);
}

void TWinControl::KeyPress(char &Key) {
  if (OnKeyPress) OnKeyPress(*this, Key);
}

void TWinControl::DoEnter() {
  Entered();
  if (OnEnter) OnEnter(*this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(*this);
}

}  // namespace platform

/*
 * Builds the container controls and keeps the pages of a page control in step with its active
 * page. A page enters itself in its page control's list when constructed and leaves it when
 * destroyed, so the page control must outlive its pages. SetActivePage switches pages purely
 * through SetVisible.
 */
#include "platform/ControlsContainers.h"

#include <algorithm>

namespace platform {
namespace {

// The width of a page control's border around its pages.
constexpr int32_t kPageBorder = 4;

}  // namespace

TPanel::TPanel(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::Panel, Form, Parent, Bounds) {
  AttachPeer();
}

void TPanel::SetColor(TColor Color) {
  Color_ = Color;
  NotifyPeer(TControlChange::Color);
}

TGroupBox::TGroupBox(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::GroupBox, Form, Parent, Bounds) {
  AttachPeer();
}

TPageControl::TPageControl(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::PageControl, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer();
}

TBounds TPageControl::PageBounds() const {
  TBounds Page;
  Page.Left = kPageBorder;
  Page.Top = kPageBorder;
  // A border is taken off on both sides: a width of 200 gives 200 - 2 * 4 = 192, while a width of
  // 6 would give -2 and is raised to 0.
  Page.Width = std::max(Bounds().Width - 2 * kPageBorder, 0);
  Page.Height = std::max(Bounds().Height - 2 * kPageBorder, 0);
  return Page;
}

void TPageControl::SetActivePage(TTabSheet *Page) {
  // A page of another page control is ignored. Null is accepted and hides every page.
  if (Page != nullptr && &Page->PageControl() != this) return;
  // The new page is shown before the old one is hidden, so the face never shows through.
  ActivePage_ = Page;
  if (Page != nullptr) Page->SetVisible(true);
  for (TTabSheet *Other : Pages_) {
    // If the focus is on the page being hidden, SetVisible makes the form give it up first.
    if (Other != Page) Other->SetVisible(false);
  }
}

TTabSheet::TTabSheet(TPageControl &PageControl)
    : TWinControl(TControlKind::TabSheet, PageControl.Form(), &PageControl,
                  PageControl.PageBounds()),
      PageControl_(PageControl) {
  // Hidden before the peer is attached, so the native page is never made visible first.
  SetVisible(false);
  PageControl_.Pages_.push_back(this);
  AttachPeer();
}

TTabSheet::~TTabSheet() {
  std::vector<TTabSheet *> &Pages = PageControl_.Pages_;
  Pages.erase(std::remove(Pages.begin(), Pages.end(), this), Pages.end());
  // No other page is shown in its place; the page control is left without an active page until
  // SetActivePage is called.
  if (PageControl_.ActivePage_ == this) PageControl_.ActivePage_ = nullptr;
}

TBevel::TBevel(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TControl(TControlKind::Bevel, Form, Parent, Bounds) {
  AttachPeer();
}

}  // namespace platform

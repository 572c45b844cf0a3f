#include "platform/PageControl.h"

#include <algorithm>

#include "platform/TabSheet.h"

namespace platform {
namespace {

// The width of a page control's border around its pages.
constexpr int32_t kPageBorder = 4;

}  // namespace

TPageControl::TPageControl(TForm &Form, TWinControl *Parent, TBounds Bounds)
    : TWinControl(TControlKind::PageControl, Form, Parent, Bounds) {
  SetTabStop(true);
  AttachPeer(CreateControlPeer(*this));
}

TBounds TPageControl::PageBounds() const {
  TBounds Page;
  Page.Left = kPageBorder;
  Page.Top = kPageBorder;
  Page.Width = std::max(Bounds().Width - 2 * kPageBorder, 0);
  Page.Height = std::max(Bounds().Height - 2 * kPageBorder, 0);
  return Page;
}

void TPageControl::SetActivePage(TTabSheet *Page) {
  if (Page != nullptr && &Page->PageControl() != this) return;
  // The new page is shown before the old one is hidden, so the face never shows through.
  ActivePage_ = Page;
  if (Page != nullptr) Page->SetVisible(true);
  for (TTabSheet *Other : Pages_) {
    if (Other != Page) Other->SetVisible(false);
  }
}

}  // namespace platform

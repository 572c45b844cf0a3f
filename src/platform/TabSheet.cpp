/*
 * Ties a page's lifetime to its page control's list: construction appends it, destruction removes
 * it, so the page control must outlive its pages.
 */
#include "platform/TabSheet.h"

#include <algorithm>

namespace platform {

TTabSheet::TTabSheet(TPageControl &PageControl)
    : TWinControl(TControlKind::TabSheet, PageControl.Form(), &PageControl,
                  PageControl.PageBounds()),
      PageControl_(PageControl) {
  SetVisible(false);
  PageControl_.Pages_.push_back(this);
  AttachPeer(CreateControlPeer(*this));
}

TTabSheet::~TTabSheet() {
  std::vector<TTabSheet *> &Pages = PageControl_.Pages_;
  Pages.erase(std::remove(Pages.begin(), Pages.end(), this), Pages.end());
  // No other page is made active in its place.
  if (PageControl_.ActivePage_ == this) PageControl_.ActivePage_ = nullptr;
}

}  // namespace platform

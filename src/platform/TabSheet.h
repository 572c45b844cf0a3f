#pragma once

#include "platform/PageControl.h"
#include "platform/WinControl.h"

namespace platform {

// One page of a page control; hidden until it becomes the active page.
class TTabSheet final : public TWinControl {
public:
  explicit TTabSheet(TPageControl &PageControl);
  ~TTabSheet() override;

  TPageControl &PageControl() const { return PageControl_; }

private:
  TPageControl &PageControl_;
};

}  // namespace platform

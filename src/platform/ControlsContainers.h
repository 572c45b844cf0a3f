// The controls that hold other controls or only divide the face: panels, group boxes, page
// controls with their pages, and bevels.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Controls.h"

namespace platform {

// A flat box in its own colour with its caption in the middle (no bevel).
class TPanel final : public TWinControl {
public:
  TPanel(TForm &Form, TWinControl *Parent, TBounds Bounds);

  TColor Color() const { return Color_; }
  void SetColor(TColor Color);

private:
  TColor Color_ = kClBtnFace;
};

// An etched frame with its caption on the top edge.
class TGroupBox final : public TWinControl {
public:
  TGroupBox(TForm &Form, TWinControl *Parent, TBounds Bounds);
};

class TTabSheet;

// A stack of pages of which one is shown. The tabs are hidden: the code chooses the page.
class TPageControl final : public TWinControl {
public:
  TPageControl(TForm &Form, TWinControl *Parent, TBounds Bounds);

  // Where the pages lie, inside the control's border.
  TBounds PageBounds() const;
  const std::vector<TTabSheet *> &Pages() const { return Pages_; }
  TTabSheet *ActivePage() const { return ActivePage_; }
  // Shows Page and hides the others.
  void SetActivePage(TTabSheet *Page);

private:
  friend class TTabSheet;

  std::vector<TTabSheet *> Pages_;
  TTabSheet *ActivePage_ = nullptr;
};

// One page of a page control; hidden until it becomes the active page.
class TTabSheet final : public TWinControl {
public:
  explicit TTabSheet(TPageControl &PageControl);
  ~TTabSheet() override;

  TPageControl &PageControl() const { return PageControl_; }

private:
  TPageControl &PageControl_;
};

// A sunken line or frame that only divides the face.
class TBevel final : public TControl {
public:
  TBevel(TForm &Form, TWinControl *Parent, TBounds Bounds);
};

}  // namespace platform

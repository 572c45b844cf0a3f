/*
 * Keeps a picture's pen and brush colours in step with the bitmap surface that draws with them.
 */
#include "platform/Image.h"

#include "platform/Forms.h"

TImage::TImage(platform::TForm &Form, platform::TWinControl *Parent, platform::TBounds Bounds)
    : TControl(platform::TControlKind::Image, Form, Parent, Bounds),
      Surface_(platform::CreatePictureSurface(Bounds.Width, Bounds.Height)) {
  if (Surface_->CreationError() != 0) Form.NoteCreationError(Surface_->CreationError());
  // The new bitmap gets the default colours and a white fill before the peer is created.
  Surface_->SetPenColor(PenColor_);
  Surface_->SetBrushColor(BrushColor_);
  Surface_->FillAll();
  AttachPeer(platform::CreateControlPeer(*this));
}

void TImage::SetPenColor(platform::TColor Color) {
  PenColor_ = Color;
  Surface_->SetPenColor(Color);
}

void TImage::SetBrushColor(platform::TColor Color) {
  BrushColor_ = Color;
  Surface_->SetBrushColor(Color);
}

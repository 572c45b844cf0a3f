#include "platform/Forms.h"

namespace platform {

TForm::TForm(const TFormStyle &Style)
    : Style_(Style), Left_(Style.Left), Top_(Style.Top), Peer_(CreateFormPeer(*this, Style)) {}

TForm::~TForm() = default;

void TForm::Destroy() {
  FormDestroy();
  delete this;
}

void TForm::Release() {
  if (Releasing_) return;
  Releasing_ = true;
  Peer_->PostRelease();
}

void TForm::SetPosition(int Left, int Top) {
  Left_ = Left;
  Top_ = Top;
  Peer_->SetPosition(Left, Top);
}

void TForm::Show() {
  if (Visible_) return;
  Visible_ = true;
  Peer_->SetVisible(true);
}

void TForm::Hide() {
  if (!Visible_) return;
  Visible_ = false;
  Peer_->SetVisible(false);
  FormHide();
}

void TForm::SetEnabled(bool Enabled) {
  Enabled_ = Enabled;
  Peer_->SetEnabled(Enabled);
}

void TForm::Close() {
  TCloseAction Action = TCloseAction::Hide;
  FormClose(Action);
  switch (Action) {
    case TCloseAction::None:
      return;
    case TCloseAction::Hide:
      Hide();
      return;
    case TCloseAction::Free:
      Hide();
      Release();
      return;
  }
}

}  // namespace platform

/*
 * Listens for the session's redraws from construction to destruction, and collects the rows only
 * when they are read while out of date.
 */
#include "core/LiveResults.h"

#include "core/HostSession.h"
#include "core/RoiReport.h"

namespace hostcore {

TLiveResults::TLiveResults(THostSession &Session, std::function<void()> Stale)
    : Session_(Session), Stale_(std::move(Stale)) {
  Token_ = Session_.AddRedrawListener([this] {
    if (OutOfDate_) return;
    OutOfDate_ = true;
    if (Stale_) Stale_();
  });
}

TLiveResults::~TLiveResults() { Session_.RemoveRedrawListener(Token_); }

const std::vector<TRoiReportRow> &TLiveResults::Rows() {
  // Inside a plug-in call the earlier rows are returned and the mark stays, so a later read still
  // collects.
  if (OutOfDate_ && !Session_.InPluginCall()) {
    Rows_ = CollectResults(Session_);
    OutOfDate_ = false;
  }
  return Rows_;
}

}  // namespace hostcore

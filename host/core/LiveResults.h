// Results that follow the plug-in: the rows of every ROI, collected again after the plug-in
// asked the host to repaint, whatever made it change a ROI (a mouse event, a number typed in
// its settings window, a paste into the selected images). The redraw request comes inside the
// plug-in's call, when it may be half way through a change, so it only marks the rows out of
// date; they are collected when next read, after the plug-in has returned.
#pragma once

#include <functional>
#include <vector>

#include "core/RoiReportRow.h"

namespace hostcore {

class THostSession;

class TLiveResults {
public:
  // Stale is called (inside the plug-in's send) when the rows went out of date and were not
  // already: a window posts itself a message there, to read them once the call is over.
  explicit TLiveResults(THostSession &Session, std::function<void()> Stale = nullptr);
  TLiveResults(const TLiveResults &) = delete;
  TLiveResults &operator=(const TLiveResults &) = delete;
  ~TLiveResults();

  // What the results table shows (core/RoiReport.h, CollectResults), collected again when
  // out of date.
  const std::vector<TRoiReportRow> &Rows();
  bool OutOfDate() const { return OutOfDate_; }
  // Something else changed the results (an export, a closed image, the ROI list).
  void Invalidate() { OutOfDate_ = true; }

private:
  THostSession &Session_;
  std::function<void()> Stale_;
  int Token_ = 0;
  bool OutOfDate_ = true;
  std::vector<TRoiReportRow> Rows_;
};

}  // namespace hostcore

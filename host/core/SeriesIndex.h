// The session's images grouped into series, as a radiologist reads a study: one series per
// series UID, its slices in order along their normal, so that stepping through a series walks
// through the body and never into another series. The index holds no image; the session
// rebuilds it whenever an image is added or removed.
//
// The order within a series:
// - the frames of one multi-frame file (one SOP instance) stay together, in frame order;
// - the files (a single frame, or a multi-frame file by its first frame) by their place along
//   the normal when every one of them has one, else by instance number (those with one first);
// - where that leaves a tie, in the order the images were opened.
// An image without a series UID (the host's phantom, a file converted before images carried
// their identity) is a series of its own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostcore {

class THostImage;

struct TSeries {
  // The series' description, else "series N" by its number, else its first image's file name.
  std::string Label;
  // "CT" for images in HU (the converter gives HU to CT images alone); empty when unknown.
  std::string Modality;
  // Image indexes in the series' order.
  std::vector<int32_t> Images;
};

// Where an image lies in its series.
struct TSeriesPlace {
  int32_t Series = -1;  // -1: no image of the index
  int32_t Slice = 0;    // from 0, in the series' order
  int32_t Count = 0;    // the series' number of images
};

class TSeriesIndex {
public:
  // Images[i] is image i of the session. The series come in the order their first opened
  // image was opened.
  void Rebuild(const std::vector<const THostImage *> &Images);

  const std::vector<TSeries> &Series() const { return Series_; }
  int32_t SeriesCount() const { return static_cast<int32_t>(Series_.size()); }
  TSeriesPlace Place(int32_t ImgNo) const;
  // The image Delta places after (negative: before) ImgNo in its series; -1 past either end.
  int32_t Step(int32_t ImgNo, int32_t Delta) const;
  // The first image of series Series, -1 for a series not in the index.
  int32_t FirstImage(int32_t Series) const;
  // What a panel's caption says of the series: "label  slice k/N" for an image of a series of
  // several images, empty for a series of one (its file name says it all).
  std::string SliceText(int32_t ImgNo) const;
  // The series list's line for series Series: "label  3 images  CT".
  std::string ListLine(int32_t Series) const;

private:
  std::vector<TSeries> Series_;
  std::vector<TSeriesPlace> Places_;  // by image index
};

}  // namespace hostcore

/*
 * Groups images by series UID and works out the order in which each series is stepped through. A
 * rebuild collects the members of each series, gathers them into files, sorts the files and lays
 * their frames end to end, then notes for each image its series, its slice and the length of the
 * series. The lookups read only the two resulting tables, the series and the places by image. Each
 * table holds indexes into the other, so both have to be replaced together.
 */
#include "core/SeriesIndex.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/HostImage.h"

namespace hostcore {
namespace {

// The images of one file of a series: the frames of a multi-frame file, or one image.
struct TSeriesFile {
  std::vector<int32_t> Frames;  // image indexes in frame order
  int32_t Opened = 0;           // the first of them opened
};

// The frames of a multi-frame file share its SOP instance; a file of one frame, or one that
// names no instance, stands alone.
std::string FileKey(const TImageIdentity &Id) {
  if (Id.FrameCount <= 1 || Id.SopUid.empty()) return std::string();
  return Id.SopUid;
}

std::vector<TSeriesFile> FilesOf(const std::vector<int32_t> &Members,
                                 const std::vector<const THostImage *> &Images) {
  std::vector<TSeriesFile> Files;
  // Maps an instance to its position in Files. A position stays right while Files grows, where a
  // pointer to an element might not.
  std::map<std::string, size_t> ByInstance;
  for (int32_t ImgNo : Members) {
    const std::string Key = FileKey(Images[static_cast<size_t>(ImgNo)]->Identity());
    // Images without a key stay out of the map, or they would all be merged into one file.
    if (Key.empty()) {
      Files.push_back({{ImgNo}, ImgNo});
      continue;
    }
    const auto Found = ByInstance.find(Key);
    if (Found == ByInstance.end()) {
      ByInstance[Key] = Files.size();
      // Members come in the order they were opened, so the image that starts a file is its first
      // opened one. Opened keeps that index after the frames are sorted.
      Files.push_back({{ImgNo}, ImgNo});
    } else {
      Files[Found->second].Frames.push_back(ImgNo);
    }
  }
  for (TSeriesFile &File : Files) {
    // The sort is stable so that images with equal frame numbers, as when one file is opened
    // twice, keep the order they were opened in.
    std::stable_sort(File.Frames.begin(), File.Frames.end(), [&Images](int32_t A, int32_t B) {
      return Images[static_cast<size_t>(A)]->Identity().Frame <
             Images[static_cast<size_t>(B)]->Identity().Frame;
    });
  }
  return Files;
}

// The series' images in order: its files along the normal when each has a place, else by
// instance number; ties in the order they were opened.
std::vector<int32_t> OrderSeries(const std::vector<int32_t> &Members,
                                 const std::vector<const THostImage *> &Images) {
  std::vector<TSeriesFile> Files = FilesOf(Members, Images);
  auto FirstOf = [&Images](const TSeriesFile &File) -> const TImageIdentity & {
    return Images[static_cast<size_t>(File.Frames.front())]->Identity();
  };
  // One file without a location sends the whole series to instance numbers, since a location and
  // an instance number cannot be compared with each other.
  const bool Located = std::all_of(Files.begin(), Files.end(), [&FirstOf](const TSeriesFile &File) {
    return FirstOf(File).HasLocation;
  });
  // Without locations the first part is 0.0 for all files and decides nothing. Files opened with
  // instance numbers 3, none and 1 then come out as 1, 3, none. Opened differs between files, so
  // no two keys are equal and a plain sort gives a fixed order.
  auto Key = [&FirstOf, Located](const TSeriesFile &File) {
    const TImageIdentity &Id = FirstOf(File);
    return std::make_tuple(Located ? Id.Location : 0.0, Id.HasInstanceNumber ? 0 : 1,
                           Id.InstanceNumber, File.Opened);
  };
  std::sort(Files.begin(), Files.end(),
            [&Key](const TSeriesFile &A, const TSeriesFile &B) { return Key(A) < Key(B); });
  std::vector<int32_t> Order;
  for (const TSeriesFile &File : Files) {
    Order.insert(Order.end(), File.Frames.begin(), File.Frames.end());
  }
  return Order;
}

std::string LabelOf(const THostImage &First) {
  const TImageIdentity &Id = First.Identity();
  if (!Id.SeriesDescription.empty()) return Id.SeriesDescription;
  if (Id.HasSeriesNumber) return "series " + std::to_string(Id.SeriesNumber);
  return First.FileName();
}

}  // namespace

void TSeriesIndex::Rebuild(const std::vector<const THostImage *> &Images) {
  Series_.clear();
  Places_.assign(Images.size(), TSeriesPlace());
  // Members of each series in the order they were opened.
  std::vector<std::vector<int32_t>> Members;
  std::map<std::string, size_t> ByUid;
  for (size_t ImgNo = 0; ImgNo < Images.size(); ++ImgNo) {
    const std::string &Uid = Images[ImgNo]->Identity().SeriesUid;
    // An empty UID is neither looked up nor entered, so such an image starts a series of its own.
    // The UIDs A, empty, A, empty give the members {0, 2}, {1} and {3}.
    const auto Found = Uid.empty() ? ByUid.end() : ByUid.find(Uid);
    if (Found != ByUid.end()) {
      Members[Found->second].push_back(static_cast<int32_t>(ImgNo));
      continue;
    }
    // The size before the push is the position the new series is about to get.
    if (!Uid.empty()) ByUid[Uid] = Members.size();
    Members.push_back({static_cast<int32_t>(ImgNo)});
  }
  for (const std::vector<int32_t> &Series : Members) {
    TSeries Entry;
    Entry.Images = OrderSeries(Series, Images);
    // This is the first image in the sorted order, not necessarily the first one opened. It alone
    // decides the label and modality of the series.
    const THostImage &First = *Images[static_cast<size_t>(Entry.Images.front())];
    Entry.Label = LabelOf(First);
    Entry.Modality = First.Identity().Modality;
    // A file converted before the images carried their modality: only CT is in HU.
    if (Entry.Modality.empty() && First.Unit() == "HU") Entry.Modality = "CT";
    const auto Number = static_cast<int32_t>(Series_.size());
    const auto Count = static_cast<int32_t>(Entry.Images.size());
    for (int32_t Slice = 0; Slice < Count; ++Slice) {
      Places_[static_cast<size_t>(Entry.Images[static_cast<size_t>(Slice)])] = {Number, Slice,
                                                                                Count};
    }
    Series_.push_back(std::move(Entry));
  }
}

// An index out of range gives the default place with Series -1, which Step and SliceText test for.
TSeriesPlace TSeriesIndex::Place(int32_t ImgNo) const {
  if (ImgNo < 0 || ImgNo >= static_cast<int32_t>(Places_.size())) return TSeriesPlace();
  return Places_[static_cast<size_t>(ImgNo)];
}

int32_t TSeriesIndex::Step(int32_t ImgNo, int32_t Delta) const {
  const TSeriesPlace Here = Place(ImgNo);
  if (Here.Series < 0) return -1;
  // The sum is taken in 64 bits so that a large Delta cannot overflow. From slice 2 of 5 images,
  // Delta 2 reaches slice 4, the last one, while Delta 3 gives 5 and so -1.
  const int64_t Slice = static_cast<int64_t>(Here.Slice) + Delta;
  if (Slice < 0 || Slice >= Here.Count) return -1;
  return Series_[static_cast<size_t>(Here.Series)].Images[static_cast<size_t>(Slice)];
}

int32_t TSeriesIndex::FirstImage(int32_t Series) const {
  if (Series < 0 || Series >= SeriesCount()) return -1;
  // A series is created together with its first image, so its list is not empty.
  return Series_[static_cast<size_t>(Series)].Images.front();
}

std::string TSeriesIndex::SliceText(int32_t ImgNo) const {
  const TSeriesPlace Here = Place(ImgNo);
  if (Here.Series < 0 || Here.Count < 2) return std::string();
  // Slices count from 0 in the index but from 1 in the caption: slice 2 of 5 reads "slice 3/5".
  return Series_[static_cast<size_t>(Here.Series)].Label + "  slice " +
         std::to_string(Here.Slice + 1) + "/" + std::to_string(Here.Count);
}

std::string TSeriesIndex::ListLine(int32_t Series) const {
  if (Series < 0 || Series >= SeriesCount()) return std::string();
  const TSeries &Entry = Series_[static_cast<size_t>(Series)];
  const size_t Count = Entry.Images.size();
  std::string Line = Entry.Label + "  " + std::to_string(Count);
  Line += Count == 1 ? " image" : " images";
  if (!Entry.Modality.empty()) Line += "  " + Entry.Modality;
  return Line;
}

}  // namespace hostcore

// Arbitrary sequences of the ROIs' shape operations on two images of arbitrary sizes and views:
// making, drawing, closing, editing, dragging, copying between the images, drawing on the
// display bitmap, hit testing, the coordinate export and removal, and among them what the host
// and other plug-ins do to the same lists: deleting any entry, adding objects of their own, and
// a repaint while the image record has no pixels or no size. After every operation each
// ROI must keep its shape within its arrays and, unless it is a copy from the other image that
// has not been re-shaped since, inside its image; the images' combined-object counts must
// follow their lists. Every Draw serves the ROI's request (a freehand ROI without vertices
// keeps it), and on a record without pixels gives a ROI with a shape the statistics of no
// pixels. The sanitizers catch everything else.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <set>
#include <vector>

#include "boundary/RoiCoordExport.h"
#include "fuzz/FuzzImage.h"
#include "objects/CombiBase.h"
#include "objects/MnRoiInfo.h"
#include "objects/OvRoiInfo.h"
#include "objects/RoiInfo.h"

namespace {

using fuzzing::TFuzzImage;

constexpr int kMaxOperations = 300;

[[noreturn]] void Broken(const char *What) {
  std::fprintf(stderr, "shape_ops_fuzzer: %s\n", What);
  __builtin_trap();
}

void Expect(bool Holds, const char *What) {
  if (!Holds) Broken(What);
}

// A coordinate: mostly near the images, sometimes anything at all.
int32_t Coordinate(FuzzedDataProvider &In) {
  if (In.ConsumeBool()) return In.ConsumeIntegral<int32_t>();
  return In.ConsumeIntegralInRange<int32_t>(-400, 700);
}

// A hit code: the codes the ROIs answer and their neighbours, or anything.
int32_t Code(FuzzedDataProvider &In) {
  switch (In.ConsumeIntegralInRange<int>(0, 5)) {
    case 0: return In.ConsumeIntegralInRange<int32_t>(-1, 12);
    case 1: return kCodeMoveVertex + In.ConsumeIntegralInRange<int32_t>(-2, 1300);
    case 2: return kCodeDeleteVertex + In.ConsumeIntegralInRange<int32_t>(-2, 1300);
    case 3: return kCodeInsertVertex + In.ConsumeIntegralInRange<int32_t>(-1, 1);
    default: return In.ConsumeIntegral<int32_t>();
  }
}

float HostFloat(FuzzedDataProvider &In) {
  constexpr float kValues[] = {0.0f, 0.5f, 1.0f, -2.0f, 1e-30f, 1e30f,
                               std::numeric_limits<float>::infinity(),
                               std::numeric_limits<float>::quiet_NaN()};
  return kValues[In.ConsumeIntegralInRange<int>(0, 7)];
}

double HostAngle(FuzzedDataProvider &In) {
  constexpr double kValues[] = {0, 30, 90, 180, 200, 359.5, -45, 1e300,
                                std::numeric_limits<double>::quiet_NaN()};
  return kValues[In.ConsumeIntegralInRange<int>(0, 8)];
}

// Whatever a host may write into a view: zero and negative scales, sizes that give no pixel
// edge, turns and mirrors beyond the eight codes.
void ChangeView(TImageGeom &Geom, FuzzedDataProvider &In) {
  Geom.Scale = In.ConsumeBool() ? In.ConsumeIntegral<int16_t>()
                                : static_cast<int16_t>(In.ConsumeIntegralInRange<int>(0, 2048));
  Geom.PixelBase = HostFloat(In);
  Geom.PosX = HostFloat(In) * static_cast<float>(In.ConsumeIntegralInRange<int>(-50, 50));
  Geom.PosY = HostFloat(In) * static_cast<float>(In.ConsumeIntegralInRange<int>(-50, 50));
  Geom.Orient = In.ConsumeBool() ? In.ConsumeIntegral<int16_t>()
                                 : static_cast<int16_t>(In.ConsumeIntegralInRange<int>(0, 7));
  Geom.RotAngle = HostAngle(In);
}

class TShapeRun {
public:
  explicit TShapeRun(FuzzedDataProvider &In) : In_(In) {
    for (auto &Image : Images_) {
      const auto Width = In.ConsumeIntegralInRange<int32_t>(1, 300);
      const auto Height = In.ConsumeIntegralInRange<int32_t>(1, 300);
      const auto DisplayWidth = In.ConsumeIntegralInRange<int32_t>(1, 300);
      const auto DisplayHeight = In.ConsumeIntegralInRange<int32_t>(1, 300);
      Image = std::make_unique<TFuzzImage>(Width, Height, DisplayWidth, DisplayHeight,
                                           In.ConsumeIntegral<int16_t>());
      if (In.ConsumeBool()) ChangeView(Image->Record->CurGeom, In);
      if (In.ConsumeBool()) ChangeView(Image->Record->OrgGeom, In);
      // The stored size stays: the ROIs' geometry is measured against it.
      Image->Record->OrgGeom.Width = static_cast<int16_t>(Width);
      Image->Record->OrgGeom.Height = static_cast<int16_t>(Height);
    }
  }

  void Run() {
    // TAMRIVEL_FUZZ_TRACE=1 prints every operation and the ROIs after it, to follow a failing
    // input (run the program with the input's file as its argument).
    const bool Trace = std::getenv("TAMRIVEL_FUZZ_TRACE") != nullptr;
    for (int Step = 0; Step < kMaxOperations && In_.remaining_bytes() > 0; ++Step) {
      const int Operation = In_.ConsumeIntegralInRange<int>(0, 19);
      Operate(Operation);
      if (Trace) PrintState(Step, Operation);
      Check();
    }
  }

private:
  int ImageIndex() { return In_.ConsumeIntegralInRange<int>(0, 1); }

  std::vector<TRoiInfo *> Rois(int ImgNo) {
    std::vector<TRoiInfo *> Found;
    const THostList &Objects = Images_[ImgNo]->Objects;
    for (int32_t I = 0; I < Objects.Count; ++I) {
      if (TRoiInfo *Roi = AsRoi(static_cast<TObject *>(Objects.Items[I]))) Found.push_back(Roi);
    }
    return Found;
  }

  // One of the ROIs of either image, or null when there is none.
  TRoiInfo *PickRoi() {
    std::vector<TRoiInfo *> All = Rois(0);
    const std::vector<TRoiInfo *> Second = Rois(1);
    All.insert(All.end(), Second.begin(), Second.end());
    if (All.empty()) return nullptr;
    return All[In_.ConsumeIntegralInRange<size_t>(0, All.size() - 1)];
  }

  void Add(TRoiInfo *Roi, int ImgNo) {
    Roi->Image = Images_[ImgNo]->Record.get();
    Roi->DrawState = In_.ConsumeIntegralInRange<int32_t>(-1, 2);
    Copies_.erase(Roi);
    Closed_.erase(Roi);
    AddToImage(*Roi, true);
  }

  void PrintState(int Step, int Operation) {
    std::fprintf(stderr, "step %d: operation %d\n", Step, Operation);
    for (int ImgNo = 0; ImgNo < 2; ++ImgNo) {
      for (const TRoiInfo *Roi : Rois(ImgNo)) PrintRoi(*Roi);
    }
  }

  void PrintRoi(const TRoiInfo &Roi) {
    const int ImgNo = Roi.Image == Images_[1]->Record.get() ? 1 : 0;
    std::fprintf(stderr, "  image %d (%dx%d) %s%s state %d, request %d, n %d", ImgNo,
                 Images_[ImgNo]->Width(), Images_[ImgNo]->Height(), Roi.ClassName(),
                 Copies_.count(&Roi) ? " copy" : "", Roi.DrawState, Roi.RecalcRequest,
                 Roi.PixelCount);
    if (const auto *Freehand = AsMnRoi(&Roi)) {
      std::fprintf(stderr, ", %d vertices:", Freehand->PointCount);
      for (int32_t I = 0; I < Freehand->PointCount && I < 8; ++I) {
        std::fprintf(stderr, " (%d, %d)", Freehand->Points[I].X, Freehand->Points[I].Y);
      }
      std::fprintf(stderr, " box %d %d %d %d", Freehand->PointBox.MinX, Freehand->PointBox.MinY,
                   Freehand->PointBox.MaxX, Freehand->PointBox.MaxY);
    } else if (const auto *Ellipse = AsOvRoi(&Roi)) {
      std::fprintf(stderr, ", centre (%d, %d) radii %d %d angle %d", Ellipse->CenterX,
                   Ellipse->CenterY, Ellipse->RadiusX, Ellipse->RadiusY, Ellipse->Angle);
    }
    std::fprintf(stderr, "\n");
  }

  void Operate(int Operation) {
    TRoiInfo *Roi = nullptr;
    switch (Operation) {
      case 0: {
        auto *Ellipse = new TOvRoiInfo(kAnaKindRoi, 0);
        const int ImgNo = ImageIndex();
        Ellipse->Image = Images_[ImgNo]->Record.get();
        Ellipse->SetGeometry(Coordinate(In_), Coordinate(In_), Coordinate(In_), Coordinate(In_),
                             Coordinate(In_));
        Add(Ellipse, ImgNo);
        return;
      }
      case 1: {
        auto *Freehand = new TMnRoiInfo(kAnaKindRoi, 0);
        const int ImgNo = ImageIndex();
        Freehand->Image = Images_[ImgNo]->Record.get();
        const int Vertices = In_.ConsumeIntegralInRange<int>(0, 40);
        for (int I = 0; I < Vertices; ++I) {
          Freehand->AddVertex(Coordinate(In_), Coordinate(In_),
                              In_.ConsumeBool() ? TAddVertex::Force : TAddVertex::IfNew);
        }
        const bool Close = In_.ConsumeBool();
        if (Close) Freehand->CloseOutline();
        Add(Freehand, ImgNo);
        if (Close) Closed_.insert(Freehand);
        return;
      }
      case 2: {
        // A long drawing, up to the vertex limits. Vertices are added only while a ROI is
        // drawn: its master shape is made when it is closed.
        auto *Freehand = AsMnRoi(PickRoi());
        if (Freehand == nullptr || Closed_.count(Freehand) != 0) return;
        const int Vertices = In_.ConsumeIntegralInRange<int>(0, 1300);
        const int32_t X = In_.ConsumeIntegralInRange<int32_t>(-400, 700);
        const int32_t Y = In_.ConsumeIntegralInRange<int32_t>(-400, 700);
        const bool Force = In_.ConsumeBool();
        for (int I = 0; I < Vertices; ++I) {
          Freehand->AddVertex(X + I % 37, Y + I / 37, Force ? TAddVertex::Force : TAddVertex::IfNew);
        }
        return;
      }
      case 3:
        if (auto *Freehand = AsMnRoi(PickRoi())) {
          Freehand->SetRubberPoint(In_.ConsumeBool() ? kNotSet : Coordinate(In_), Coordinate(In_));
        }
        return;
      case 4:
        if (auto *Freehand = AsMnRoi(PickRoi())) {
          Freehand->CloseOutline();
          Closed_.insert(Freehand);
        }
        return;
      case 5:
        if (auto *Freehand = AsMnRoi(PickRoi())) Freehand->DeleteVertex(Code(In_));
        return;
      case 6:
        if (auto *Freehand = AsMnRoi(PickRoi())) {
          Freehand->InsertVertex(Coordinate(In_), Coordinate(In_));
        }
        return;
      case 7:
        if (auto *Freehand = AsMnRoi(PickRoi())) {
          // Thinning closes a closed outline anew (when it thins anything); an outline still
          // being drawn is left as it is, and taking it as closed only stops the long drawings.
          Freehand->DeleteCrowdedVertices();
          Closed_.insert(Freehand);
        }
        return;
      case 8:
      case 9: {
        Roi = PickRoi();
        if (Roi == nullptr) return;
        const int32_t Op = In_.ConsumeBool() ? In_.ConsumeIntegralInRange<int32_t>(0, 3)
                                             : In_.ConsumeIntegral<int32_t>();
        const int32_t Code = ::Code(In_);
        const int32_t XNow = Coordinate(In_), XPress = Coordinate(In_);
        const int32_t YNow = Coordinate(In_), YPress = Coordinate(In_);
        Roi->EditShape(Op, Code, XNow, XPress, YNow, YPress);
        // Op 3 and drags re-shape the ROI on its own image.
        if (Op == 3 && AsOvRoi(Roi) != nullptr) Copies_.erase(Roi);
        return;
      }
      case 10: {
        TRoiInfo *Source = PickRoi();
        Roi = PickRoi();
        if (Roi == nullptr || Source == nullptr || Roi == Source) return;
        Roi->Assign(Source);
        if (Source->Image != Roi->Image || Copies_.count(Source) != 0) Copies_.insert(Roi);
        MarkCopy(Roi, Source);
        return;
      }
      case 11: {
        // A paste: a copy of the ROI's own class in the other image.
        TRoiInfo *Source = PickRoi();
        if (Source == nullptr) return;
        const int Target = Source->Image == Images_[0]->Record.get() ? 1 : 0;
        TRoiInfo *Copy = Source->CreateRoi(kAnaKindRoi, 0);
        Copy->Image = Images_[Target]->Record.get();
        Copy->Assign(Source);
        Copy->Selected = false;
        AddToImage(*Copy, true);
        Copies_.insert(Copy);
        MarkCopy(Copy, Source);
        Copy->RecalcRequest = kRecalcAll;
        return;
      }
      case 12:
        Roi = PickRoi();
        if (Roi == nullptr) return;
        Roi->RecalcRequest = In_.ConsumeIntegralInRange<int32_t>(0, 2);
        Roi->Selected = In_.ConsumeBool();
        Draw(*Roi);
        return;
      case 13: {
        Roi = PickRoi();
        if (Roi == nullptr) return;
        int16_t Cursor = 0;
        int32_t Code = 0;
        Roi->HitTest(In_.ConsumeIntegralInRange<int32_t>(0, 2), Coordinate(In_), Coordinate(In_),
                     Cursor, Code);
        Roi->GetCursorKind(::Code(In_));
        return;
      }
      case 14: Export(ImageIndex()); return;
      case 15: {
        const int ImgNo = ImageIndex();
        const int32_t Count = Images_[ImgNo]->Objects.Count;
        DeleteFromImage(Images_[ImgNo]->Record.get(),
                        In_.ConsumeIntegralInRange<int32_t>(-1, Count));
        return;
      }
      case 16: {
        TImageGeom &View = Images_[ImageIndex()]->Record->CurGeom;
        const int16_t Width = View.Width, Height = View.Height;
        ChangeView(View, In_);
        View.Width = Width;
        View.Height = Height;
        return;
      }
      case 17:
        if (auto *Freehand = AsMnRoi(PickRoi())) {
          Freehand->VertexMode = In_.ConsumeBool() ? In_.ConsumeIntegralInRange<int32_t>(0, 3)
                                                   : In_.ConsumeIntegral<int32_t>();
        }
        return;
      case 18: {
        // A drag from begin to end with a few steps, as the controller makes it.
        Roi = PickRoi();
        if (Roi == nullptr) return;
        const int32_t Code = ::Code(In_);
        const int32_t PressX = Coordinate(In_), PressY = Coordinate(In_);
        Roi->EditShape(0, Code, PressX, PressX, PressY, PressY);
        const int Steps = In_.ConsumeIntegralInRange<int>(1, 8);
        for (int I = 0; I < Steps; ++I) {
          Roi->EditShape(1, Code, Coordinate(In_), PressX, Coordinate(In_), PressY);
        }
        Draw(*Roi);
        Roi->EditShape(2, Code, PressX, PressX, PressY, PressY);
        return;
      }
      default:
        // The last operation is one of those that re-shape no ROI of the run: a ROI without an
        // image, and what the host does to the lists and records between the plug-in's calls.
        switch (In_.ConsumeIntegralInRange<int>(0, 3)) {
          case 0: Orphan(); return;
          case 1: HostDelete(); return;
          case 2: HostAdd(); return;
          default: DrawOnEmptyRecord(); return;
        }
    }
  }

  // The host, or the plug-in that made the object, deletes any entry of a list; a combined
  // object's maker keeps the image's combined numbering and count in order, as this library
  // does for its own.
  void HostDelete() {
    TFuzzImage &Image = *Images_[ImageIndex()];
    const int32_t Count = Image.Objects.Count;
    if (Count == 0) return;
    const int32_t Index = In_.ConsumeIntegralInRange<int32_t>(0, Count - 1);
    const bool Combined = IsCombiObject(Image.Objects.Object(Index));
    Image.Objects.Delete(Index);
    if (!Combined) return;
    RenumberCombi(Image.Record.get());
    --Image.Record->CombiCount;
  }

  // Another plug-in adds a combined object (a distance, with its letter), or the host an object
  // that is no combined object.
  void HostAdd() {
    TFuzzImage &Image = *Images_[ImageIndex()];
    if (In_.ConsumeBool()) {
      auto *Distance = new objtest::TForeignObject("TDist2Info", kAnaKindDist);
      Distance->Image = Image.Record.get();
      AddToImage(*Distance, true);
      return;
    }
    auto *Text = new objtest::TForeignObject("TTextInfo", 3);
    Text->Image = Image.Record.get();
    Image.Objects.Add(Text);
  }

  // Whether the ROI has a shape to collect pixels in: an ellipse its centre, a freehand ROI a
  // vertex. Without one its results stay as they are.
  static bool HasShape(const TRoiInfo &Roi) {
    if (const auto *Freehand = AsMnRoi(&Roi)) return Freehand->PointCount > 0;
    if (const auto *Ellipse = AsOvRoi(&Roi)) return Ellipse->CenterX != kNotSet;
    return true;
  }

  // A Draw serves the ROI's request, except that a freehand ROI without vertices draws nothing
  // and keeps it for when it has some.
  void Draw(TRoiInfo &Roi) {
    const int32_t Request = Roi.RecalcRequest;
    Roi.Draw();
    const bool Kept = AsMnRoi(&Roi) != nullptr && !HasShape(Roi);
    Expect(Roi.RecalcRequest == (Kept ? Request : kRecalcNone), "the request after Draw");
  }

  // A repaint while the ROI's image record has no pixels, no width or a negative height. A ROI
  // with a shape gets the statistics of no pixels, never those of the image the record held
  // before. One without a shape (a freehand ROI without vertices that took another ROI's
  // results by Assign) has nothing to collect: it shows nothing and keeps its results. The
  // record is whole again afterwards.
  void DrawOnEmptyRecord() {
    TRoiInfo *Roi = PickRoi();
    if (Roi == nullptr) return;
    TImageRecord &Record = *Roi->Image;
    int16_t *const Pixels = Record.Pixels;
    const int16_t Width = Record.OrgGeom.Width;
    const int16_t Height = Record.OrgGeom.Height;
    switch (In_.ConsumeIntegralInRange<int>(0, 2)) {
      case 0: Record.Pixels = nullptr; break;
      case 1: Record.OrgGeom.Width = 0; break;
      default:
        Record.OrgGeom.Height = static_cast<int16_t>(-In_.ConsumeIntegralInRange<int>(1, 300));
        break;
    }
    const int32_t Count = Roi->PixelCount;
    const long double Mean = Roi->Mean, Area = Roi->Area;
    Roi->RecalcRequest = kRecalcAll;
    Draw(*Roi);
    const bool Emptied = Roi->PixelCount == 0 && Roi->Mean == 0 && Roi->Area == 0;
    const bool Kept = Roi->PixelCount == Count && Roi->Mean == Mean && Roi->Area == Area;
    if (HasShape(*Roi) ? !Emptied : !Kept) {
      std::fprintf(stderr, "drawn on a record with pixels %s, width %d, height %d:\n",
                   Record.Pixels == nullptr ? "none" : "kept", Record.OrgGeom.Width,
                   Record.OrgGeom.Height);
      PrintRoi(*Roi);
      Broken(HasShape(*Roi) ? "statistics from a record without pixels"
                            : "results of a ROI without a shape changed");
    }
    Record.Pixels = Pixels;
    Record.OrgGeom.Width = Width;
    Record.OrgGeom.Height = Height;
  }

  // A ROI that never got an image: every operation must still be harmless.
  void Orphan() {
    TOvRoiInfo Ellipse(kAnaKindRoi, 0);
    TMnRoiInfo Freehand(kAnaKindRoi, 0);
    Ellipse.SetGeometry(Coordinate(In_), Coordinate(In_), Coordinate(In_), Coordinate(In_), 0);
    Freehand.AddVertex(Coordinate(In_), Coordinate(In_), TAddVertex::Force);
    Freehand.CloseOutline();
    for (TRoiInfo *Roi : {static_cast<TRoiInfo *>(&Ellipse), static_cast<TRoiInfo *>(&Freehand)}) {
      Roi->RecalcRequest = kRecalcAll;
      Draw(*Roi);
      int16_t Cursor = 0;
      int32_t Hit = 0;
      Roi->HitTest(0, Coordinate(In_), Coordinate(In_), Cursor, Hit);
      Roi->EditShape(0, Code(In_), 0, 0, 0, 0);
      Roi->EditShape(1, Code(In_), Coordinate(In_), 0, Coordinate(In_), 0);
      Roi->GetCursorKind(Code(In_));
    }
  }

  void Export(int ImgNo) {
    TImageRecord &Record = *Images_[ImgNo]->Record;
    const int32_t Elements = RoiDataArrayNum(*Record.ObjList);
    Expect(Elements >= 0, "negative element count");
    // Exactly as many elements as asked for: the sanitizer sees any write beyond them.
    std::vector<TRoiCoord> Items(static_cast<size_t>(Elements));
    int32_t Count = -1;
    TRoiCoord *Data = Items.empty() ? nullptr : Items.data();
    RoiDataOrgCoord(*Record.ObjList, Count, Data);
    Expect(Count == static_cast<int32_t>(Rois(ImgNo).size()), "export counts other ROIs");
    RoiDataCurCoord(*Record.ObjList, Record.OrgGeom.Width, Record.OrgGeom.Height, Record.OrgGeom,
                    Record.CurGeom.Width, Record.CurGeom.Height, Record.CurGeom, Count, Data);
  }

  void Check() {
    std::set<const TRoiInfo *> Present;
    for (int ImgNo = 0; ImgNo < 2; ++ImgNo) {
      TFuzzImage &Image = *Images_[ImgNo];
      int32_t Combined = 0;
      for (int32_t I = 0; I < Image.Objects.Count; ++I) {
        if (IsCombiObject(static_cast<TObject *>(Image.Objects.Items[I]))) ++Combined;
      }
      Expect(Combined <= kMaxCombiPerImage, "more than four combined objects");
      Expect(Image.Record->CombiCount == Combined, "CombiCount differs from the list");
      for (const TRoiInfo *Roi : Rois(ImgNo)) {
        Present.insert(Roi);
        CheckRoi(*Roi, Image.Width(), Image.Height(), Copies_.count(Roi) != 0);
      }
    }
    // ROIs that are gone are forgotten: a later one may get the same address.
    for (std::set<const TRoiInfo *> *Marks : {&Copies_, &Closed_}) {
      for (auto It = Marks->begin(); It != Marks->end();) {
        It = Present.count(*It) != 0 ? std::next(It) : Marks->erase(It);
      }
    }
  }

  // A freehand copy takes the source's vertices and master shape, closed or not.
  void MarkCopy(const TRoiInfo *Copy, const TRoiInfo *Source) {
    if (AsMnRoi(Copy) == nullptr ||
        AsMnRoi(Source) == nullptr) {
      return;
    }
    if (Closed_.count(Source) != 0) {
      Closed_.insert(Copy);
    } else {
      Closed_.erase(Copy);
    }
  }

  static bool Inside(TPoint P, int32_t Width, int32_t Height) {
    return P.X >= 0 && P.Y >= 0 && P.X < Width && P.Y < Height;
  }

  static void CheckRoi(const TRoiInfo &Roi, int32_t Width, int32_t Height, bool Copy) {
    if (Roi.EditSnapshot != nullptr) {
      // Of the ROI's own class (its RoiKind may differ: Assign between kinds copies it).
      Expect(std::strcmp(Roi.EditSnapshot->ClassName(), Roi.ClassName()) == 0,
             "a snapshot of another class");
    }
    if (const auto *Ellipse = AsOvRoi(&Roi)) {
      const int32_t Count = Ellipse->OutlineCount;
      Expect(Count == 0 || Count == 121 || Count == 181, "ellipse outline count");
      if (Copy || Ellipse->CenterX == kNotSet) return;
      Expect(Inside(TPoint{Ellipse->CenterX, Ellipse->CenterY}, Width, Height), "centre off the image");
      Expect(Ellipse->RadiusX >= 1 && Ellipse->RadiusX <= 256, "radius X out of range");
      Expect(Ellipse->RadiusY >= 1 && Ellipse->RadiusY <= 256, "radius Y out of range");
      Expect(Ellipse->Angle >= -179 && Ellipse->Angle <= 180, "angle out of range");
      for (int32_t I = 0; I < Count; ++I) {
        Expect(Inside(Ellipse->Outline[I], Width, Height), "outline point off the image");
      }
      return;
    }
    if (const auto *Freehand = AsMnRoi(&Roi)) {
      Expect(Freehand->PointCount >= 0 && Freehand->PointCount <= kFreehandCapacity,
             "vertex count beyond the arrays");
      if (Copy) return;
      for (int32_t I = 0; I < Freehand->PointCount; ++I) {
        Expect(Inside(Freehand->Points[I], Width, Height), "vertex off the image");
      }
      if (Freehand->HasRubberPoint()) {
        Expect(Inside(Freehand->RubberPoint, Width, Height), "rubber point off the image");
      }
    }
  }

  FuzzedDataProvider &In_;
  std::unique_ptr<TFuzzImage> Images_[2];
  // ROIs whose shape came from the other image and may lie beyond their own.
  std::set<const TRoiInfo *> Copies_;
  // Freehand ROIs whose outline has been closed.
  std::set<const TRoiInfo *> Closed_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  FuzzedDataProvider In(Data, Size);
  TShapeRun Run(In);
  Run.Run();
  return 0;
}

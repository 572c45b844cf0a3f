// The freehand ROI: a closed polygon of up to 1,200 stored vertices on one image.
//
// It keeps two copies of the polygon. The master shape, at 1/100 pixel, changes only when
// vertices are added, deleted or moved; the current vertices, in whole image pixels, are the
// master shape stretched into the box PointBox. Moving and resizing change only that box, so
// resizing back and forth never wears the shape down.
#pragma once

#include <cstdint>

#include "geometry/DispTrans.h"
#include "geometry/Point.h"
#include "geometry/PointBox.h"
#include "objects/RoiInfo.h"
#include "objects/RoiKinds.h"
#include "tamrivel/AnaObjects.h"

constexpr int32_t kFreehandCapacity = 1201;   // entries of each vertex array
constexpr int32_t kFreehandDrawLimit = 1197;  // vertices a drawing may add
constexpr int32_t kFreehandInsertLimit = 1200;
constexpr int32_t kFreehandHandleCount = 8;
constexpr int32_t kMasterScale = 100;         // master coordinates are 1/100 pixel

// Vertex editing modes, set by the settings window.
enum : int32_t { kVertexOff = 0, kVertexMove = 1, kVertexDelete = 2, kVertexInsert = 3 };

// What EditShape's set value (op 3) moves to XNow, by code: the first vertex's x or its y (the
// ROI moves as a whole to put it there).
enum : int32_t { kFreehandValueFirstX = 0, kFreehandValueFirstY = 1 };

// Hit codes of the vertex modes.
constexpr int32_t kCodeMoveVertex = 10000;
constexpr int32_t kCodeDeleteVertex = 20000;
constexpr int32_t kCodeInsertVertex = 30000;

// The ROI's boxes are point boxes as the rasteriser finds them: axis-parallel, edges included.
using TRoiBox = TPointBox;

// Whether AddVertex takes a vertex equal to the last one and one beyond the drawing limit.
enum class TAddVertex { IfNew, Force };

struct TRoiDisplay;

class TMnRoiInfo final : public TRoiInfo {
public:
  // A ROI without vertices and without rubber point, of the freehand kind.
  TMnRoiInfo(int32_t AnaKindValue, int32_t AnaParamValue);

  // Frees the ROI (and a drag snapshot it holds); owning lists call it.
  void TAMRIVEL_STDCALL Destroy() override { delete this; }
  const char *TAMRIVEL_STDCALL ClassName() const override { return kFreehandKind.ClassName; }

  // Serves the recalculation request and draws the outline on the image's display bitmap,
  // with the rubber-band line while drawing by clicks. A closed outline also stores its
  // display handles, draws its letter and, selected and not being dragged, its box handles or
  // (in the vertex modes) its vertices. The label block comes last. Without vertices it draws
  // nothing and keeps its request.
  bool TAMRIVEL_STDCALL Draw() override;
  void TAMRIVEL_STDCALL MakeLabelText() override;
  // The cursor kind of a hit code, turned with the display; vertex codes keep their kinds.
  int32_t TAMRIVEL_STDCALL GetCursorKind(int32_t Code) override;
  TRoiInfo *TAMRIVEL_STDCALL CreateRoi(int32_t AnaKindValue,
                                      int32_t AnaParamValue) const override;
  // The outline scaled by picture width / image width into the picture.
  void TAMRIVEL_STDCALL PaintPreview(TImage &Picture) override;
  // After the ROI part, copies the vertices, both boxes, the rubber point, the vertex mode and
  // the display handles from another freehand ROI.
  void TAMRIVEL_STDCALL Assign(const TObject *Source) override;
  // Mode 1 tests, only while selected, the box handles as last drawn or, in the vertex modes
  // 1 and 2, the vertices (10000 + i, 20000 + i). Any other mode tests the edges: a selected
  // ROI answers 30000 beside one in vertex mode 3 and nothing in modes 1 and 2; otherwise 1
  // near one. Cursor is the host's cursor number for the code. Answers whether there is one.
  bool TAMRIVEL_STDCALL HitTest(int32_t Mode, int32_t X, int32_t Y, int16_t &Cursor,
                                int32_t &Code) override;
  // Op 0 begins a drag, 1 moves the ROI (code 1), a box side or corner (codes 2 to 9) or one
  // vertex (10000 + i) from the drag's snapshot, 2 ends the drag, 3 moves the whole polygon so
  // that its first vertex's x (code 0) or y (code 1) becomes XNow, as far as the image allows.
  // Coordinates are image pixels. Answers 0.
  int32_t TAMRIVEL_STDCALL EditShape(int32_t Op, int32_t Code, int32_t XNow, int32_t XPress,
                                     int32_t YNow, int32_t YPress) override;
  void TAMRIVEL_STDCALL CalcStatistics() override;

  // Appends a vertex while drawing, limited to the image. A vertex equal to the last one, or
  // one beyond 1,197 vertices, is taken only when forced. The rubber point moves onto it.
  void AddVertex(int32_t X, int32_t Y, TAddVertex Mode);
  // Sets the rubber point, limited to the image; X = kNotSet clears it.
  void SetRubberPoint(int32_t X, int32_t Y);
  bool HasRubberPoint() const { return RubberPoint.X != kNotSet; }
  // Closes the polygon with a copy of its first vertex and makes the current vertices the
  // master shape.
  void CloseOutline();
  // Ends the drawing of an outline that stays open (finished without being closed, or the run
  // ends while it is drawn): the current vertices become the master shape as closing makes
  // them, but no closing vertex is added, and the rubber point, which only followed the
  // pointer, goes. From then on the outline moves and resizes by its box, and shows and
  // answers its box handles, as a closed one does. Call it before the drawing state becomes 0.
  void KeepOpen();
  // Recomputes Points from MasterPoints stretched from MasterBox into PointBox.
  void ApplyBox();
  // Recomputes both boxes from the valid entries.
  void UpdateBoxes();
  // Deletes vertex Code - 20000 and closes the polygon again.
  void DeleteVertex(int32_t Code);
  // Inserts (X, Y) into the nearest edge whose perpendicular foot lies on it.
  void InsertVertex(int32_t X, int32_t Y);
  // Thins out the vertices about as crowded as the closest pair; vertex 0 always stays.
  void DeleteCrowdedVertices();

  // Whether the master shape spans more than one master unit across or down; a shape of one
  // column or one row turns corner handles into side handles.
  bool MasterHasWidth() const { return MasterBox.MaxX != MasterBox.MinX; }
  bool MasterHasHeight() const { return MasterBox.MaxY != MasterBox.MinY; }
  // Box handle codes 2 to 5 as they act on a master shape without width or height; other codes
  // come back unchanged.
  int32_t EffectiveBoxCode(int32_t Code) const;

  TPoint MasterPoints[kFreehandCapacity] = {};  // 1/100 pixel
  TRoiBox MasterBox;
  TRoiBox PointBox;  // image pixels
  TPoint DisplayHandles[kFreehandHandleCount] = {};  // display pixels as last drawn
  int32_t PointCount = 0;  // valid entries of both arrays, closing vertex included
  TPoint Points[kFreehandCapacity] = {};  // image pixels
  TPoint RubberPoint = {kNotSet, kNotSet};
  int32_t VertexMode = kVertexOff;
  // Set by KeepOpen: the outline was never closed, yet has its master shape and boxes. The
  // vertex edits all assume the closing vertex, so such an outline is edited as a whole only,
  // by its box, whatever VertexMode says.
  bool KeptOpen = false;
  // Set once the master shape and the boxes describe the vertices: the outline was closed, or
  // kept open at the end of its drawing. An outline still being drawn has only its vertices,
  // and nothing may stretch them into a box it does not have.
  bool HasMasterShape = false;

private:
  // Whether the outline ends in its closing vertex, as every vertex edit assumes.
  bool IsClosed() const { return HasMasterShape && !KeptOpen; }
  // The master shape at a hundred times the current vertices, in their bounding box.
  void MakeMasterShape();
  // The vertex mode the mouse and the marks follow: off for an outline kept open.
  int32_t EditMode() const { return KeptOpen ? kVertexOff : VertexMode; }
  // The outline, the rubber-band line, the letter and the handle or vertex marks on the
  // image's display.
  void DrawShape(const TRoiDisplay &Display);
  // DisplayHandles from PointBox on the display, spread apart on a small ROI.
  void UpdateDisplayHandles(TDispTrans Trans);
  // The hit code of the handle or vertex under the display point, 0 for none.
  int32_t HitHandle(int32_t X, int32_t Y);
  // The hit code of the outline under the display point: 1 (move), 30000 (insert) or 0.
  int32_t HitOutline(int32_t X, int32_t Y);
  // Master position of an image point under the current boxes.
  TPoint MasterOf(int32_t X, int32_t Y) const;
  void DragVertex(const TMnRoiInfo &Snapshot, int32_t Index, int32_t Dx, int32_t Dy);
  void DragBox(const TMnRoiInfo &Snapshot, int32_t Code, int32_t Dx, int32_t Dy);
};

// The object as an freehand ROI of this library, told by its class table, or null.
const TMnRoiInfo *AsMnRoi(const TObject *Object);
TMnRoiInfo *AsMnRoi(TObject *Object);

/*
 * Copies host geometry records into plain values, has the display transform computed from them,
 * and resolves a panel number through its slot to an image index.
 */
#include "objects/ImageView.h"

TViewGeom ViewOf(const TImageGeom &Geom) {
  TViewGeom View;
  View.Width = Geom.Width;
  View.Height = Geom.Height;
  View.Scale = Geom.Scale;
  View.PixelBase = Geom.PixelBase;
  View.PosX = Geom.PosX;
  View.PosY = Geom.PosY;
  View.Orient = Geom.Orient;
  View.RotAngle = Geom.RotAngle;
  return View;
}

TDispTrans MakeDispTrans(int32_t ImgW, int32_t ImgH, TImageGeom &OrgGeom, int32_t DispW,
                         int32_t DispH, TImageGeom &CurGeom) {
  // Org is a copy taken before the fields are cleared below, so the transform and the test both
  // see the rotation as it was stored.
  const TViewGeom Org = ViewOf(OrgGeom);
  const TDispTrans Trans = DispTransOf(ImgW, ImgH, Org, DispW, DispH, ViewOf(CurGeom));
  // A rotation found in CurGeom alone stays in the record.
  if (Org.RotAngle != 0) {
    OrgGeom.RotAngle = 0.0;
    CurGeom.RotAngle = 0.0;
  }
  return Trans;
}

TDispTrans GetDispTrans(TImageRecord &ImageRec) {
  const int32_t ImgW = ImageRec.OrgGeom.Width;
  const int32_t ImgH = ImageRec.OrgGeom.Height;
  const int32_t DispW = ImageRec.CurGeom.Width;
  const int32_t DispH = ImageRec.CurGeom.Height;
  return MakeDispTrans(ImgW, ImgH, ImageRec.OrgGeom, DispW, DispH, ImageRec.CurGeom);
}

int32_t PanelImage(const TDisplayRecord *DispInfo, const TIndexMap *IndexMap, int32_t Panel) {
  if (Panel < 0 || Panel >= kMaxPanels) return -1;
  const int32_t Slot = DispInfo->Panels[Panel].ImgSlot;
  // A negative slot marks a panel without an image and must not index the map.
  if (Slot < 0) return -1;
  return IndexMap->SlotToImage[Slot];
}

// The small value types and constants the controls of the form layer share: bounds, kinds,
// alignment, button pictures, colours, key codes, event handler types and the changes a
// control reports to its peer.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Canvas.h"

namespace platform {

class TControl;

// Left, top, width and height in pixels, relative to the parent's client area.
struct TBounds {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
};

enum class TControlKind {
  SpeedButton,
  Button,
  BitBtn,
  Edit,
  Label,
  StaticText,
  Panel,
  GroupBox,
  PageControl,
  TabSheet,
  CheckBox,
  RadioButton,
  Bevel,
  Image,
};

enum class TAlignment { Left, Right, Center };

// The pictures the backend draws on buttons. Only their subjects are portable.
enum class TGlyphKind {
  None,
  PointerArrow,    // 20 x 20: the mouse pointer, "no tool"
  EllipseOutline,  // 20 x 20: the ellipse tool
  PolygonOutline,  // 20 x 20: the freehand tool
  JumpToLevel,     // 16 x 16: a red arrow at a column of five bars, the middle one red
  ResetArrow,      // 16 x 16: a blue circular arrow
  CloseCross,      // 16 x 16: a blue X
};

// Colours: an RGB value as GDI's COLORREF, or a system colour with the high byte 0xFF and the
// system colour index in the low byte.
constexpr TColor kClWindowText = 0xFF000008;
constexpr TColor kClBtnFace = 0xFF00000F;
constexpr TColor kClBtnText = 0xFF000012;
constexpr TColor kClBtnHighlight = 0xFF000014;
constexpr bool IsSystemColor(TColor Color) { return (Color & 0xFF000000) == 0xFF000000; }

// The shift state of a key event, as the host's key records carry it.
constexpr uint8_t kShiftDown = 0x01;
constexpr uint8_t kAltDown = 0x02;
constexpr uint8_t kCtrlDown = 0x04;

// Virtual key codes the form layer itself acts on.
constexpr uint16_t kKeyTab = 9;
constexpr uint16_t kKeyReturn = 13;
constexpr uint16_t kKeyDelete = 46;

using TNotifyEvent = std::function<void(TControl &Sender)>;
// Key may be set to 0 by the handler: the key is then swallowed.
using TKeyEvent = std::function<void(TControl &Sender, uint16_t &Key, uint8_t Shift)>;
// Key may be changed by the handler; 0 swallows the character.
using TKeyPressEvent = std::function<void(TControl &Sender, char &Key)>;

// What changed in a control, for its peer to copy.
enum class TControlChange {
  Caption,
  Text,
  Selection,
  MaxLength,
  Ime,
  Enabled,
  Visible,
  Checked,
  Down,
  Color,
  Alignment,
  Glyph,
  Hint,
  Tag,
};

}  // namespace platform

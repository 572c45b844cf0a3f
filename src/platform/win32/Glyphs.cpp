/*
 * Turns small pictures, written as rows of letters in the code, into pixels on a device context.
 * Art maps a glyph kind to its table of rows and its size; GlyphSize answers that size for layout,
 * while DrawGlyph walks the same table, has ColorOf translate each letter and sets the pixels one
 * at a time. The row widths are checked at compile time, so the drawing loops index the tables
 * without bounds checks. The tables are constants and nothing is kept between calls. A kind
 * without a picture yields an empty table, for which the size is zero and no pixel is drawn.
 */
#include "platform/win32/Glyphs.h"

namespace platform::win32 {
namespace {

// Each glyph is drawn as rows of letters, one per pixel:
//   '.' the background: magenta, left out when drawn
//   '#' black   'w' white   'r' red   'b' blue   'k' dark grey
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// A letter outside the legend counts as background, just like '.', so a mistyped letter shows up
// as a hole in the picture and not as a build error.
constexpr COLORREF ColorOf(char Letter) {
  switch (Letter) {
    case '#': return RGB(0, 0, 0);
    case 'w': return RGB(255, 255, 255);
    case 'r': return RGB(255, 0, 0);
    case 'b': return RGB(0, 0, 255);
    case 'k': return RGB(64, 64, 64);
    default: return kTransparent;
  }
}

// Rows is deduced from the array, so only the width needs checking: a row of 19 letters in a table
// 20 wide makes the static_assert below that table stop the build. A table with too few rows is
// caught as well, because the entries left over are null and reading through null is not allowed
// in a constant expression.
template <int Rows>
constexpr bool EveryRowIs(const char *const (&Art)[Rows], int Width) {
  for (const char *Row : Art) {
    int Length = 0;
    while (Row[Length] != '\0') ++Length;
    if (Length != Width) return false;
  }
  return true;
}

// The pointer of "no tool".
constexpr const char *kPointerArrow[20] = {
    "....................",
    "....#...............",
    "....##..............",
    "....#w#.............",
    "....#ww#............",
    "....#www#...........",
    "....#wwww#..........",
    "....#wwwww#.........",
    "....#wwwwww#........",
    "....#wwwwwww#.......",
    "....#wwwwwwww#......",
    "....#wwwww#####.....",
    "....#ww#ww#.........",
    "....#w#.#ww#........",
    "....##..#ww#........",
    "....#....#ww#.......",
    ".........#ww#.......",
    "..........##........",
    "....................",
    "....................",
};
static_assert(EveryRowIs(kPointerArrow, 20));

constexpr const char *kEllipseOutline[20] = {
    "....................",
    "....................",
    "....................",
    "....................",
    "......########......",
    "....##........##....",
    "...#............#...",
    "..#..............#..",
    "..#..............#..",
    ".#................#.",
    ".#................#.",
    "..#..............#..",
    "..#..............#..",
    "...#............#...",
    "....##........##....",
    "......########......",
    "....................",
    "....................",
    "....................",
    "....................",
};
static_assert(EveryRowIs(kEllipseOutline, 20));

constexpr const char *kPolygonOutline[20] = {
    "....................",
    "....................",
    "........##..........",
    ".......#..##........",
    "......#.....##......",
    ".....#........##....",
    "....#...........#...",
    "...#.............#..",
    "..#...............#.",
    "...#..............#.",
    "....#.............#.",
    ".....#...........#..",
    "....#...........#...",
    "...#...........#....",
    "..#...........#.....",
    "..#..........#......",
    "...####.....#.......",
    ".......######.......",
    "....................",
    "....................",
};
static_assert(EveryRowIs(kPolygonOutline, 20));

// A red arrow pointing at the middle one of five bars: the window level goes to the ROI.
constexpr const char *kJumpToLevel[16] = {
    "................",
    "..........kkkkkk",
    "..........kkkkkk",
    "................",
    ".....r....kkkkkk",
    ".....rr...kkkkkk",
    ".....rrr........",
    "rrrrrrrrr.rrrrrr",
    "rrrrrrrrr.rrrrrr",
    ".....rrr........",
    ".....rr...kkkkkk",
    ".....r....kkkkkk",
    "................",
    "..........kkkkkk",
    "..........kkkkkk",
    "................",
};
static_assert(EveryRowIs(kJumpToLevel, 16));

// A circle open at the top right, where the arrow head points back along it.
constexpr const char *kResetArrow[16] = {
    "................",
    ".....bbbbb......",
    "...bbb...bb.b...",
    "..bb......bbb...",
    "..b......bbbb...",
    ".bb.............",
    ".b..............",
    ".b..............",
    ".b...........b..",
    ".b...........b..",
    ".bb.........bb..",
    "..b.........b...",
    "..bb.......bb...",
    "...bbb...bbb....",
    ".....bbbbb......",
    "................",
};
static_assert(EveryRowIs(kResetArrow, 16));

constexpr const char *kCloseCross[16] = {
    "................",
    "................",
    "..bb........bb..",
    "..bbb......bbb..",
    "...bbb....bbb...",
    "....bbb..bbb....",
    ".....bbbbbb.....",
    "......bbbb......",
    "......bbbb......",
    ".....bbbbbb.....",
    "....bbb..bbb....",
    "...bbb....bbb...",
    "..bbb......bbb..",
    "..bb........bb..",
    "................",
    "................",
};
static_assert(EveryRowIs(kCloseCross, 16));

// A view of one of the tables above; it owns nothing, and the tables live as long as the program.
// In the default value Rows is null, which is harmless only because a height of 0 keeps the loops
// from reading it.
struct TArt {
  const char *const *Rows = nullptr;
  int Width = 0;
  int Height = 0;
};

// The height comes from the array's own bound and cannot disagree with it. The width is given by
// hand and must be the one asserted for that table, since a larger one would make DrawGlyph read
// past the end of each row.
template <int Rows>
TArt ArtOf(const char *const (&Letters)[Rows], int Width) {
  return TArt{Letters, Width, Rows};
}

TArt Art(TGlyphKind Kind) {
  switch (Kind) {
    case TGlyphKind::PointerArrow: return ArtOf(kPointerArrow, 20);
    case TGlyphKind::EllipseOutline: return ArtOf(kEllipseOutline, 20);
    case TGlyphKind::PolygonOutline: return ArtOf(kPolygonOutline, 20);
    case TGlyphKind::JumpToLevel: return ArtOf(kJumpToLevel, 16);
    case TGlyphKind::ResetArrow: return ArtOf(kResetArrow, 16);
    case TGlyphKind::CloseCross: return ArtOf(kCloseCross, 16);
    // None, like a value outside the enumeration, leaves the switch and gets the empty picture.
    case TGlyphKind::None: break;
  }
  return TArt{};
}

}  // namespace

SIZE GlyphSize(TGlyphKind Kind) {
  TArt A = Art(Kind);
  return SIZE{A.Width, A.Height};
}

void DrawGlyph(HDC DC, TGlyphKind Kind, int X, int Y, bool Enabled) {
  TArt A = Art(Kind);
  // The system colours are read at each call, so a changed colour scheme takes effect at the next
  // drawing.
  const COLORREF Highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF Shadow = GetSysColor(COLOR_BTNSHADOW);
  // Disabled: every dark pixel becomes a shadow with a highlight below and to the right, in
  // two passes so that no highlight covers a shadow.
  for (int Pass = Enabled ? 1 : 0; Pass < 2; ++Pass) {
    for (int Row = 0; Row < A.Height; ++Row) {
      for (int Column = 0; Column < A.Width; ++Column) {
        const COLORREF Color = ColorOf(A.Rows[Row][Column]);
        if (Color == kTransparent) continue;
        if (Enabled) {
          SetPixelV(DC, X + Column, Y + Row, Color);
        } else if (Color != RGB(255, 255, 255)) {
          // The highlight pass comes first, shifted by one. With the pointer arrow at (10, 10),
          // the black pixel in row 1, column 4 puts a highlight at (15, 12); the black pixel in
          // row 2, column 5 then puts its shadow on that same spot. A dark pixel in the last
          // column or row puts its highlight one pixel outside the size GlyphSize gives.
          const int Shift = Pass == 0 ? 1 : 0;
          SetPixelV(DC, X + Column + Shift, Y + Row + Shift, Pass == 0 ? Highlight : Shadow);
        }
      }
    }
  }
}

}  // namespace platform::win32

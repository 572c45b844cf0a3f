// One table of lines for the two halves of one claim: the Windows test holds the pen line rule
// to GDI's LineTo under Wine, the native test holds the headless canvas to the rule, so the
// headless canvas draws GDI's pixels on every line of the table.
//
// The table has a line with a tie in every octant (where GDI's bias decides the pixel), long
// shallow and steep lines with and without ties, the axes and diagonals, a zero-length line,
// single steps, and lines that leave the bitmap; each is drawn in both directions. After them
// come the lines from the middle of the bitmap to every point within 12 pixels of it.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "raster/PenLine.h"

namespace penlines {

constexpr int32_t kWidth = 48;
constexpr int32_t kHeight = 40;

struct TLine {
  std::string Name;
  int32_t X0 = 0;
  int32_t Y0 = 0;
  int32_t X1 = 0;
  int32_t Y1 = 0;
};

inline std::vector<TLine> AllLines() {
  const TLine Table[] = {
      {"tie, flat, right and down", 8, 8, 12, 10},
      {"tie, flat, right and up", 8, 30, 12, 28},
      {"tie, flat, left and down", 40, 8, 36, 10},
      {"tie, flat, left and up", 40, 30, 36, 28},
      {"tie, steep, right and down", 20, 4, 22, 8},
      {"tie, steep, right and up", 20, 36, 22, 32},
      {"tie, steep, left and down", 28, 4, 26, 8},
      {"tie, steep, left and up", 28, 36, 26, 32},
      {"long shallow", 1, 3, 46, 11},
      {"long shallow with ties", 2, 30, 46, 19},
      {"long steep", 3, 1, 9, 38},
      {"long steep with ties", 40, 2, 30, 38},
      {"diagonal", 5, 5, 25, 25},
      {"other diagonal", 30, 5, 10, 25},
      {"horizontal", 3, 20, 40, 20},
      {"vertical", 20, 2, 20, 35},
      {"zero length", 12, 12, 12, 12},
      {"one step", 12, 12, 13, 13},
      {"knight's move", 12, 12, 14, 13},
      {"across the corners", -10, -5, 60, 45},
      {"in from far off", -100000, 3, 100000, 30},
  };
  std::vector<TLine> Lines;
  for (const TLine &Line : Table) {
    Lines.push_back(Line);
    Lines.push_back(TLine{Line.Name + ", reversed", Line.X1, Line.Y1, Line.X0, Line.Y0});
  }
  const int32_t X = kWidth / 2;
  const int32_t Y = kHeight / 2;
  for (int32_t Dy = -12; Dy <= 12; ++Dy) {
    for (int32_t Dx = -12; Dx <= 12; ++Dx) {
      std::ostringstream Name;
      Name << "from the middle by (" << Dx << "," << Dy << ")";
      Lines.push_back(TLine{Name.str(), X, Y, X + Dx, Y + Dy});
    }
  }
  return Lines;
}

// A kWidth x kHeight mask, one byte a pixel, rows from the top.
using TMask = std::vector<uint8_t>;

// The pixels of the line by the pen line rule, cut to the bitmap.
inline TMask RulePixels(const TLine &Line) {
  TMask Mask(static_cast<size_t>(kWidth * kHeight), 0);
  const TPenLine Pen(Line.X0, Line.Y0, Line.X1, Line.Y1);
  for (int32_t Y = 0; Y < kHeight; ++Y) {
    const TRowRun Run = Pen.Row(Y);
    for (int32_t X = Run.X0; X < Run.X1; ++X) {
      if (X >= 0 && X < kWidth) Mask[static_cast<size_t>(Y * kWidth + X)] = 1;
    }
  }
  return Mask;
}

// The pixels where the two masks differ, each with the side that has it.
inline std::string Differences(const TMask &Drawn, const TMask &Rule) {
  std::ostringstream Out;
  for (size_t I = 0; I < Drawn.size(); ++I) {
    if (Drawn[I] == Rule[I]) continue;
    Out << " (" << static_cast<int32_t>(I) % kWidth << "," << static_cast<int32_t>(I) / kWidth
        << ")" << (Drawn[I] != 0 ? " only drawn" : " only the rule's");
  }
  return Out.str();
}

}  // namespace penlines

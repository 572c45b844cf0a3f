// The figures of one run of a Windows benchmark program, written to a file for
// scripts/bench.sh, which runs the program's 32-bit and 64-bit builds in turn and closes with
// each figure's median over their runs side by side. One line a figure, its fields separated
// by tabs: a key without spaces, the value, a result as text or "-", and the label the table
// prints. A result (a ROI's pixel count, mean and standard deviation, byte for byte) lets the
// table say whether the two DLLs computed the same.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class TFigureFile {
public:
  void Add(const std::string &Key, const std::string &Label, double Value,
           const std::string &Result = std::string()) {
    Figures_.push_back(TFigure{Key, Label, Value, Result});
  }

  void Write(const char *Path) const {
    std::FILE *Out = std::fopen(Path, "w");
    if (Out == nullptr) {
      std::printf("(the figures could not be written to %s)\n", Path);
      return;
    }
    for (const TFigure &F : Figures_) {
      std::fprintf(Out, "%s\t%.6f\t%s\t%s\n", F.Key.c_str(), F.Value,
                   F.Result.empty() ? "-" : F.Result.c_str(), F.Label.c_str());
    }
    std::fclose(Out);
  }

private:
  struct TFigure {
    std::string Key;
    std::string Label;
    double Value;
    std::string Result;
  };

  std::vector<TFigure> Figures_;
};

}  // namespace bench

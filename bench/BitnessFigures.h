// The figures of one run of a Windows benchmark program, kept so that the same program built
// for the other bitness can print its own beside them: the 32-bit program writes its figures to
// a file, the 64-bit one, run next, reads them and closes with both columns and their ratio.
// A figure may carry a result as text (a ROI's pixel count, mean and standard deviation, byte
// for byte), so that the table also says whether the two DLLs computed the same.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class TBitnessFigures {
public:
  // Key names the figure in the file and has no spaces; Label is what the table prints.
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
      std::fprintf(Out, "%s %.6f %s\n", F.Key.c_str(), F.Value,
                   F.Result.empty() ? "-" : F.Result.c_str());
    }
    std::fclose(Out);
  }

  // The closing table: this program's figures beside the other bitness's, read from Path, in
  // this program's order. The ratio is always the 64-bit figure over the 32-bit one, whichever
  // of the two programs prints it.
  void PrintBeside(const char *Path) const {
    const std::map<std::string, TOther> Other = ReadOther(Path);
    if (Other.empty()) {
      std::printf("\n(no figures of the other bitness in %s)\n", Path);
      return;
    }
    const bool This64 = sizeof(void *) == 8;
    std::printf("\nBoth DLLs, from this run: the 32-bit program with the 32-bit DLL, then the "
                "64-bit program with the\n64-bit DLL. Microseconds but where named; results: "
                "the same pixel count, mean and standard\ndeviation, byte for byte.\n");
    std::printf("%-52s %11s %11s %8s %8s\n", "figure", "x86", "x64", "x64/x86", "results");
    for (const TFigure &F : Figures_) {
      const auto Found = Other.find(F.Key);
      if (Found == Other.end()) continue;
      const double X86 = This64 ? Found->second.Value : F.Value;
      const double X64 = This64 ? F.Value : Found->second.Value;
      const char *Results = "";
      if (!F.Result.empty()) Results = F.Result == Found->second.Result ? "same" : "DIFFER";
      std::printf("%-52s %11.2f %11.2f %7.2fx %8s\n", F.Label.c_str(), X86, X64,
                  X86 > 0 ? X64 / X86 : 0.0, Results);
    }
  }

private:
  struct TFigure {
    std::string Key;
    std::string Label;
    double Value;
    std::string Result;
  };
  struct TOther {
    double Value;
    std::string Result;
  };

  static std::map<std::string, TOther> ReadOther(const char *Path) {
    std::map<std::string, TOther> Other;
    std::FILE *In = std::fopen(Path, "r");
    if (In == nullptr) return Other;
    char Key[128];
    double Value = 0;
    char Result[128];
    while (std::fscanf(In, "%127s %lf %127s", Key, &Value, Result) == 3) {
      Other[Key] = TOther{Value, std::string(Result) == "-" ? std::string() : Result};
    }
    std::fclose(In);
    return Other;
  }

  std::vector<TFigure> Figures_;
};

}  // namespace bench

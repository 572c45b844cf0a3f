// What the benchmark programs share: repetitions by default, a reporter that keeps each
// benchmark's median time, and the closing table of ratios, all from one run of the program.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// Keeps the median time of every benchmark, or the time of its only run, for the closing table.
class TMedianReporter : public benchmark::ConsoleReporter {
public:
  // Plain tables without colour codes, so that the output can be pasted into notes.
  TMedianReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run> &Runs) override {
    for (const Run &R : Runs) {
      if (R.error_occurred) continue;
      const std::string Name = R.run_name.str();
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") {
        Medians[Name] = R.GetAdjustedRealTime();
      } else if (R.run_type == Run::RT_Iteration && Medians.count(Name) == 0) {
        Singles[Name] = R.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(Runs);
  }

  // The median real time of the benchmark in its own unit, or the time of its only run; false
  // when it did not run (filtered out).
  bool Time(const std::string &Name, double &Out) const {
    const auto Median = Medians.find(Name);
    if (Median != Medians.end()) {
      Out = Median->second;
      return true;
    }
    const auto Single = Singles.find(Name);
    if (Single == Singles.end()) return false;
    Out = Single->second;
    return true;
  }

private:
  std::map<std::string, double> Medians;
  std::map<std::string, double> Singles;
};

// Initialises Google Benchmark, runs every benchmark and shuts down. Unless the command line
// says otherwise (its arguments come after these defaults and win), each benchmark is repeated
// five times with the repetitions of all benchmarks interleaved in random order, and only the
// aggregates are printed: the medians the ratios are made of then come from the same stretch
// of time and are not thrown by other work on the machine.
inline void RunAll(int argc, char **argv, TMedianReporter &Reporter) {
  std::vector<std::string> Defaults = {"--benchmark_repetitions=5",
                                       "--benchmark_enable_random_interleaving=true",
                                       "--benchmark_report_aggregates_only=true",
                                       "--benchmark_min_time=0.2"};
  std::vector<char *> Arguments;
  Arguments.push_back(argv[0]);
  for (std::string &D : Defaults) Arguments.push_back(D.data());
  for (int I = 1; I < argc; ++I) Arguments.push_back(argv[I]);
  int Count = static_cast<int>(Arguments.size());
  benchmark::Initialize(&Count, Arguments.data());
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
}

}  // namespace bench

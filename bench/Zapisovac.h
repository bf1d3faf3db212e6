// A console reporter that also keeps each benchmark's median processor time per iteration, in
// nanoseconds, by its name and arguments ("BM_X/1"), for the ratios a benchmark prints at its
// end. The one run is kept when a benchmark is not repeated. Processor time leaves out waiting
// for a core on a busy machine. The median reported time is kept as well (Realny): for a
// benchmark that reports its own time (UseManualTime), the time it measured.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvela_bench {

// The library's reading of the command line, which leaves the program's own arguments in argv;
// false when it holds an argument the library does not know (it has said so), and the program
// then ends with 1.
inline bool ReadArguments(int& argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

// Runs the benchmarks the command line chose, reporting to Reporter, and ends the library's run.
inline void RunBenchmarks(benchmark::BenchmarkReporter& Reporter) {
  benchmark::RunSpecifiedBenchmarks(&Reporter);
  benchmark::Shutdown();
}

// How a benchmark prints whether its target holds.
inline const char* Splneno(bool Ano) {
  return Ano ? "met" : "NOT MET";
}

class TZapisovac : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      if (R.error_occurred) {
        continue;
      }
      const std::string Jmeno = R.run_name.function_name + "/" + R.run_name.args;
      const double NaNs = R.time_unit == benchmark::kMillisecond   ? 1e6
                          : R.time_unit == benchmark::kMicrosecond ? 1e3
                                                                   : 1.0;
      const double Ns = R.GetAdjustedCPUTime() * NaNs;
      const double Realne = R.GetAdjustedRealTime() * NaNs;
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") {
        Casy[Jmeno] = Ns;
        Realne_[Jmeno] = Realne;
      } else if (R.run_type == Run::RT_Iteration) {
        Casy.emplace(Jmeno, Ns);
        Realne_.emplace(Jmeno, Realne);
      }
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  // The time kept for Jmeno; 0 when it did not run.
  double Cas(const std::string& Jmeno) const {
    const auto It = Casy.find(Jmeno);
    return It == Casy.end() ? 0.0 : It->second;
  }
  // The reported (real or manual) time kept for Jmeno, in nanoseconds; 0 when it did not run.
  double Realny(const std::string& Jmeno) const {
    const auto It = Realne_.find(Jmeno);
    return It == Realne_.end() ? 0.0 : It->second;
  }
  std::map<std::string, double> Casy;

 private:
  std::map<std::string, double> Realne_;
};

}  // namespace orvela_bench

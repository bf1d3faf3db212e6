// A console reporter that also keeps each benchmark's median processor time per iteration, in
// nanoseconds, by its name and arguments ("BM_X/1"), for the ratios a benchmark prints at its
// end. The one run is kept when a benchmark is not repeated. Processor time leaves out waiting
// for a core on a busy machine.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace orvela_bench {

class TZapisovac : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& Runs) override {
    for (const Run& R : Runs) {
      if (R.error_occurred) {
        continue;
      }
      const std::string Jmeno = R.run_name.function_name + "/" + R.run_name.args;
      const double Ns = R.GetAdjustedCPUTime() * (R.time_unit == benchmark::kMillisecond   ? 1e6
                                                  : R.time_unit == benchmark::kMicrosecond ? 1e3
                                                                                           : 1.0);
      if (R.run_type == Run::RT_Aggregate && R.aggregate_name == "median") {
        Casy[Jmeno] = Ns;
      } else if (R.run_type == Run::RT_Iteration) {
        Casy.emplace(Jmeno, Ns);
      }
    }
    ConsoleReporter::ReportRuns(Runs);
  }
  // The time kept for Jmeno; 0 when it did not run.
  double Cas(const std::string& Jmeno) const {
    const auto It = Casy.find(Jmeno);
    return It == Casy.end() ? 0.0 : It->second;
  }
  std::map<std::string, double> Casy;
};

}  // namespace orvela_bench

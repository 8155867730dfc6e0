#pragma once
// What the benchmarks print at the end of a run: each case's time per
// iteration as the median and the best of its repetitions (or the one run),
// in the case's own unit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench {

// The statistic "min" of a case's repetitions: the best of them.
inline double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.str();
      const double time = run.GetAdjustedRealTime();
      if (run.run_type == Run::RT_Iteration && run.repetitions <= 1) {
        median_[name] = best_[name] = time;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        median_[name] = time;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
        best_[name] = time;
      }
    }
  }

  // False when the case did not run; its median and best otherwise.
  bool Times(const std::string& name, double* median, double* best) const {
    const auto m = median_.find(name);
    if (m == median_.end()) return false;
    const auto b = best_.find(name);
    *median = m->second;
    *best = b == best_.end() ? m->second : b->second;
    return true;
  }
  // Every case that ran, by name.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& [name, time] : median_) names.push_back(name);
    return names;
  }

 private:
  std::map<std::string, double> median_;
  std::map<std::string, double> best_;
};

}  // namespace bench

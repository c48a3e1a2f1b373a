#pragma once

/// The benchmarks' reports, checked to be written whole. A report that standard output or the file of
/// `--benchmark_out` did not take to its last byte, as on a full disk, is told on standard error and fails the run,
/// where the benchmark library would say nothing and succeed.

#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// Runs the benchmarks chosen on the command line, after `benchmark::Initialize` has read it; `words` are its words as
/// they stood before. Returns whether every report was written whole.
bool RunWithWholeReports(const std::vector<std::string>& words);

/// Whether the line reached standard output whole, told on standard error when it did not.
bool PrintWhole(std::string_view line);

}  // namespace tindrel

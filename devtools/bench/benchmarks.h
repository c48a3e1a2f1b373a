#pragma once

namespace tindrel {

/// Registers the benchmarks of the heaviest level. Each is labelled with its budget.
void RegisterBenchmarks();

}  // namespace tindrel

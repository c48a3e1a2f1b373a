#pragma once

namespace tindrel {

/// Registers the benchmarks of the heaviest level, and of the home screen left idle. Each is labelled with its budget.
void RegisterBenchmarks();

}  // namespace tindrel

#pragma once

#include <cstdint>

namespace tindrel {

/// How often this thread has called `operator new`, which a program that uses this has replaced.
std::int64_t AllocationCount();

}  // namespace tindrel

/*
 * Counts calls of `operator new` in a counter for each thread, and passes the requests on to
 * `malloc`. In a build with the address sanitizer nothing is replaced, so the count stays 0.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

constinit thread_local std::int64_t allocations = 0;

}  // namespace

std::int64_t tindrel::AllocationCount() {
    return allocations;
}

// The address sanitizer must see every allocation itself.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

#endif

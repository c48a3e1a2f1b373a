/*
 * Reports a fatal message on standard error, then aborts without unwinding.
 */
#include "engine/core/service.h"

#include <cstdio>
#include <cstdlib>

namespace tindrel {

void ServiceFault(const char* what) {
    std::fprintf(stderr, "Fatal: %s\n", what);
    std::abort();
}

}  // namespace tindrel

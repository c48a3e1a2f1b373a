#include "engine/core/per_run.h"

namespace tindrel {

RunStorage::~RunStorage() {
    // A value may use another while it goes, and so bring that one back.
    while (!_slots.empty()) {
        std::vector<std::shared_ptr<void>> leaving;
        leaving.swap(_slots);
    }
}

std::size_t RunStorage::NewSlot() {
    // Slots are handed out while statics are initialised, before there is a second thread.
    static std::size_t count = 0;
    return count++;
}

}  // namespace tindrel

/*
 * Ends an object's life for its handles: the destructor marks the shared record dead, then gives
 * up its own hold.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace tindrel {

void detail::Release(Lifeline* line) {
    if (--line->holders == 0) delete line;
}

void detail::ThrowEmptyRef() {
    throw std::logic_error("An empty or destroyed object was used");
}

Referable::Referable() : _line(new detail::Lifeline) {}

Referable::~Referable() {
    // Comes before the release, which may free the record that this writes to.
    Expire();
    detail::Release(_line);
}

}  // namespace tindrel

/*
 * Builds node trees from templates found by address, asking the resolver when there is no entry;
 * the deferred form posts the same lookup to the world.
 */
#include "engine/scene/catalogue.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tindrel {

Node* Catalogue::Instantiate(std::string_view address, Node* parent) const {
    const auto entry = _entries.find(address);
    // The resolver's answer is not added to `_entries`, so such an address is resolved anew each
    // time.
    const Build build = entry != _entries.end() ? entry->second : _resolver ? _resolver(address) : nullptr;
    if (!build) {
        Log::Error("Missing template \"{}\"", address);
        return nullptr;
    }
    return &tindrel::Instantiate(build, parent);
}

void Catalogue::InstantiateAsync(std::string address, const Referable* owner, std::function<void(Node*)> done) const {
    World::Get().Post(owner,
                      [this, address = std::move(address), done = std::move(done)] { done(Instantiate(address)); });
}

}  // namespace tindrel

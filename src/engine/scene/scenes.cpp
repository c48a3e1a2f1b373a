/*
 * Keeps scene recipes by index and runs the requested one through World::ReplaceScene when
 * FinishLoading is called.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tindrel {

void Scenes::Define(int index, std::string name, Build build) {
    _definitions[index] = {std::move(name), std::move(build)};
}

void Scenes::FinishLoading() {
    if (!_requested) return;
    // The request is cleared before the building starts, so a Load made by the build itself stays
    // pending for the next call.
    const int index = *std::exchange(_requested, std::nullopt);
    const auto found = _definitions.find(index);
    if (found == _definitions.end()) {
        Log::Error("Missing scene {}", index);
        return;
    }

    const Definition& scene = found->second;
    World::Get().ReplaceScene([&](Node& root) {
        _activeIndex = index;
        _activeName = root.Name = scene.name;
        scene.build(root);
    });
}

}  // namespace tindrel

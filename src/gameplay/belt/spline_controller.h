#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

class BlockRowGroup;
class LevelController;
class SplineRounter;

/// The routes of a belt. The parent of its node is what slides away at a win, so that parent holds the whole belt and
/// nothing else. The belt also needs a `TriggerVolume` on a node tagged `Tags::FIRE_RANGE`.
class SplineController final : public Component {
public:
    struct Parts {
        Ref<SplineRounter> mainRoute;
        std::vector<Ref<SplineRounter>> sidesRoute;  ///< Only the lanes that the level uses: none, one or two.
        std::vector<Ref<Node>> sideCollider;         ///< Each lane's `TriggerVolume`, tagged from `Tags::LANES`.
    };

    explicit SplineController(Parts parts) : _parts(std::move(parts)) {}

    /// The hidden groups that have had all their ten rows.
    std::vector<Ref<BlockRowGroup>> BlockRowGroupsActive;

    SplineRounter* MainRoute() const { return _parts.mainRoute; }
    const std::vector<Ref<SplineRounter>>& SidesRoute() const { return _parts.sidesRoute; }

    /// Fills every route. Without lanes, all the level's rows go on the main route.
    void SetData(LevelController& level);
    void DisableColider(int index);

    void MoveBelt();

    /// Calls back once the belt is off the screen, or at once when the routes stand at the root.
    void MoveOutBelt(Callback callback);

private:
    Parts _parts;
};

}  // namespace tindrel

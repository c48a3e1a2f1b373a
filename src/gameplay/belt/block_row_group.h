#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tindrel {

class BlockRowController;

/// Up to ten lane rows whose colour is hidden, and which are revealed together. Once it has all ten it rides on the
/// sixth and shows its marker. Pooled.
class BlockRowGroup final : public Component {
public:
    struct Parts {
        Ref<Node> canvas;  ///< The marker: a child, which is turned to face the camera.
    };

    explicit BlockRowGroup(Parts parts) : _parts(std::move(parts)) {}

    bool IsHidden() const { return _isHidden; }
    void SetHidden(bool isHidden) { _isHidden = isHidden; }

    void AddRow(BlockRowController* row);
    void ActiveHightlight(bool isActive);

    /// Shows the rows' colour, and returns the group to its pool.
    void UnlockHidden();
    void ResetData();

private:
    Parts _parts;
    bool _isHidden = false;
    std::vector<Ref<BlockRowController>> _blockRowControllers;
};

}  // namespace tindrel

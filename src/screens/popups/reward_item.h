#pragma once

#include "data/chest_reward.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace tindrel {

class Image;
class Label;

/// One reward as a tile of the reward popup.
class RewardItem final : public Component {
public:
    struct Parts {
        Ref<Image> icon;
        Ref<Label> amountText;
        Ref<Node> hoursMark;  ///< The unit, for a quantity that is a time.
    };

    explicit RewardItem(Parts parts) : _parts(std::move(parts)) {}

    Image& Icon() const { return *_parts.icon; }

    /// A quantity of nothing is not written.
    void SetData(const ChestReward& data, Picture icon);

private:
    Parts _parts;
};

}  // namespace tindrel

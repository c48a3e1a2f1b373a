#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tindrel {

class AlphaGroup;
class Label;
class SaveTroubleView;

/// Tells the player, over every screen, while their progress is not reaching the disk, and for a moment once it does
/// again. It takes no taps, so play goes on beneath it. What befell the saved game itself it leaves to its trouble
/// view.
class SaveNotice final : public Component, public PerFrame {
public:
    static constexpr std::string_view NOT_SAVING = "Progress is not being saved";
    static constexpr std::string_view SAVING_AGAIN = "Progress is being saved again";

    /// How long the good news stays.
    static constexpr float SAVING_AGAIN_SECONDS = 3;

    struct Parts {
        Ref<AlphaGroup> group;
        Ref<Label> text;
        Ref<Node> warning;  ///< Beside the bad news,
        Ref<Node> check;    ///< and beside the good.
        Ref<SaveTroubleView> trouble;
        Ref<Node> place;  ///< Holds the pill, which is hidden while the trouble view is up and says as much itself.
    };

    explicit SaveNotice(Parts parts) : _parts(std::move(parts)) {}

private:
    void OnStart() override;
    void OnUpdate() override;

    void Show(bool isSaving);

    Parts _parts;
    bool _isSaving = true;
};

}  // namespace tindrel

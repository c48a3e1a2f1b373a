#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace tindrel {

class Image;
class Label;

/// A reward's picture with its number, "x3". A gained booster flies into its button as one.
class ItemReward final : public Component {
public:
    /// Of its template in the catalogue.
    static constexpr char ADDRESS[] = "Element/ItemReward";

    struct Parts {
        Ref<Image> preview;
        Ref<Label> textValue;
        Ref<Image> imgClone;  ///< Switched off; a claim rises as a copy of it.
    };

    explicit ItemReward(Parts parts) : _parts(std::move(parts)) {}

    Image& Preview() const { return *_parts.preview; }
    void SetData(const Picture& image, int value);

    /// A copy of the picture rises and fades, in real time.
    void ClaimAnimation(float delay);

private:
    void OnDisable() override;

    Parts _parts;
};

}  // namespace tindrel

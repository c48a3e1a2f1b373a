#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace tindrel {

/// The drawables of one figure that share a material, such as a body with its ears and feet.
class Skin final : public Component {
public:
    /// The part wears the skin's material from now on.
    void Cover(Drawable& part) {
        part.SetMaterial(_material);
        _parts.emplace_back(part);
    }

    const Material& GetMaterial() const { return _material; }
    void SetMaterial(const Material& material) {
        _material = material;
        for (Drawable* part : _parts) {
            if (part) part->SetMaterial(material);
        }
    }

private:
    Material _material;
    std::vector<Ref<Drawable>> _parts;
};

}  // namespace tindrel

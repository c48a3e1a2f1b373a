#pragma once

#include "engine/scene/component.h"

namespace tindrel {

class Model;
class SplineController;

/// A level's belt. When it starts it takes the theme's materials and has the loaded level set itself up.
class BeltController final : public Component {
public:
    struct Parts {
        Ref<tindrel::SplineController> splineController;
        Ref<Model> beltRenderer;         ///< Material slot 0 is the surface and slot 1 the border. May be empty.
        bool isReverseMaterial = false;  ///< The slots are the other way round.
    };

    explicit BeltController(Parts parts) : _parts(std::move(parts)) {}

    int Id = 0;

    tindrel::SplineController* SplineController() const { return _parts.splineController; }
    void SetSplineController(tindrel::SplineController* controller);

    void SetMaterial();

    /// Authoring: takes the first model below whose node's name starts with "Block", in any case.
    void GetComponentBeltRenderer();

private:
    void OnStart() override;

    Parts _parts;
};

}  // namespace tindrel

#pragma once

#include "gameplay/board/shooter_element.h"

namespace tindrel {

class Morph;

/// A shooter in a zip bag, which opens and closes in turn with every move.
class ZipShooter final : public ShooterElement {
public:
    struct Parts {
        bool isUnzipped = false;
        Ref<Node> coverObject;  ///< The whole bag; hidden when the shooter leaves.
        Ref<Morph> zipMesh;     ///< 0 is closed and 100 open. May be empty.
    };

    explicit ZipShooter(Parts parts) : ShooterElement(ElementKind::ZIP), _parts(std::move(parts)) {}

    bool CanSelected() const override { return _parts.isUnzipped; }

    void SetUnzipped(bool unzipped);

private:
    void OnStart() override;
    void OnDestroy() override;
    void HandleShooterChoiced(GridElement* element);

    void AnimateZip();
    float ZipWeight() const;

    Parts _parts;
};

}  // namespace tindrel

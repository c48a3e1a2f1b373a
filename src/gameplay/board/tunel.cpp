/*
 * Feeds queued shooters onto the board through one exit cell. Each moved-out event is checked
 * against that cell, and a match releases the shooter at _currentShooterIndex, which then slides
 * and grows into place before Arrive lets it be tapped. The same index drives the counter and the
 * border colour, so both are refreshed after it advances. Shooters should be filled before the
 * element is enabled, as the border is first coloured then.
 */
#include "gameplay/board/tunel.h"

#include "data/level_file.h"
#include "engine/animation/particle_effect.h"
#include "engine/physics/box_collider.h"
#include "engine/render/skin.h"
#include "engine/render/world_label.h"
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/normal_shooter.h"
#include "gameplay/flow/asset_manager.h"

namespace tindrel {
namespace {

/// In the order of `TunelDirection`.
constexpr float HEADINGS[] = {90, 270, 0, 180};
constexpr float EMERGE_SECONDS = 0.3f;
constexpr float PULSE_SCALE = 1.05f;
constexpr float PULSE_SECONDS = 0.15f;

}  // namespace

void Tunel::OnEnable() {
    EventManager::OnElementMovedOut->Subscribe(this, &Tunel::HandleElementMovedOut);
    UpdateBorderColor();
}

void Tunel::OnStart() {
    const Vec3 angles = EulerAngles(_parts.model->LocalRotation());
    // Only the turn about y is replaced; the model keeps its tilt about x and z.
    _parts.model->SetLocalRotation(Euler(angles.x, HEADINGS[static_cast<int>(Direction)], angles.z));
    UpdateCounterText();
}

void Tunel::OnDisable() {
    EventManager::OnElementMovedOut->Unsubscribe(this);
}

GridData Tunel::GetTargetGridData() const {
    const Cell exit = Cell{gridData.row, gridData.column}.Neighbour(Direction);
    return {exit.row, exit.column};
}

bool Tunel::IsPositionEmpty(const GridData& targetData) const {
    return !Grid()->ElementAt(targetData);
}

NormalShooter* Tunel::NextShooter() const {
    return _currentShooterIndex < Shooters.size() ? Shooters[_currentShooterIndex].Get() : nullptr;
}

void Tunel::HandleElementMovedOut(const GridData& movedOutData, Vec3 movedOutPosition) {
    const GridData exit = GetTargetGridData();
    // The event alone is not enough: the grid must also hold nothing at the exit, or two shooters
    // would share the cell.
    if (movedOutData.IsSameCell(exit) && IsPositionEmpty(exit)) SpawnShooterAtPosition(movedOutPosition);
}

void Tunel::SpawnShooterAtPosition(const Vec3& spawnPosition) {
    NormalShooter* shooter = NextShooter();
    if (!shooter) return;

    Node& node = shooter->Self();
    node.SetActive(true);
    node.SetPosition(Self().Position());
    // A disabled collider is what NormalShooter reads as still being on its way: it sleeps and
    // ignores selections until Arrive enables it.
    shooter->Collider().SetEnabled(false);
    if (_parts.spawnEffect) _parts.spawnEffect->Play();
    Tweens::Move(node, spawnPosition, EMERGE_SECONDS).SetEase(Ease::LINEAR);
    Tweens::Scale(node, 1, EMERGE_SECONDS).From(Vec3(0)).SetEase(Ease::LINEAR).OnComplete(shooter, [shooter] {
        shooter->Arrive();
    });
    Pulse();

    const GridData exit = GetTargetGridData();
    // The exit cell is written before the shooter joins the grid's elements, so it is never listed
    // under its old cell.
    shooter->gridData.row = exit.row;
    shooter->gridData.column = exit.column;
    Grid()->GridElements.emplace_back(shooter);
    // With three shooters, the first release moves the index from 0 to 1 and the counter then
    // reads 2.
    ++_currentShooterIndex;
    UpdateCounterText();
    UpdateBorderColor();
}

void Tunel::Pulse() {
    Node& model = *_parts.model;
    // The target is taken from the current scale, so a pulse cut off halfway would leave the model
    // larger each time.
    Tweens::Complete(&model);
    // Two loops of 0.15 s go up and back: a scale of 1 reaches 1.05 and is 1 again after 0.3 s.
    Tweens::Scale(model, model.LocalScale() * PULSE_SCALE, PULSE_SECONDS).SetLoops(2, Tween::Loop::BACK_AND_FORTH);
}

void Tunel::UpdateCounterText() {
    _parts.counterText->SetText(std::to_string(CountLeft()));
}

void Tunel::UpdateBorderColor() {
    const NormalShooter* next = NextShooter();
    // After the last release there is no next shooter, and the border keeps its last colour.
    if (!next || !next->gridData.shooterData) return;
    _parts.border->SetMaterial(AssetManager::Instance()->GetTunelMaterial(next->gridData.shooterData->color));
}

}  // namespace tindrel

/*
 * Manages the deck's slots: finding free ones, adding more and clearing them when a shooter is
 * spent. ReleaseShooter frees the slot immediately, while the shooter itself turns back, flies off
 * and is destroyed through a chain of callbacks that ends in FinishShooter. A slot can therefore
 * be claimed again before its last shooter has gone. IsHavedItem is the one flag that decides
 * whether a slot is free.
 */
#include "engine/tween/tweens.h"
#include "foundation/event_manager.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/asset_manager.h"
#include "gameplay/flow/feedback.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/flow/loaded_level.h"
#include "gameplay/shooter/shooter_controller.h"

namespace tindrel {
namespace {

constexpr Vec3 POS_LEFT{0.7f, 0, 0.35f};
constexpr Vec3 POS_RIGHT{-0.7f, 0, 0.35f};
constexpr float SLOT_GROW_SECONDS = 0.5f;
constexpr float SLOT_MOVE_SECONDS = 0.3f;

constexpr float FLY_OFF_TOP = 3;
constexpr float FLY_OFF_BOTTOM = -2;
constexpr float FLY_OFF_SCALE = 0.5f;
constexpr float FLY_OFF_HALF_SECONDS = 0.25f;
constexpr float SUPER_SHOT_TAIL = 0.01f;

bool IsFree(const QueueElement* slot) {
    return slot && !slot->IsHavedItem;
}

void FinishShooter(ShooterController& shooter) {
    GameController* game = GameController::Instance();
    // Another shooter may leave in the middle of a super shot.
    if (shooter.IsSuperShooter)
        game->After(RealSeconds(SUPER_SHOT_TAIL), [game] { game->IsUsingSuperBooster = false; });
    shooter.Self().Destroy();
    game->OnShooterFinished();
}

void FlyOff(ShooterController& shooter) {
    Node& node = shooter.Self();
    AssetManager::Instance()->SpawnVFXVortex(node);
    // Up for 0.25 seconds, then down and shrinking together for another 0.25. The sound comes at
    // the top, and the shooter is destroyed only at the end.
    Tweens::NewSequence(node)
        .Append(Tweens::MoveLocal(node, Axis::Y, FLY_OFF_TOP, FLY_OFF_HALF_SECONDS).SetEase(Ease::OUT_SINE))
        .AppendCallback([] {
            Feedback::Vibrate(VibrationType::Light);
            Feedback::PlaySound(Configs::SOUND_INDEX::SHOOTER_DONE);
        })
        .Append(Tweens::Scale(node, FLY_OFF_SCALE, FLY_OFF_HALF_SECONDS).SetEase(Ease::IN_SINE))
        .Join(Tweens::MoveLocal(node, Axis::Y, FLY_OFF_BOTTOM, FLY_OFF_HALF_SECONDS).SetEase(Ease::IN_SINE))
        .OnComplete(&shooter, [&shooter] { FinishShooter(shooter); });
}

}  // namespace

QueueElement* GridController::FirstFreeSlot() const {
    const auto slot = std::ranges::find_if(QueueElements, IsFree);
    return slot == QueueElements.end() ? nullptr : slot->Get();
}

bool GridController::CanContain(int amount) const {
    return std::ranges::count_if(QueueElements, IsFree) >= amount;
}

void GridController::AddDeck() {
    // Also keeps the index into positions below in range.
    if (std::ssize(QueueElements) >= Configs::MAX_DECK) return;

    QueueElement& added = Instantiate(_parts.deckTemplate, _parts.holderDeck);
    QueueElements.emplace_back(added);
    // MoveOutElement completes this growth if a shooter takes the slot early.
    Tweens::Scale(added.Self(), QueueElement::SCALE, SLOT_GROW_SECONDS).From(Vec3(0)).SetEase(Ease::OUT_QUART);

    const std::vector<Vec3> positions = GetEvenlyPositions(Configs::MAX_DECK);
    // The slot that fills the deck starts at its final place, so it only grows there while the
    // others slide.
    if (QueueElements.size() == positions.size()) added.Self().SetPosition(positions.back());
    for (std::size_t i = 0; i < QueueElements.size(); ++i) {
        Tweens::Move(QueueElements[i]->Self(), positions[i], SLOT_MOVE_SECONDS).SetEase(Ease::LINEAR);
    }
    LevelHud::Get().UpdateBoosterUI();
}

std::vector<Vec3> GridController::GetEvenlyPositions(int count) {
    // A single slot sits in the middle; the formula below would divide by zero for it.
    if (count == 1) return {Lerp(POS_LEFT, POS_RIGHT, 0.5f)};
    std::vector<Vec3> positions;
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Five slots get x values of 0.7, 0.35, 0, -0.35 and -0.7. The left end has the larger x.
        positions.push_back(Lerp(POS_LEFT, POS_RIGHT, static_cast<float>(i) / static_cast<float>(count - 1)));
    }
    return positions;
}

void GridController::ReleaseShooter(ShooterController& shooter) {
    LoadedLevel()->ReleaseShooter(shooter);
    // Freed before the toast check and the events below, so both see the deck without this
    // shooter.
    if (auto* slot = shooter.Self().GetInParents<QueueElement>()) slot->SetIsHavedItem(false);
    shooter.HideCountText();
    shooter.SetDefaultMesh();
    // The flight waits until the rotation has been reset.
    shooter.ResetRotate([&shooter] { FlyOff(shooter); });

    // IsDoneEffect is set once the last shooter has left the board. From then on the toast stays
    // on while a slot is taken, and goes off with the last release.
    if (GameController::Instance()->IsDoneEffect)
        LevelHud::Get().ShowToast(!std::ranges::all_of(QueueElements, IsFree));
    EventManager::OnUpdateProgression->Raise();
    EventManager::OnCheckSuperShooterBooster->Raise();
}

}  // namespace tindrel

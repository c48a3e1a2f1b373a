/*
 * Slides the board, the base block and the deck slots in and out, and opens play once the intro
 * has run. PlayIntro() shuts off taps and hangs BeginPlay() on the slots' slide, which starts
 * last. BeginPlay() then shows the tutorial, lifts the screen block, sets `_isPlaying` and lets
 * taps through again. PlayOutro() moves the same nodes away and leaves the play state alone.
 */
#include "engine/tween/tweens.h"
#include "foundation/screen_overlay.h"
#include "gameplay/belt/base_block.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/input_manager.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/level_hud.h"
#include "gameplay/tutorial/tutorial_manager.h"

namespace tindrel {
namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr float BOARD_INTRO_DISTANCE = 4;
constexpr float BOARD_INTRO_DELAY = 0.9f;
constexpr float GRID_OUTRO_DISTANCE = 3;
constexpr float BASE_OUTRO_DISTANCE = 4.5f;
constexpr float SLOT_DISTANCE = 2;
constexpr float SLOT_INTRO_DELAY = 1.5f;
constexpr float SLOT_OUTRO_DELAY = 0.3f;
constexpr std::size_t SLOTS_ON_THE_LEFT = 2;

float SlotOffset(std::size_t index) {
    // The sign serves both directions: slots 0 and 1 start the intro at +2 from their place and
    // end the outro there, the others at -2.
    return index < SLOTS_ON_THE_LEFT ? SLOT_DISTANCE : -SLOT_DISTANCE;
}

float Coordinate(const Node& node, Axis axis) {
    return node.Position()[static_cast<int>(axis)];
}

Tween& SlideIn(Node& node, Axis axis, float offset, float delay) {
    // The present position counts as the resting place, so the node must stand there when the
    // slide is set up. A call in mid-slide would make a displaced point its home.
    const float home = Coordinate(node, axis);
    return Tweens::Move(node, axis, home, SLIDE_SECONDS).From(home + offset).SetEase(Ease::OUT_BACK).SetDelay(delay);
}

Tween& SlideOut(Node& node, Axis axis, float offset) {
    return Tweens::Move(node, axis, Coordinate(node, axis) + offset, SLIDE_SECONDS).SetEase(Ease::IN_OUT_BACK);
}

void AllowTaps(bool isAllowed) {
    if (InputManager::Exists()) InputManager::Instance()->AllowClick = isAllowed;
}

}  // namespace

void LevelController::MoveMap(bool isIntro) {
    if (isIntro) {
        PlayIntro();
    } else {
        PlayOutro();
    }
}

void LevelController::PlayIntro() {
    SlideIn(_parts.gridController->Self(), Axis::Z, BOARD_INTRO_DISTANCE, BOARD_INTRO_DELAY);
    if (const auto* base = Self().GetInChildren<BaseBlock>()) {
        SlideIn(base->Self(), Axis::Z, BOARD_INTRO_DISTANCE, BOARD_INTRO_DELAY);
    }
    AllowTaps(false);

    const auto& slots = _parts.gridController->QueueElements;
    Tween* lastSlide = nullptr;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // The slots share one delay and duration, so whichever comes last in the list can stand
        // for them all. They end at 1.5 + 0.3 = 1.8 seconds, well after the board's 1.2.
        if (slots[i]) lastSlide = &SlideIn(slots[i]->Self(), Axis::X, SlotOffset(i), SLOT_INTRO_DELAY);
    }
    // Play waits for this callback, so a deck without slots does not reach BeginPlay() from here.
    if (lastSlide) lastSlide->OnComplete(this, [this] { BeginPlay(); });
}

void LevelController::BeginPlay() {
    LevelHud::Get().CheckHardLevelUI();
    TutorialManager::Instance()->CheckShowTut(_parts.tutInt);
    ScreenOverlay::Get().SetToggleBlockScreen(false);
    _isPlaying = true;
    AllowTaps(true);
}

void LevelController::PlayOutro() {
    SlideOut(_parts.gridController->Self(), Axis::Z, GRID_OUTRO_DISTANCE);
    if (const auto* base = Self().GetInChildren<BaseBlock>()) SlideOut(base->Self(), Axis::Z, BASE_OUTRO_DISTANCE);

    const auto& slots = _parts.gridController->QueueElements;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i]) SlideOut(slots[i]->Self(), Axis::X, SlotOffset(i)).SetDelay(SLOT_OUTRO_DELAY);
    }
}

}  // namespace tindrel

/*
 * Counts down with every selection it hears and shows the one box stage that matches the share of
 * the count left.
 */
#include "gameplay/board/un_box_shooter.h"

#include <cmath>

#include "engine/scene/node.h"

namespace tindrel {

void UnBoxShooter::OnStart() {
    _currentFreezeCount = _parts.freezeCount;
    Listen();
}

void UnBoxShooter::HandleShooterSelected(GridElement* /*element*/) {
    --_currentFreezeCount;
    ChangeBoxState();
}

void UnBoxShooter::ChangeBoxState() {
    const int last = static_cast<int>(_parts.boxStates.size()) - 1;
    const float left = Clamp01(static_cast<float>(_currentFreezeCount) / static_cast<float>(_parts.freezeCount));
    // Rounds down: with a count of 4 and three stages, 3 left gives 0.75 * 2 = 1.5, so stage 1
    // shows. Counts below zero are clamped to stage 0.
    const int shown = static_cast<int>(std::floor(left * static_cast<float>(last)));
    for (int piece = 0; piece <= last; ++piece) _parts.boxStates[piece]->SetActive(piece == shown);
}

}  // namespace tindrel

#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/per_run.h"
#include "foundation/configs.h"
#include "foundation/singleton.h"

namespace tindrel {

class GridElement;
struct GridData;

/// The hub through which the parts of the game notify each other without knowing each other. The events outlast
/// scenes and need no object: `EventManager::OnCheckShoot->Raise()`.
class EventManager final : public Singleton<EventManager> {
    template <class... Args>
    using Hub = PerRun<Event<Args...>>;

public:
    /// A row of the belt has become a target.
    static inline Hub<> OnCheckShoot;
    static inline Hub<> OnChangeTypeShoot;
    /// That element has just left the board.
    static inline Hub<GridElement*> OnShooterSelected;
    /// The cell that was vacated, and its place in the world.
    static inline Hub<const GridData&, Vec3> OnElementMovedOut;
    /// A turn was taken: with the element tapped, or with null by a rescue.
    static inline Hub<GridElement*> OnShooterChoice;
    /// Once for every bullet.
    static inline Hub<> OnShooterShot;
    static inline Hub<bool> OnToggleUI;
    static inline Hub<> OnCloseQueuePopup;
    static inline Hub<> OnCoinChanged;
    /// A booster's stock has changed.
    static inline Hub<> OnUpdateBooster;
    static inline Hub<> OnUseBooster;
    /// The lives or the window of infinite lives have changed.
    static inline Hub<> OnUpdateLives;
    static inline Hub<> OnCheckMoveShooterBooster;
    static inline Hub<> OnCheckSuperShooterBooster;
    static inline Hub<> OnUpdateUI;
    static inline Hub<> OnUpdatePopup;
    static inline Hub<> OnUpdateBeltSpeed;
    static inline Hub<> OnLose;
    /// A tap was accepted, which ends a tutorial's introduction.
    static inline Hub<> OnTutorialIntro;
    static inline Hub<> OnUpdateProgression;
    /// Whether the coin counter shows its plus.
    static inline Hub<bool> OnActivePlusCoin;
    /// The screen has changed its size.
    static inline Hub<> OnCheckReSolution;
    /// True for a win.
    static inline Hub<bool> OnCompleteLevel;
    static inline Hub<Configs::BOOSTER_TYPE> OnUseBoosterWithType;
    static inline Hub<> OnFreeCoinPackStateChange;
    /// The fetched remote values have been stored.
    static inline Hub<> OnRemoteFetched;
};

}  // namespace tindrel

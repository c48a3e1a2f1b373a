#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/data_booters_so.h"
#include "data/level_group_data_so.h"
#include "engine/scene/catalogue.h"
#include "foundation/shot_mood.h"
#include "foundation/singleton.h"
#include "gameplay/flow/booster_state.h"

namespace tindrel {

class BlockRowController;
class Drawable;
class Label;
class LevelController;

/// The gameplay scene's manager. It chooses and loads the player's level, counts its shooters out, runs the win and
/// unloads it again, and it holds the flags that the board, the shooters and the screens share.
///
/// It loads the first level in its creation step, and needs the scene's `AssetManager`, `SplineMovementManager`,
/// `BlockTransferManager`, `CameraController` and `InputManager`. A level is the catalogue's template at an address
/// such as "Level07", with a `LevelController` on its root.
class GameController final : public Singleton<GameController>, public ShotMood {
public:
    struct Parts {
        std::optional<LevelGroupDataSO> levelGroupData;  ///< `LevelGroupDataSO::Load()`.
        std::vector<Catalogue::Build> listGameUI;        ///< The standard HUD, then the alternative. May be empty.
        Ref<Label> textDebug;                            ///< Shows the level's address. May be empty.
        Ref<LevelController> levelTest;                  ///< A level placed in the scene, bound instead of a load.
        Ref<Drawable> planeRenderer;                     ///< The ground; it gets the theme's material.
        DataBootersSO dataBooters;                       ///< `DataBootersSO::Load()`.
        bool isSkipCheckBelt = false;                    ///< Sets a level up without waiting for its belt to start.
    };

    explicit GameController(Parts parts) : _parts(std::move(parts)) {}

    /// The last shooter has left the board, so each release earns praise.
    bool IsDoneEffect = false;

    /// Main rows that have been shot at and not yet refilled. While one is waiting for its lane, the lose test does
    /// not count the belt as full. It is 0 when a level loads, and only the two calls below change it.
    int CountRowEmpty() const { return _countRowEmpty; }

    /// A shot has claimed `row`. A main row counts as emptied until a lane refills it.
    void OnRowClaimed(const BlockRowController& row);

    /// A lane has refilled the emptied main row `row`.
    void OnRowRefilled(const BlockRowController& row);

    /// The win and the lose test run only while this holds. It holds at each load until a screen abandons the level.
    bool IsAllowWinLose() const { return _isAllowWinLose; }

    /// A screen is leaving or restarting the level: nothing that comes of it counts as a win or a lose.
    void AbandonLevel() { _isAllowWinLose = false; }

    /// False while a shooter jumps into the deck.
    bool AllowAddDeck = true;
    bool IsMoveShooter = false;

    /// From the tap that begins a super shot until its shooter has gone.
    bool IsUsingSuperBooster = false;

    bool IsHighShootSound() const override { return _isHighShootSound; }
    void SetIsHighShootSound(bool isHigh) { _isHighShootSound = isHigh; }

    BOOSTER_STATE CurrentBooster() const { return _currentBooster; }

    /// Also slides the HUD's booster panel, and animates the shooters that the move booster could take.
    void SetCurrentBooster(BOOSTER_STATE booster);

    /// Null between levels.
    LevelController* CurrentLevel() const { return _currentLevel; }
    bool IsHardLevel() const;

    /// From 0 to 1; 1 between levels.
    float GetLevelProgress() const;

    /// The address of the current level, or of that one, with the variant that the remote values choose.
    std::string GetLevelPath() const;
    std::string GetLevelPath(int level) const;

    /// Both are empty when their remote record does not apply.
    static std::string GetLevelFallBackSuffix(int level);
    static std::string GetLevelABTestingSuffix(int level);

    /// The level is bound on the next frame. `isError` asks for the plain address, after a variant has failed.
    void LoadLevel(bool isError);

    /// Also abandons a load that is under way.
    void UnloadLevel();

    void OnShooterFinished();
    void CheckWin();
    void WinGame();
    void LoadNextLevel();

    static bool IsShowRating();
    void CheckRatingCondition();

    void SetPlaneMaterial();

private:
    /// A run of levels that would not load, and the progress before it.
    struct FailedLoads {
        int count = 0;
        int currentLevel = 0;
        int unlockedLevel = 0;
    };

    void OnCreate() override;

    void Bind(LevelController& level);
    void OnLoadFinished(Node* loaded, const std::string& key, bool isError);
    void OnAssetLoadComplete(LevelController& level);
    void SkipFailedLevel();
    void GiveUpLoading();

    Parts _parts;
    Ref<LevelController> _currentLevel;
    BOOSTER_STATE _currentBooster = BOOSTER_STATE::NONE;
    bool _isHighShootSound = false;
    int _countRowEmpty = 0;
    bool _isAllowWinLose = true;
    int _activeShootersCount = 0;
    int _levelShooterCount = 0;
    bool _isGameWon = false;
    int _loadTicket = 0;  ///< Only the load that holds the latest one is bound.
    FailedLoads _failedLoads;
};

}  // namespace tindrel

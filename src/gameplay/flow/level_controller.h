#pragma once

#include <map>
#include <vector>

#include "data/level_data.h"
#include "engine/scene/component.h"

namespace tindrel {

class BeltController;
class BlockRowController;
class GridController;
class Model;
class ShooterController;
class SplineController;

/// The root component of a level. It sets the level up when its belt starts, plays the intro and the outro, keeps the
/// rows that can be shot at, decides when the level is lost, and counts what the screens report.
///
/// The grid, the deck slots and the belt all stand below its node. So may a `BaseBlock`, which slides with the grid
/// and therefore is not the grid's child.
class LevelController final : public Component, public PerFrame {
public:
    /// Of the board's first row.
    static constexpr float GRID_Z = 0.85f;

    struct Parts {
        std::vector<Ref<ShooterController>> shooters;  ///< All of them, also those queued in tunnels.
        std::vector<BulletData> listColor;             ///< One entry for every ten rows.
        Ref<tindrel::GridController> gridController;
        bool isResizeCamera = false;  ///< Fits the camera to the width of `bound` instead of the fixed set-up.
        Ref<Model> bound;
        Ref<Model> board;  ///< The tray under the board, which a super shot's zoom keeps whole in view.
        LevelData data;
        Configs::TYPE_LEVEL typeLevel = Configs::TYPE_LEVEL::NORMAL;
        int tutInt = -1;
    };

    using Rows = std::vector<Ref<BlockRowController>>;

    explicit LevelController(Parts parts);

    const LevelData& Data() const { return _parts.data; }
    void SetData(LevelData data) { _parts.data = std::move(data); }
    Configs::TYPE_LEVEL TypeLevel() const { return _parts.typeLevel; }
    void SetTypeLevel(Configs::TYPE_LEVEL type) { _parts.typeLevel = type; }

    /// Those not yet released: on the board, in tunnels and in the deck.
    const std::vector<Ref<ShooterController>>& Shooters() const { return _parts.shooters; }
    std::vector<Ref<ShooterController>>& Shooters() { return _parts.shooters; }
    const std::vector<BulletData>& ListColorSpawn() const { return _parts.listColor; }
    tindrel::GridController* GridController() const { return _parts.gridController; }

    /// Null until the belt has started.
    tindrel::SplineController* SplineController() const { return _splineController; }

    int TotalShooter() const { return _totalShooter; }
    int ReviveCount() const { return _reviveCount; }
    int BoosterCount() const { return _boosterCount; }
    bool IsInitialize() const { return _isInitialize; }
    bool IsPlaying() const { return _isPlaying; }

    /// The percentage of shooters released, rounded up.
    int Progression() const;

    /// Whole seconds of game time, rounded up.
    int GetPlayTime() const;

    // Set-up

    void SetBeltController(BeltController& belt);

    /// Fills the routes with rows and fits the camera.
    void SetData();

    /// Slides the board and the deck in or out. Play begins when the intro ends.
    void MoveMap(bool isIntro);

    // Targets: the rows in the firing zone, in their order of entry

    void AddTarget(BlockRowController& row);
    void RemoveTarget(BlockRowController& row);

    /// The first target of that colour, or null.
    BlockRowController* BlcokRowMatching(Configs::COLOR color) const;

    // The end of play

    /// True when it ended the level and opened a popup.
    bool CheckLoseCondition();
    void OnRevive();
    void StopCheckLose();
    void OnStuck();
    void ReleaseShooter(ShooterController& shooter);

    // The super shot

    /// The full rows of a colour that nobody is shooting or moving: the main route's, then each lane's from its front.
    Rows GetAllRowsByColor(Configs::COLOR color) const;

    /// Also those being shot. Each lane row goes in before the last entry so far.
    Rows GetSecondAllRowsByColor(Configs::COLOR color) const;

    /// Bullets that found no row. Five of them cancel one row that a lane has yet to spawn.
    void AddPendingBullets(Configs::COLOR color, int count);
    int PendingBullets(Configs::COLOR color) const;
    bool TryConsumeBlockRow(Configs::COLOR color);

    // Authoring

    void CheckListShooter() { _parts.shooters.clear(); }
    void CollectAllShooters();
    void GenerateColorsFromShooters();
    void GetGridControllerAndSetLocalZ();

private:
    void OnUpdate() override;
    void OnDisable() override;

    /// Fits the camera to the level.
    void GetBound() const;
    void OnUseBooster() { ++_boosterCount; }

    void PlayIntro();
    void PlayOutro();
    void BeginPlay();

    bool IsBeltAtCapacity() const;
    bool HasMatchingShooter() const;

    Parts _parts;
    Ref<tindrel::SplineController> _splineController;
    Rows _listTarget;
    std::map<Configs::COLOR, int> _pendingBulletsByColor;
    int _totalShooter = 0;
    int _reviveCount = 0;
    int _boosterCount = 0;
    float _playTime = 0;
    bool _isInitialize = false;
    bool _isPlaying = false;
};

}  // namespace tindrel

#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/singleton.h"
#include "gameplay/belt/spline_cache.h"

namespace tindrel {

class SplineContainer;

/// Carries the rows and the arrows along their splines, and owns the belt speed: the one multiplier that paces a whole
/// level. A place on a spline runs from 0 to 1. The frame step allocates nothing.
class SplineMovementManager final : public Singleton<SplineMovementManager>, public PerFrame {
public:
    /// Of main rows and arrows, in world units a second at belt speed 1.
    static constexpr float ROW_SPEED = 0.1f;

    struct Parts {
        int cacheResolution = 200;
        float lerpSpeed = 15;  ///< How briskly a node eases toward its place.
        bool useLerp = true;
        std::vector<std::function<void(Node&)>> arrowTheme;  ///< One for each theme, pointing along its root's +z.
        Ref<Node> arrowContainer;
    };

    /// A row on its spline.
    struct MovingRow {
        Ref<Node> transform;
        std::shared_ptr<const SplineCache> cache;
        float currentTime = 0;
        float speed = 0;
        float cachedSplineLength = 1;
        bool loop = true;
        SplineCache::Pose current;
        SplineCache::Pose target;

        void UpdateTime(float step);

        /// Moves that share of the way to the target pose.
        void UpdateTransform(float share);
        void SetPositionDirectly(float t);
    };

    /// An arrow travels just as a row of the loop does.
    using MovingArrow = MovingRow;

    explicit SplineMovementManager(Parts parts) : _parts(std::move(parts)) {}

    // Speed

    /// 0 while paused.
    float GetSpeed() const { return _isPause ? 0 : RunningSpeed(); }

    /// How long something that takes `seconds` at belt speed 1 takes now. A pause does not count.
    float AtBeltSpeed(float seconds) const { return seconds / RunningSpeed(); }

    void ResetSpeed();
    void FetchSpeed();
    bool IsSpeedUp() const { return _isSpeedUp; }
    void ToggleExtraMutiple();
    void PauseBelt(bool isPause);

    /// The end-game speed holds until the next reset, whether the speed is doubled or not.
    void SetEndGameMutiple() { _isWin = true; }

    // Rows

    /// A row without speed stays where it is put.
    void RegisterMovingRow(Node* rowTransform, SplineContainer* container, float startTime, float speed, bool loop,
                           float length);
    void UnregisterRow(const Node* rowTransform);

    /// Null when the row is not registered. Not to be kept.
    MovingRow* FindRow(const Node* rowTransform);
    void SetRowPosition(const Node* rowTransform, float t);
    void UpdateRowContainer(const Node* rowTransform, SplineContainer* container, float t);
    void ClearAllRows();

    // Arrows

    /// Spreads arrows over the spline, as many as suit the moving rows.
    void SpawnArrow(SplineContainer* container);
    void ActiveArrow(bool isActive);
    void ClearAllArrows();

private:
    struct CachedSpline {
        Ref<SplineContainer> container;
        std::shared_ptr<const SplineCache> cache;
    };

    void OnStart() override { ResetSpeed(); }
    void OnUpdate() override;

    /// Always above 0.
    float RunningSpeed() const;
    void Advance(std::vector<MovingRow>& riders, float step) const;
    void PutOn(MovingRow& rider, SplineContainer& container, float length, float t);
    void CreateNewArrow(const std::function<void(Node&)>& arrowTemplate);
    std::shared_ptr<const SplineCache> GetOrCreateSplineCache(SplineContainer& container);

    Parts _parts;
    std::vector<MovingRow> _movingRows;
    std::vector<MovingRow> _staticRows;
    std::vector<MovingArrow> _arrows;
    std::vector<CachedSpline> _splineCacheMap;
    float _speed = 2;
    float _speedEndGame = 5;
    bool _isPause = false;
    bool _isWin = false;
    bool _isSpeedUp = false;
};

}  // namespace tindrel

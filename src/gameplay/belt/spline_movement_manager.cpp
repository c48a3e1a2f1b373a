/*
 * Moves rows and arrows by one shared step a frame: elapsed time multiplied by the belt speed.
 * Advance turns the step into a new place for each moving rider, reads the pose there from a cache
 * shared along that spline, and eases the node toward it. Rows registered without speed sit in a
 * separate list that OnUpdate does not touch, so they move only when placed directly.
 */
#include "gameplay/belt/spline_movement_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/spline/spline.h"
#include "foundation/event_manager.h"
#include "foundation/screen_overlay.h"
#include "foundation/user_data.h"
#include "services/sdk/qv_data.h"

namespace tindrel {
namespace {

using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

constexpr int FIRST_TUTORIAL = 1;
constexpr float TUTORIAL_SPEED = 2.5f;
constexpr int LOWEST_REMOTE_SPEED = 20;
constexpr float REMOTE_SPEED_UNIT = 0.1f;
constexpr float SPEED_UP_MULTIPLE = 2;
constexpr std::size_t ROWS_PER_ARROW = 10;
constexpr std::size_t EXTRA_ARROWS = 2;

float RemoteSpeed(QuorvaneSDK::RemoteKey<int> key) {
    // The setting is in tenths and never counts as less than 20: 35 gives 3.5, while 5 or 0 gives
    // 2. This floor also keeps AtBeltSpeed from dividing by 0.
    return static_cast<float>(std::max(QV_Data::GetIntData(key), LOWEST_REMOTE_SPEED)) * REMOTE_SPEED_UNIT;
}

}  // namespace

void SplineMovementManager::MovingRow::UpdateTime(float step) {
    // Dividing by the length turns units into a share of the spline. At speed 0.1, length 10 and
    // step 0.5, the rider moves on by 0.005.
    currentTime += speed / cachedSplineLength * step;
    if (loop) {
        // Keeps the fraction, so 1.25 becomes 0.25 and -0.25 becomes 0.75.
        currentTime -= std::floor(currentTime);
    } else if (currentTime >= 1 || currentTime < 0) {
        currentTime = Clamp01(currentTime);
        // Advance now skips UpdateTime for this rider, but still eases it to its last target.
        speed = 0;
    }
    target = cache->GetCachedTransform(currentTime);
}

void SplineMovementManager::MovingRow::UpdateTransform(float share) {
    current = current.Toward(target, share);
    transform->SetPose(current.position, current.rotation);
}

void SplineMovementManager::MovingRow::SetPositionDirectly(float t) {
    currentTime = t;
    // Both poses are set, or the next UpdateTransform would ease the node away toward its old
    // target.
    current = target = cache->GetCachedTransform(t);
    transform->SetPose(current.position, current.rotation);
}

float SplineMovementManager::RunningSpeed() const {
    if (_isWin) return _speedEndGame;
    return _isSpeedUp ? _speed * SPEED_UP_MULTIPLE : _speed;
}

void SplineMovementManager::ResetSpeed() {
    FetchSpeed();
    _isPause = false;
    _isWin = false;
    if (!QV_Data::GetBoolData(QV_Config::REMOTE_KEEP_X2_SPEED)) _isSpeedUp = false;
    EventManager::OnUpdateBeltSpeed->Raise();
}

void SplineMovementManager::FetchSpeed() {
    // Until the first tutorial is completed the speed is fixed at 2.5, whatever the remote value
    // says.
    _speed = UserData::IsTutorialCompleted(FIRST_TUTORIAL) ? RemoteSpeed(QV_Config::REMOTE_BELT_SPEED) : TUTORIAL_SPEED;
    _speedEndGame = RemoteSpeed(QV_Config::REMOTE_BELT_SPEED_END_GAME);
}

void SplineMovementManager::ToggleExtraMutiple() {
    _isSpeedUp = !_isSpeedUp;
    EventManager::OnUpdateBeltSpeed->Raise();
}

void SplineMovementManager::PauseBelt(bool isPause) {
    _isPause = isPause;
    if (!isPause) FetchSpeed();
}

void SplineMovementManager::OnUpdate() {
    const float step = Time::Delta() * GetSpeed();
    Advance(_movingRows, step);
    Advance(_arrows, step);
}

void SplineMovementManager::Advance(std::vector<MovingRow>& riders, float step) const {
    std::erase_if(riders, [](const MovingRow& rider) { return !rider.transform; });
    // At 60 frames a second and belt speed 2 the step is about 0.033, so a lerpSpeed of 15 closes
    // half of the gap each frame. A long frame may push the share past 1, which Toward clamps.
    const float share = _parts.useLerp ? _parts.lerpSpeed * step : 1;
    for (MovingRow& rider : riders) {
        // An inactive rider keeps its place on the spline and goes on from there once it is active
        // again.
        if (!rider.transform->IsActiveSelf()) continue;
        if (rider.speed != 0) rider.UpdateTime(step);
        rider.UpdateTransform(share);
    }
}

std::shared_ptr<const SplineCache> SplineMovementManager::GetOrCreateSplineCache(SplineContainer& container) {
    for (const CachedSpline& cached : _splineCacheMap) {
        // The samples are not refreshed if the spline moves later; only ClearAllRows drops them
        // from this list.
        if (cached.container == &container) return cached.cache;
    }
    _splineCacheMap.push_back({container, std::make_shared<SplineCache>(container, _parts.cacheResolution)});
    return _splineCacheMap.back().cache;
}

void SplineMovementManager::PutOn(MovingRow& rider, SplineContainer& container, float length, float t) {
    rider.cache = GetOrCreateSplineCache(container);
    rider.cachedSplineLength = length;
    rider.SetPositionDirectly(t);
}

void SplineMovementManager::RegisterMovingRow(Node* rowTransform, SplineContainer* container, float startTime,
                                              float speed, bool loop, float length) {
    if (!rowTransform || !container) return;
    // Only a speed above 0 puts the row among those that OnUpdate advances.
    auto& rows = speed > 0 ? _movingRows : _staticRows;
    PutOn(rows.emplace_back(MovingRow{.transform = rowTransform, .speed = speed, .loop = loop}), *container, length,
          startTime);
}

void SplineMovementManager::UnregisterRow(const Node* rowTransform) {
    for (auto* rows : {&_movingRows, &_staticRows}) {
        std::erase_if(*rows, [rowTransform](const MovingRow& row) { return row.transform == rowTransform; });
    }
}

SplineMovementManager::MovingRow* SplineMovementManager::FindRow(const Node* rowTransform) {
    if (!rowTransform) return nullptr;
    for (auto* rows : {&_movingRows, &_staticRows}) {
        for (MovingRow& row : *rows) {
            // Points into the vector, so registering or removing a row can leave it dangling.
            if (row.transform == rowTransform) return &row;
        }
    }
    return nullptr;
}

void SplineMovementManager::SetRowPosition(const Node* rowTransform, float t) {
    if (MovingRow* row = FindRow(rowTransform)) row->SetPositionDirectly(t);
}

void SplineMovementManager::UpdateRowContainer(const Node* rowTransform, SplineContainer* container, float t) {
    MovingRow* row = FindRow(rowTransform);
    // Speed and looping carry over, and the row stays in the list it was in.
    if (row && container) PutOn(*row, *container, container->CalculateLength(), t);
}

void SplineMovementManager::ClearAllRows() {
    _movingRows.clear();
    _staticRows.clear();
    // Riders hold their own share of a cache, so arrows that stay can go on using theirs.
    _splineCacheMap.clear();
}

void SplineMovementManager::SpawnArrow(SplineContainer* container) {
    const auto theme = static_cast<std::size_t>(ScreenOverlay::Get().ThemeIndex());
    if (!container || theme >= _parts.arrowTheme.size()) return;

    std::erase_if(_arrows, [](const MovingArrow& arrow) { return !arrow.transform; });
    // 35 moving rows give 3 + 2 = 5 arrows, placed at 0, 0.2, 0.4, 0.6 and 0.8.
    const std::size_t count = _movingRows.size() / ROWS_PER_ARROW + EXTRA_ARROWS;
    for (std::size_t i = _arrows.size(); i < count; ++i) CreateNewArrow(_parts.arrowTheme[theme]);

    const float length = container->CalculateLength();
    // Runs over the arrows that exist, as CreateNewArrow adds none without a template. Those
    // beyond count are only switched off, ready for a belt with more rows.
    for (std::size_t i = 0; i < _arrows.size(); ++i) {
        _arrows[i].transform->SetActive(i < count);
        if (i < count) PutOn(_arrows[i], *container, length, static_cast<float>(i) / static_cast<float>(count));
    }
}

void SplineMovementManager::CreateNewArrow(const std::function<void(Node&)>& arrowTemplate) {
    if (!arrowTemplate) {
        Log::Warning("The arrow template is not assigned");
        return;
    }
    _arrows.push_back({.transform = Instantiate(arrowTemplate, _parts.arrowContainer), .speed = ROW_SPEED});
}

void SplineMovementManager::ActiveArrow(bool isActive) {
    for (const MovingArrow& arrow : _arrows) {
        if (arrow.transform) arrow.transform->SetActive(isActive);
    }
}

void SplineMovementManager::ClearAllArrows() {
    // The list is emptied first, so that code run by Destroy finds no arrows that are half gone.
    for (const MovingArrow& arrow : std::exchange(_arrows, {})) {
        if (arrow.transform) arrow.transform->Destroy();
    }
}

}  // namespace tindrel

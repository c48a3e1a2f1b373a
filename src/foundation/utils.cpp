/*
 * Implements the helpers for level numbers, clamped arithmetic, node layers, timing and curves.
 * They keep no state of their own, and the two level functions differ in how they go on past
 * TOTAL_LEVEL.
 */
#include "foundation/utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/text_utils.h"
#include "foundation/user_data.h"

namespace tindrel::Utils {
namespace {

using Configs::LOOP_START;
using Configs::TOTAL_LEVEL;

constexpr int CORNER_POINTS = 20;

}  // namespace

std::string GetMapId(int index) {
    if (index <= TOTAL_LEVEL) return IntToString(index);
    // With 100 levels and a loop start of 10, index 101 gives 11, 190 gives 100 and 191 gives 11
    // again. TOTAL_LEVEL must exceed LOOP_START, or the remainder has no valid divisor.
    return IntToString((index - TOTAL_LEVEL - 1) % (TOTAL_LEVEL - LOOP_START) + LOOP_START + 1);
}

std::string GetLevelId(int index) {
    if (index <= TOTAL_LEVEL) return IntToString(index);
    // This cycle runs through all levels, shifted by the skip. With 100 levels and a skip of 10,
    // 101 gives 11, 190 gives 100 and 191 gives 1.
    return IntToString((index % TOTAL_LEVEL + Configs::LEVEL_LOOP_SKIP - 1) % TOTAL_LEVEL + 1);
}

bool CheckInRange(int level, std::span<const int> array, int rangeStart, int rangeEnd) {
    return std::ranges::find(array, level) != array.end() || (rangeStart <= level && level <= rangeEnd);
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of any two ints exactly, so nothing overflows before the clamp.
    return TruncateToInt(static_cast<double>(a) + b);
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp must come before the cast, which is undefined for a value outside int. NaN would
    // pass through the clamp, hence the separate test.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool CheckShowAds() {
    return UserData::IsNoAds();
}

void SetLayer(Node& node, int layer) {
    node.ForEachNode(Node::Search::ALL, [layer](Node& each) { each.Layer = layer; });
}

void SetLayer(Node& node, Configs::LAYER layer) {
    SetLayer(node, static_cast<int>(layer));
}

Routine CheckPerSeconds(float seconds, Callback callback) {
    while (true) {
        // The wait comes first, so the callback does not run at the start.
        co_await Seconds(seconds);
        CallIfSet(callback);
    }
}

std::vector<Vec3> SmoothCorner(const std::array<Vec3, 3>& tempPath) {
    const auto& [from, corner, to] = tempPath;
    std::vector<Vec3> points;
    for (int i = 1; i <= CORNER_POINTS; ++i) {
        const float t = static_cast<float>(i) / CORNER_POINTS;
        // At i = 10, t is 0.5 and the point is a quarter `from`, half `corner` and a quarter `to`.
        // The last point, at t = 1, is `to`.
        points.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    return points;
}

void CheckFolder(const std::filesystem::path& path) {
    if (std::filesystem::create_directories(path)) Log::Info("Created directory: {}", path.string());
}

bool RandomBool() {
    return Random::Value() > 0.5f;
}

}  // namespace tindrel::Utils

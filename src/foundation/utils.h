#pragma once

/// Small helpers for levels, numbers and the scene. The rest of `Utils` is in text_utils.h, json_utils.h,
/// device_utils.h and reward.h.

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/routine.h"
#include "foundation/configs.h"

namespace tindrel {

class Node;

namespace Utils {

/// The number in the address of that level's template: "07". Past the last level the game cycles over those after
/// LOOP_START.
std::string GetMapId(int index);
std::string GetLevelId(int index);

/// Whether the level is listed or lies in the range, ends included.
bool CheckInRange(int level, std::span<const int> array, int rangeStart, int rangeEnd);

constexpr int BoolToInt(bool value) {
    return value ? 1 : 0;
}
constexpr bool IntToBool(int value) {
    return value == 1;
}

/// Both stop at the limits of an int. The second drops the fraction, and reads what is no number as 0.
int SaturatingAdd(int a, int b);
int TruncateToInt(double value);

/// Answers `UserData::IsNoAds`.
bool CheckShowAds();

/// For the node and all below it.
void SetLayer(Node& node, int layer);
void SetLayer(Node& node, Configs::LAYER layer);

/// Calls back every `seconds` of game time, for ever.
Routine CheckPerSeconds(float seconds, Callback callback);

/// Twenty points along the quadratic Bezier curve of those three, the first left out.
std::vector<Vec3> SmoothCorner(const std::array<Vec3, 3>& tempPath);

/// Creates the folder if it is missing.
void CheckFolder(const std::filesystem::path& path);

bool RandomBool();

template <class T>
void Shuffle(std::vector<T>& ts) {
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i) std::swap(ts[i], ts[Random::Range(i, count)]);
}

}  // namespace Utils
}  // namespace tindrel

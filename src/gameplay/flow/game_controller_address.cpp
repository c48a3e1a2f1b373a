/*
 * Works out the address of a level's template from remote records. A group record that names an
 * address wins outright. Otherwise the plain address gets a suffix: the fallback one, or the test
 * one if that is empty. A suffix record counts only if it parses and covers the level, so without
 * one the address stays plain.
 */
#include "data/level_variants.h"
#include "foundation/json_utils.h"
#include "foundation/user_data.h"
#include "gameplay/flow/game_controller.h"
#include "services/sdk/qv_data.h"
#include "services/statistics/level_statistics.h"

namespace tindrel {
namespace {

using QuorvaneSDK::QV_Data;
namespace QV_Config = QuorvaneSDK::QV_Config;

/// The remote record under that key, if there is one and it covers the level.
template <class Record>
std::optional<Record> RecordFor(int level, QuorvaneSDK::RemoteKey<std::string> key, std::string_view logTitle) {
    const std::string text = QV_Data::GetStringData(key);
    Log::Info("========> {} {}", logTitle, text);
    std::optional<Record> record = Utils::FromJson<Record>(text);
    return record && record->Matches(level) ? record : std::nullopt;
}

/// The statistics count the starts of one level only.
int StartsOf(int level) {
    // Starts counted for another level say nothing about this one, so they read as 0.
    return LevelStatistics::Level() == level ? LevelStatistics::PlayIndex() : 0;
}

}  // namespace

std::string GameController::GetLevelPath() const {
    return GetLevelPath(UserData::CurrentLevel());
}

std::string GameController::GetLevelPath(int level) const {
    if (_parts.levelGroupData) {
        std::string grouped =
            _parts.levelGroupData->CheckLevel(level, QV_Data::GetStringData(QV_Config::REMOTE_LEVEL_GROUP_DATA));
        if (!grouped.empty()) return grouped;
    }
    std::string suffix = GetLevelFallBackSuffix(level);
    if (suffix.empty()) suffix = GetLevelABTestingSuffix(level);
    return LevelAddress(level) + suffix;
}

std::string GameController::GetLevelFallBackSuffix(int level) {
    const auto record =
        RecordFor<LevelFallBackData>(level, QV_Config::REMOTE_LEVEL_FALLBACK_CONFIG, "Level Fall Back Data");
    // The starts must exceed the threshold: with a threshold of 3, the suffix is still empty at 3
    // and applies from 4.
    return record && StartsOf(level) > record->LoseThreshold ? record->Suffix : "";
}

std::string GameController::GetLevelABTestingSuffix(int level) {
    const auto record = RecordFor<LevelABTestingData>(level, QV_Config::REMOTE_LEVEL_TESTING_CONFIG, "AB Testing Data");
    return record ? record->Suffix : "";
}

}  // namespace tindrel

/*
 * Reads the service settings from a JSON file in an asset folder. Packaged picks the folder, In
 * reads the file, and Parse turns its text into settings; a failure in either of the last two is
 * logged and gives empty settings.
 */
#include "platform/service_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace tindrel {
namespace {

constexpr char SETTINGS_FILE[] = "data/services.json";

AdUnitIds ReadAdUnits(const nlohmann::json& units) {
    // A missing key or a value of the wrong type throws here, and Parse catches it.
    return {.interstitial = units.at("interstitial").get<std::vector<std::string>>(),
            .rewarded = units.at("rewarded").get<std::vector<std::string>>(),
            .banner = units.at("banner").get<std::string>(),
            .mrec = units.at("mrec").get<std::string>()};
}

}  // namespace

ServiceSettings ServiceSettings::Packaged() {
    return In(Assets::PackagedFolder());
}

ServiceSettings ServiceSettings::In(const std::filesystem::path& assetFolder) {
    const AssetFile file = ReadAssetFile(assetFolder / SETTINGS_FILE);
    if (file.content) return Parse(*file.content);
    Log::Error("{}", AssetFault(SETTINGS_FILE, file.fault));
    return {};
}

ServiceSettings ServiceSettings::Parse(std::string_view text) {
    try {
        const auto file = nlohmann::json::parse(text);
        // Filled as a local, so a failure halfway returns none of the fields already read.
        ServiceSettings settings;
        file.at("remoteUrl").get_to(settings.remoteUrl);
        file.at("attributionHost").get_to(settings.attributionHost);
        file.at("adsUserId").get_to(settings.adsUserId);
        settings.androidAdUnits = ReadAdUnits(file.at("adUnits").at("android"));
        settings.iosAdUnits = ReadAdUnits(file.at("adUnits").at("ios"));
        return settings;
    } catch (const nlohmann::json::exception& error) {
        // What the library says, without the name of its exception: "[json.exception.parse_error.101] parse error…".
        const std::string_view said = error.what();
        // "[json.exception.out_of_range.403] key 'mrec' not found" leaves " key 'mrec' not found",
        // whose leading space follows the colon in the message below. Without a bracket, npos + 1
        // is 0 and the whole text stays.
        const std::string_view why = said.substr(said.find(']') + 1);
        // Only a parse_error means broken syntax; the other kinds come from looking up or
        // converting values in JSON that was read.
        const bool isJson = dynamic_cast<const nlohmann::json::parse_error*>(&error) == nullptr;
        const char* fault = isJson ? "cannot be used" : "is not valid JSON";
        Log::Error("{}", AssetFault(SETTINGS_FILE, fmt::format("{}:{}", fault, why)));
        return {};
    }
}

}  // namespace tindrel

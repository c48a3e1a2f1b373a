#include "services/sdk/qv_remote_config.h"

#include "data/json_reader.h"
#include "engine/core/assets.h"
#include "foundation/number_text.h"
#include "services/sdk/qv_utils.h"

namespace tindrel::QuorvaneSDK {

std::span<const EnumName<RemoteConfigData::DATA_TYPE>> EnumNames(RemoteConfigData::DATA_TYPE) {
    using enum RemoteConfigData::DATA_TYPE;
    static constexpr EnumName<RemoteConfigData::DATA_TYPE> NAMES[] = {
        {NUMBER, "NUMBER"}, {BOOLEAN, "BOOLEAN"}, {STRING, "STRING"}};
    return NAMES;
}

namespace {

constexpr char RESOURCE_FILE[] = "data/remote_defaults.json";

/// The entry joins the list before its default is read, so that a bad default does not hide the key's stored value.
void ReadEntry(const JsonReader& item, std::vector<RemoteConfigData>& data) {
    data.push_back({item.Field("name").Text(), item.Field("type").Enum<RemoteConfigData::DATA_TYPE>()});
    RemoteConfigData& entry = data.back();
    const JsonReader defaultValue = item.Field("default");
    entry.defaultValue = defaultValue.Text();
    if (entry.type == RemoteConfigData::DATA_TYPE::NUMBER && !entry.DefaultAsInt()) {
        defaultValue.Fail("must be a whole number in decimal");
    }
}

}  // namespace

std::optional<int> RemoteConfigData::DefaultAsInt() const {
    return ParseNumber<int>(defaultValue);
}

std::optional<QV_RemoteConfig> QV_RemoteConfig::Load(std::string_view resource) {
    if (resource != RESOURCE || !Assets::Has(RESOURCE_FILE)) return std::nullopt;

    std::vector<JsonReader> items;
    try {
        items = JsonReader::Parse(Assets::Read(RESOURCE_FILE).value_or(""), RESOURCE_FILE).Items();
    } catch (const DataError& error) {
        QV_Utils::Log(error.what(), LogType::ERROR);
        return std::nullopt;
    }

    QV_RemoteConfig config;
    for (const JsonReader& item : items) {
        try {
            ReadEntry(item, config._data);
        } catch (const DataError& error) {
            QV_Utils::Log(error.what(), LogType::ERROR);
        }
    }
    return config;
}

}  // namespace tindrel::QuorvaneSDK

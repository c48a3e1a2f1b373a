/*
 * Loads the packaged list of remote keys from a JSON file, with each key's type and default text.
 * Entries are read one by one, so a faulty one is reported and the rest still load.
 */
#include "services/sdk/qv_remote_config.h"

#include "data/data_file.h"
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

void Complain(std::string_view message) {
    QV_Utils::Log(message, LogType::ERROR);
}

/// An entry needs its name and type. A bad default is reported but keeps the entry, so that it does not hide the key's
/// stored value.
RemoteConfigData ReadEntry(const JsonReader& item) {
    // Read outside `TryRead`, so a missing name or type fails the whole entry.
    RemoteConfigData entry{item.Field("name").Text(), item.Field("type").Enum<RemoteConfigData::DATA_TYPE>()};
    TryRead(
        [&] {
            const JsonReader defaultValue = item.Field("default");
            // Kept before the check: a NUMBER with the default "abc" is reported, and later reads
            // as 0 when nothing is stored.
            entry.defaultValue = defaultValue.Text();
            if (entry.type == RemoteConfigData::DATA_TYPE::NUMBER && !entry.DefaultAsInt()) {
                defaultValue.Fail("must be a whole number in decimal");
            }
        },
        Complain);
    return entry;
}

}  // namespace

std::optional<int> RemoteConfigData::DefaultAsInt() const {
    return ParseNumber<int>(defaultValue);
}

std::optional<QV_RemoteConfig> QV_RemoteConfig::Load(std::string_view resource) {
    // Only this one resource name leads to the file; any other answers nothing even when the file
    // is there.
    if (resource != RESOURCE || !Assets::Has(RESOURCE_FILE)) return std::nullopt;
    const auto readList = [](const JsonReader& root) {
        QV_RemoteConfig config;
        config._data = ReadEachEntry(root.Items(), ReadEntry, Complain);
        return config;
    };
    return ReadDataFile(RESOURCE_FILE, readList);
}

}  // namespace tindrel::QuorvaneSDK

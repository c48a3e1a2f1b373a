#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel::QuorvaneSDK {

/// One remote key. Its fetched value is kept in the player store under the same name.
struct RemoteConfigData {
    enum class DATA_TYPE { NUMBER, BOOLEAN, STRING };

    std::string variableName;
    DATA_TYPE type = DATA_TYPE::NUMBER;
    std::string defaultValue;

    /// Nothing unless the default is a whole number in decimal.
    std::optional<int> DefaultAsInt() const;
};

/// Every remote key that the game reads, with its type and its default.
class QV_RemoteConfig {
public:
    static constexpr std::string_view RESOURCE = "RemoteConfig/RemoteConfigData";

    /// Nothing when there is no such packaged resource, or it is no list of entries. An entry with no name or type is
    /// left out, and a malformed default reads as 0, false or empty; each of these is logged.
    static std::optional<QV_RemoteConfig> Load(std::string_view resource);

    const std::vector<RemoteConfigData>& Data() const { return _data; }

private:
    std::vector<RemoteConfigData> _data;
};

}  // namespace tindrel::QuorvaneSDK

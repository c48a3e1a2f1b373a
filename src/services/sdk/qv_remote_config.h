#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/sdk/qv_config.h"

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

    /// Hands `use` the key of each entry in turn, typed as the entry's type says: a `RemoteKey<int>` for a NUMBER, a
    /// `RemoteKey<bool>` for a BOOLEAN and a `RemoteKey<std::string>` for a STRING. These are the only keys that the
    /// game makes past `REMOTE_KEYS`, so that what walks the defaults reads each one at the type the file gives it.
    template <class Use>
    void ForEachKey(Use&& use) const {
        for (const RemoteConfigData& entry : _data) {
            switch (entry.type) {
                case RemoteConfigData::DATA_TYPE::NUMBER:
                    use(RemoteKey<int>::Unlisted(UnlistedPass(), entry.variableName));
                    break;
                case RemoteConfigData::DATA_TYPE::BOOLEAN:
                    use(RemoteKey<bool>::Unlisted(UnlistedPass(), entry.variableName));
                    break;
                case RemoteConfigData::DATA_TYPE::STRING:
                    use(RemoteKey<std::string>::Unlisted(UnlistedPass(), entry.variableName));
                    break;
            }
        }
    }

private:
    std::vector<RemoteConfigData> _data;
};

}  // namespace tindrel::QuorvaneSDK

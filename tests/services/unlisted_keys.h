#pragma once

#include <string_view>

#include "services/sdk/qv_config.h"

namespace tindrel::QuorvaneSDK {

/// Keys of any name, past the list, for tests that read a name of their own or each entry of a defaults file.
struct UnlistedKeys {
    template <class T>
    static constexpr RemoteKey<T> Of(std::string_view name) {
        return RemoteKey<T>::Unlisted(UnlistedPass(), name);
    }
};

}  // namespace tindrel::QuorvaneSDK

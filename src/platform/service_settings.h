#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tindrel {

/// The ad units of one operating system. A list runs from the highest price floor down to the catch-all unit.
struct AdUnitIds {
    std::vector<std::string> interstitial;
    std::vector<std::string> rewarded;
    std::string banner;
    std::string mrec;
};

/// How this build of the game is known to the online services: `data/services.json`.
struct ServiceSettings {
    std::string remoteUrl;  ///< Empty for none.
    std::string attributionHost;
    std::string adsUserId;
    AdUnitIds androidAdUnits;
    AdUnitIds iosAdUnits;

    /// It needs no running game. A file that cannot be used is logged, and leaves every setting empty.
    static ServiceSettings Packaged();
    /// The same of another folder of assets.
    static ServiceSettings In(const std::filesystem::path& assetFolder);
    static ServiceSettings Parse(std::string_view text);
};

}  // namespace tindrel

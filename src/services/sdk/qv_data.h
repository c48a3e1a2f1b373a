#pragma once

#include <string>

#include "services/sdk/qv_config.h"

namespace tindrel::QuorvaneSDK {

/// Reads remote values: what the latest fetch stored, in this run or an earlier one, or else the packaged default.
/// Read a value when it is needed, since a fetch can end at any time.
///
/// The defaults load at the start step of `AnalyticsManager`. Before that, and for a key that they do not list, a read
/// logs a warning and answers 0, false or the empty text. The keys are the typed constants of `QV_Config`, so a read
/// names a listed key and reads it as the type the defaults give it; a test holds that list to the defaults file.
class QV_Data {
public:
    QV_Data() = delete;

    static int GetIntData(RemoteKey<int> key);
    static bool GetBoolData(RemoteKey<bool> key);
    static std::string GetStringData(RemoteKey<std::string> key);

    /// How many interstitials this install has displayed.
    static int AFInterDisplayedTime();
    static void SetAFInterDisplayedTime(int count);

    /// Whether interstitials are allowed.
    static bool MediationEnableAd();
    static void SetMediationEnableAd(bool isEnabled);
};

}  // namespace tindrel::QuorvaneSDK

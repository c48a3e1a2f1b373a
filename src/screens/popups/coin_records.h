#pragma once

/// Where analytics is told that a popup's coins came or went.

#include <string_view>

#include "foundation/reporting.h"

namespace tindrel::CoinRecords {

/// With how far the loaded level has come.
ResourceStatisticData InLevel(int amount, std::string_view reason);

/// The placement that stands for the home screen's present page; empty away from home.
std::string_view HomePlacement();

}  // namespace tindrel::CoinRecords

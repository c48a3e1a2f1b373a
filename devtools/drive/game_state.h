#pragma once

#include <string>

namespace tindrel {

/// The running game's scene, level, popups, deck and board, as one line of JSON.
std::string DescribeGameState();

}  // namespace tindrel

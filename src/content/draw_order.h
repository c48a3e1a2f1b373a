#pragma once

namespace tindrel {

/// The `Drawable::Order` of what lies under or over the level's pieces. Those are at 0, and sorted by depth.
namespace DrawOrder {
inline constexpr int GROUND = -100;
inline constexpr int BELT = -90;
inline constexpr int TRAY = -85;
inline constexpr int BELT_MARKS = -80;
inline constexpr int BLOCKS = -70;
inline constexpr int BLOCK_MARKERS = -60;
inline constexpr int BOARD_MARKS = -20;
inline constexpr int SHADOWS = -10;
inline constexpr int PIECES = 0;
inline constexpr int EFFECTS = 50;
}  // namespace DrawOrder

}  // namespace tindrel

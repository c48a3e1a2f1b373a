#pragma once

/// The numbers and names on which the level's logic and its templates must agree.

#include <string_view>

#include "foundation/configs.h"

namespace tindrel {

/// The world camera draws DEFAULT and ELEMENT.
namespace Layers {
inline constexpr int DEFAULT = static_cast<int>(Configs::LAYER::DEFAULT);
inline constexpr int IGNORE_RAYCAST = 2;
/// The figure of a shooter while it stands in the deck.
inline constexpr int ELEMENT = static_cast<int>(Configs::LAYER::ELEMENT);
/// "HighlightObjects": what a tutorial lifts above its mask.
inline constexpr int HIGHLIGHT_OBJECTS = 7;
}  // namespace Layers

/// Of the nodes that carry the belt's trigger volumes.
namespace Tags {
inline constexpr std::string_view FIRE_RANGE = "FireRange";
inline constexpr std::string_view SIDES_ROUTE = "SidesRoute";
inline constexpr std::string_view SIDES_ROUTE_2 = "SidesRoute2";
/// By lane index.
inline constexpr std::string_view LANES[] = {SIDES_ROUTE, SIDES_ROUTE_2};
}  // namespace Tags

namespace ClipNames {
/// A shooter lands in its slot.
inline constexpr std::string_view SHOOTER_IN_DECK = "ShooterInDeck";
/// A shooter wakes up. The clip leaves the figure's own morph alone.
inline constexpr std::string_view SHOOTER_APPEAR = "ShooterAppear";
/// Loops, on the board and in the deck.
inline constexpr std::string_view IDLE_DECK = "Idle_Deck";
/// The move booster could take this shooter. It ends in the rest pose.
inline constexpr std::string_view BOOSTER = "Booster";
/// Replayed for as long as the move booster stays armed.
inline constexpr std::string_view IDLE_BOOSTER = "Idle_Booster";
/// The deck has no room for this shooter. Played at double speed.
inline constexpr std::string_view IDLE_BASE_DOCK = "Idle_BaseDock";
/// This shooter has no way out.
inline constexpr std::string_view TOUCH_LOCK = "TouchLock";
/// A key's own clip. The key flies in its first pose.
inline constexpr std::string_view KEY = "Key";
}  // namespace ClipNames

}  // namespace tindrel

#pragma once

/// The colours and lettering that all screens share.

#include "engine/render/text.h"

namespace tindrel::Kit {

inline constexpr Rgba NAVY = Hex(0x23204F);
inline constexpr Rgba NIGHT = Hex(0x0D0B2B);
inline constexpr Rgba INDIGO = Hex(0x383E8A);
inline constexpr Rgba CREAM = Hex(0xFFF4DC);
inline constexpr Rgba COCOA = Hex(0x8A5A2B);  ///< Lesser text on cream.
inline constexpr Rgba GOLD = Hex(0xFFC81F);
inline constexpr Rgba LEAF = Hex(0x6FE03F);

/// The colour of a button, and of a title plate where there is one of that colour.
enum class Tone { GREEN, BLUE, ORANGE, PURPLE, RED, GREY };

/// Titles, captions and numbers: reads on any ground.
constexpr TextStyle Outlined(float size, Rgba color = WHITE, Align align = Align::CENTER) {
    return {.size = size, .color = color, .outline = NAVY, .drop = 0.06f, .align = align};
}

/// Running text on a panel's cream.
constexpr TextStyle Plain(float size, Rgba color = NAVY, Align align = Align::CENTER) {
    return {.size = size, .color = color, .align = align};
}

/// What lies over what. The level's camera is at 0, and the one that lifts a tutorial's target over its mask at 25.
namespace Order {
inline constexpr int SCENE = 10;  ///< The home screen and the HUD.
inline constexpr int TUTORIAL_MASK = 20;
inline constexpr int TUTORIAL = 30;
inline constexpr int POPUPS = 40;  ///< With the top bar, toasts and covers.
inline constexpr int DEVELOPER = 50;
inline constexpr int LOADING = 60;
inline constexpr int NOTICE = 70;        ///< Whether progress is saved, over every screen.
inline constexpr int SAVE_TROUBLE = 75;  ///< What befell the saved game, in front of that too.
inline constexpr int SERVICES = 100;     ///< Ads and the consent form.
}  // namespace Order

}  // namespace tindrel::Kit

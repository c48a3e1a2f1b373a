#pragma once

#include <span>

#include <glm/vec3.hpp>

#include "foundation/enum_names.h"

namespace tindrel {

enum class VibrationType { Lightest, Light, Medium };

/// The vocabulary that every layer shares: tuning constants, the keys of the player store, and enumerations.
/// Lengths are world units and times are seconds.
namespace Configs {

inline constexpr int START_LEVEL = 1;
inline constexpr int TOTAL_LEVEL = 600;
/// Past `TOTAL_LEVEL` the game cycles over the levels after this one.
inline constexpr int LOOP_START = 35;
inline constexpr int LEVEL_LOOP_SKIP = LOOP_START;
inline constexpr int LEVEL_HIGHLIGHT = 301;

inline constexpr int MAX_LIVES = 5;
/// The time it takes to regain one life.
inline constexpr int LIVES_RESET_TIME = 1800;
inline constexpr int FREE_REWARD_COOLDOWN_SECONDS = 900;

/// The distance from one row of blocks to the next.
inline constexpr float SIZE_BALL = 0.0378f;
inline constexpr int MAX_BLOCK_ROW_IN_GROUP = 10;
/// The time between two shots at belt speed 1.
inline constexpr float TIME_DELAY_SHOOT = 0.075f;
inline constexpr float SPEED_BULLET = 7.5f;
inline constexpr float HIT_DISTANCE = 0.1f;
inline constexpr float POS_SHOOTER_DISABLE = 3.0f;

inline constexpr int MAX_DECK = 5;
/// The local scale and position of a shooter on its deck slot.
inline constexpr glm::vec3 SHOOTER_INDEX_SCALE{4.8f, 4.8f, 4.8f};
inline constexpr glm::vec3 SHOOTER_DECK_POS{0.0f, 0.15f, 0.0f};

// Keys of the player store. Saved games hold these texts, so they never change.
inline constexpr char CURRENT_LEVEL[] = "CurrentLevel";
inline constexpr char UNLOCKED_LEVEL[] = "UnlockLevel";
inline constexpr char PLAY_COUNT[] = "PlayCount";
inline constexpr char SESSION_COUNT[] = "SessionCount";
inline constexpr char IS_RATED[] = "IsRated";
inline constexpr char COIN[] = "Coin";
inline constexpr char IS_SOUND[] = "IsSound";
inline constexpr char IS_MUSIC[] = "IsMusic";
inline constexpr char IS_VIBRATE[] = "IsVibrate";
inline constexpr char IS_FIST_OPEN[] = "IsFirstOpen";
inline constexpr char NOADS[] = "IsNoAds";
inline constexpr char IS_SHOW_RATING[] = "isShowRating";
inline constexpr char LIVES_TIME_STAMP[] = "CountdownHeartStartTime";
inline constexpr char INFNINITY_START_TIME_STAMP[] = "InfinityStartLiveTime";
inline constexpr char INFNINITY_LIVES_TIME_STAMP[] = "InfinityLiveTime";
inline constexpr char HEART_TIME[] = "heartTimePlay";
inline constexpr char LIVES[] = "userLives";
/// Set from a life spent on a level until that level is in, so that a game closed before then gives it back.
inline constexpr char LEVEL_LIFE_HELD[] = "LevelLifeHeld";
inline constexpr char LAST_FREE_COINS_TIME[] = "LastFreeCoinsTime";
inline constexpr char LAST_FREE_HEARTS_TIME[] = "LastFreeHeartsTime";
inline constexpr char LAST_TOTAL_LEVEL[] = "lastTotalLevel";
inline constexpr char IS_ALLOW_CHECK_MUSIC[] = "isAllowCheckMusic";

enum class LAYER { DEFAULT = 0, UI = 5, ELEMENT = 6 };

/// The obstacles that the win popup can preview.
enum class ELEMENT { HIDDEN, ICE, TUNNEL, LINK, HIDDEN_BLOCK, LOCK, BOX_LOCK, ZIP_BAG };

/// A daily task in progress, completed, or completed and claimed.
enum class TYPE_DAILY_TASK { NONE, CLAIM, CLAIMED };

/// Everything but `NORMAL` counts as a hard level.
enum class TYPE_LEVEL { NORMAL, HARD, SUPPER_HARD };

enum class LOAD_TYPE { home, replay, next, restart };

/// The colour of shooters, bullets and rows. Every member but `NONE` indexes per-colour tables.
enum class COLOR {
    NONE = -1,
    YELLOW,
    COBALT_BLUE,
    GREEN,
    RED,
    PURPLE,
    SKY_BLUE,
    ORANGE,
    GRAY,
    PINK,
    BROWN,
    HOT_PINK,
    AQUA,
    WHITE,
};
inline constexpr int COLOR_COUNT = static_cast<int>(COLOR::WHITE) + 1;

/// The member names are part of stored keys.
enum class BOOSTER_TYPE { SLOT, MOVE, SUPER };

enum class ACTION { START_LEVEL, CLICK_BOTTLE, POUR_BOTTLE, COMPLETED_BOTTLE, ON_GIFT, BOOTERS };

enum class REWARD_TYPE { NO_ADS, COIN, BOOSTER_ADD_DECKS, BOOSTER_MOVE_SHOOTER, BOOSTER_SUPER_SHOOTER, INFINITY_LIFE };

/// Positions in the sound manager's list of clips.
enum class SOUND_INDEX {
    COIN_EARN,
    COIN_FRAME,
    BREAK_ICE,
    SHOOTER_LANDING,
    LOSE_GAME,
    NO_SPACE,
    TAP_SHOOTER_LOCKED,
    TAP_SHOOTER_OK,
    SHOOT,
    HIGH_SHOOT,
    UI_BUTTON,
    SHOOTER_DONE,
    USE_BOOSTER,
    WIN_GAME,
    FIREWORK_WHISTLE,
    FIREWORK_EXPLODE,
    ZIP_OPEN,
    ZIP_CLOSE,
    BREAK_CREATE,
};

enum class SCENE_INDEX { LOAD, HOME, MAIN };

enum class LOCK_TYPE { NONE, LOCKED, ADS };

enum class BOOLEAN { FALSE, TRUE };

enum class SETTING_BUTTON { MUSIC, SOUND, VIBRATE, LANGUAGE };

std::span<const EnumName<COLOR>> EnumNames(COLOR);
std::span<const EnumName<BOOSTER_TYPE>> EnumNames(BOOSTER_TYPE);
std::span<const EnumName<TYPE_LEVEL>> EnumNames(TYPE_LEVEL);
std::span<const EnumName<ELEMENT>> EnumNames(ELEMENT);
std::span<const EnumName<REWARD_TYPE>> EnumNames(REWARD_TYPE);
using tindrel::ToString;

}  // namespace Configs
}  // namespace tindrel

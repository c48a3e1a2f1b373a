#include "drive/monkey.h"

#include <algorithm>
#include <ranges>
#include <set>
#include <sstream>

#include "drive/level_play.h"
#include "drive/script.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"
#include "foundation/configs.h"
#include "foundation/user_data.h"
#include "gameplay/board/grid_controller.h"
#include "gameplay/board/queue_element.h"
#include "gameplay/flow/level_controller.h"
#include "gameplay/flow/loaded_level.h"
#include "screens/framework/ui_manager.h"

namespace tindrel {
namespace {

/// Of a hundred actions, about so many of each kind. The rest relaunch the game.
struct Mix {
    int onward;  ///< What a player who wants to play would press.
    int presses;
    int levelTaps;
    int tapsAnywhere;
    int waits;
    int clockMoves;
    int focusChanges;
    int adsChanges;
};
constexpr int ALL_ACTIONS = 100;

/// In a level with nothing over it, the monkey mostly plays, so that it wins and loses too. Elsewhere, it often makes
/// its way back.
constexpr Mix IN_PLAY{.onward = 0,
                      .presses = 8,
                      .levelTaps = 50,
                      .tapsAnywhere = 4,
                      .waits = 31,
                      .clockMoves = 2,
                      .focusChanges = 2,
                      .adsChanges = 2};
constexpr Mix ELSEWHERE{.onward = 25,
                        .presses = 30,
                        .levelTaps = 0,
                        .tapsAnywhere = 10,
                        .waits = 28,
                        .clockMoves = 2,
                        .focusChanges = 2,
                        .adsChanges = 2};

// Of ten taps in a level, so many go where a fair player would tap, and so many on any cell; the rest on the deck.
constexpr int FAIR_TAPS = 5;
constexpr int CELL_TAPS = 9;
constexpr int LEVEL_TAP_KINDS = 10;

/// One in so many actions turns the focus back on, while it is off.
constexpr int BACK_IN_FOCUS = 3;

constexpr double WAIT_SECONDS[] = {0.1, 0.3, 0.5, 1, 1, 2, 3, 5, 5, 10, 10, 20, 30, 90};

constexpr double SECONDS_PER_DAY = 86'400;
constexpr double CLOCK_STEPS[] = {
    -SECONDS_PER_DAY,    -7'200, -600, -30, 30, 600, Configs::LIVES_RESET_TIME + 60, 7'200, SECONDS_PER_DAY,
    3 * SECONDS_PER_DAY,
};

constexpr const char* ADS_MODES[] = {"fill", "none", "fail", "skip"};

/// Where a player who wants to play goes on, from the popup on top: by these, or else by its close button.
constexpr std::string_view ONWARD_BUTTONS[] = {
    "RateView.OnClickClose",        "HouseAdView.OnClickClose",      "ConsentFormView.OnClickAccept",
    "RewardView.OnClaimReward",     "WinView.OnClickNextLevel",      "LoseView.OnTryAgainClick",
    "NoSpaceView.OnGiveUpClick",    "UnstuckGridView.OnGiveUpClick", "GetMoreLivesView.OnRefillClick",
    "BuyHeartView.OnBuyHeartClick",
};
constexpr std::string_view CLOSE = ".OnClickClose";

/// With every popup closed.
constexpr std::string_view PLAY_BUTTONS[] = {"HomeUI.OnPlayClick", "NavBarBtn.OnClick#1"};

/// Of the steps towards a level, each so many leaves the game for as long as a life takes to grow back.
constexpr int PATIENT_EVERY = 10;
constexpr int MOST_STEPS_TO_PLAY = 60;

constexpr Configs::BOOSTER_TYPE BOOSTERS[] = {Configs::BOOSTER_TYPE::SLOT, Configs::BOOSTER_TYPE::MOVE,
                                              Configs::BOOSTER_TYPE::SUPER};

/// A level takes taps, and not even the rating prompt lies over it.
bool IsInPlay() {
    return LevelPlay::IsTakingTaps() && UIManager::Instance()->OpenPopups().empty();
}

bool IsLevelUp() {
    const LevelController* level = LoadedLevel();
    return level && level->IsInitialize() && LoadedGrid();
}

template <class T, std::size_t N>
const T& OneOf(RandomStream& dice, const T (&choices)[N]) {
    return choices[dice.Range(0, N)];
}

}  // namespace

Monkey::Monkey(Session& session, std::uint64_t seed, Listener listener)
    : _session(session), _dice(seed), _listener(std::move(listener)) {}

void Monkey::Act() {
    Run(Choose());
    CheckRules();
}

void Monkey::PlayAgain() {
    if (!_session.IsRunning()) Run("launch");
    if (!_hasFocus) Run("focus on");
    std::set<std::string> tried;
    for (int step = 1; step <= MOST_STEPS_TO_PLAY && !IsInPlay(); ++step) {
        const std::string press = StepTowardsPlay(tried);
        tried.insert(press);
        if (!press.empty()) Run(press);
        if (step % PATIENT_EVERY != 0) {
            Run("wait 1");
            continue;
        }
        // As a player who puts the phone away for as long as a life takes.
        Run("focus off");
        Run(fmt::format("wait {}", Configs::LIVES_RESET_TIME));
        Run("focus on");
    }
    Run("until playing");
    if (!Ui::Get().InputEnabled) throw DriveError("the level takes taps, but the screen takes no input");
    CheckRules();
}

void Monkey::CheckRules() {
    if (UserData::Coin() < 0) throw DriveError(fmt::format("the player has {} coins", UserData::Coin()));
    for (const Configs::BOOSTER_TYPE booster : BOOSTERS) {
        if (const int stock = UserData::GetBoosterUseCount(booster); stock < 0) {
            throw DriveError(fmt::format("the player has {} of the booster {}", stock, ToString(booster)));
        }
    }
    const int lives = Store::Get().GetInt(Configs::LIVES, Configs::MAX_LIVES);
    if (lives < 0 || lives > Configs::MAX_LIVES) throw DriveError(fmt::format("the player has {} lives", lives));
    if (IsInPlay() && Time::Scale() == 0) {
        throw DriveError("the level takes taps with no popup up, but its time stands still");
    }
}

std::string Monkey::Choose() {
    if (!_session.IsRunning()) return "launch";
    if (!_hasFocus) return _dice.Range(0, BACK_IN_FOCUS) == 0 ? "focus on" : Wait();

    const Mix& mix = IsInPlay() ? IN_PLAY : ELSEWHERE;
    int roll = _dice.Range(0, ALL_ACTIONS);
    if ((roll -= mix.onward) < 0) {
        if (std::string step = StepTowardsPlay({}); !step.empty()) return step;
        return Wait();
    }
    if ((roll -= mix.presses) < 0) return PressAnything();
    if ((roll -= mix.levelTaps) < 0) return TapLevel();
    if ((roll -= mix.tapsAnywhere) < 0) return TapAnywhere();
    if ((roll -= mix.waits) < 0) return Wait();
    if ((roll -= mix.clockMoves) < 0) return MoveClock();
    if ((roll -= mix.focusChanges) < 0) return "focus off";
    if ((roll -= mix.adsChanges) < 0) return SetAds();
    return "launch";
}

std::string Monkey::PressAnything() {
    const std::vector<std::string> shown = _session.Buttons();
    if (shown.empty()) return TapAnywhere();
    const std::string& name = shown[_dice.Range(0, std::ssize(shown))];
    const int twin = _dice.Range(0, static_cast<int>(std::ranges::count(shown, name)));
    return twin == 0 ? "press " + name : fmt::format("press {}#{}", name, twin);
}

std::string Monkey::TapLevel() {
    if (!IsLevelUp()) return TapAnywhere();
    const int kind = _dice.Range(0, LEVEL_TAP_KINDS);
    if (kind < FAIR_TAPS) {
        const std::optional<Vec2> place = LevelPlay::GoodPlace();
        return place ? TapAt(*place) : TapAnywhere();
    }
    if (kind < CELL_TAPS) {
        const std::vector<GridElement*> board = LevelPlay::BoardElements();
        if (board.empty()) return TapAnywhere();
        const Cell cell = LevelPlay::CellOf(*board[_dice.Range(0, std::ssize(board))]);
        return fmt::format("cell {} {}", cell.row, cell.column);
    }
    std::vector<int> taken;
    const auto& slots = LoadedGrid()->QueueElements;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        if (slots[slot]->Shooter()) taken.push_back(slot);
    }
    return taken.empty() ? TapAnywhere() : fmt::format("slot {}", taken[_dice.Range(0, std::ssize(taken))]);
}

std::string Monkey::TapAnywhere() {
    const glm::ivec2 size = _session.ScreenSize();
    // One after the other: the compiler chooses in which order it works out the arguments of a call.
    const int x = _dice.Range(0, size.x + 1);
    const int y = _dice.Range(0, size.y + 1);
    return fmt::format("tap {} {}", x, y);
}

std::string Monkey::TapAt(Vec2 point) const {
    const Vec2 size = _session.ScreenSize();
    const Vec2 fromTopLeft = glm::clamp(Vec2(point.x, size.y - point.y), Vec2(0), size);
    return fmt::format("tap {:.0f} {:.0f}", fromTopLeft.x, fromTopLeft.y);
}

std::string Monkey::Wait() {
    return fmt::format("wait {}", OneOf(_dice, WAIT_SECONDS));
}

std::string Monkey::MoveClock() {
    return fmt::format("clock {}", OneOf(_dice, CLOCK_STEPS));
}

std::string Monkey::SetAds() {
    return fmt::format("ads {}", OneOf(_dice, ADS_MODES));
}

std::string Monkey::StepTowardsPlay(const std::set<std::string>& tried) const {
    const std::vector<std::string> shown = _session.Buttons();
    const auto isShown = [&shown](std::string_view name) {
        return std::ranges::find(shown, name.substr(0, name.find('#'))) != shown.end();
    };
    const auto isOnward = [](std::string_view name) {
        return std::ranges::find(ONWARD_BUTTONS, name) != std::end(ONWARD_BUTTONS);
    };

    // The popup drawn last is on top.
    const auto onTop = std::find_if(shown.rbegin(), shown.rend(),
                                    [&](const std::string& name) { return name.ends_with(CLOSE) || isOnward(name); });
    if (onTop != shown.rend()) {
        const std::string popup = onTop->substr(0, onTop->find('.') + 1);
        for (const std::string_view name : ONWARD_BUTTONS) {
            std::string press = "press " + std::string(name);
            if (name.starts_with(popup) && isShown(name) && !tried.contains(press)) return press;
        }
        const std::string close = popup + std::string(CLOSE.substr(1));
        return "press " + (isShown(close) ? close : *onTop);
    }
    for (const std::string_view name : PLAY_BUTTONS) {
        if (isShown(name)) return "press " + std::string(name);
    }
    return {};
}

void Monkey::Run(const std::string& line) {
    if (_listener) _listener(line);
    std::ostringstream unheard;
    RunScriptLine(_session, line, unheard);
    if (line == "launch") _hasFocus = true;
    if (line.starts_with("focus")) _hasFocus = line == "focus on";
}

}  // namespace tindrel

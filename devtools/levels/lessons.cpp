#include "levels/lessons.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/level_notation.h"
#include "levels/players.h"

namespace tindrel {
namespace {

/// Boards and groups are in the words of a level file.
struct Lesson {
    int number = 0;
    std::string_view belt;
    std::vector<std::string_view> board;
    /// The groups of the loop, and then those of each lane.
    std::vector<std::string_view> routes;
    /// The taps that the tutorial asks for; the solver finds the rest.
    std::vector<Cell> opening;
    /// A tap that is kept for the end.
    std::optional<Cell> last;
    std::vector<LinkedPair> pairs;
    std::vector<KeyAndLock> locks;
};

std::vector<Lesson> Lessons() {
    // clang-format off
    return {
        {.number = 1, .belt = "button",
         .board = {"Ye Co",
                   "Co Ye"},
         .routes = {"Ye Ye Co Co Ye Ye Co Co"},
         .opening = {{0, 0}, {0, 1}}},
        // The slot booster: the front row has little to shoot at first, so the deck fills.
        {.number = 7, .belt = "hexagon",
         .board = {"Wh Pu Pu Wh",
                   "Gr Sk Sk Gr",
                   "## Gr Sk ##"},
         .routes = {"Gr Gr Sk Sk Pu Gr Wh Sk Gr Sk", "Pu Wh Gr Sk Pu", "Wh Sk Pu Gr Wh"}},
        {.number = 9, .belt = "heart",
         .board = {"Re        Ye        Re",
                   "Sk        Pu:hidden Sk",
                   "Ye:hidden Re:hidden Pu:hidden"},
         .routes = {"Ye Ye Pu Pu Re Re Sk Sk Re Re", "Sk Sk Ye Ye", "Pu Pu Re Re"},
         .opening = {{0, 1}}},
        // The move booster lifts out the only yellow shooter. It is the solution's last tap, so the rest is unchanged.
        {.number = 13, .belt = "cushion",
         .board = {"Co Re Wh Re Co",
                   "Wh Co Re Co Wh",
                   "## ## Ye ## ##"},
         .routes = {"Co Co Re Re Ye Wh Wh Ye Co Re", "Co Re Wh Wh Co Co", "Re Re Co Co Wh Wh"},
         .last = Cell{2, 2}},
        {.number = 17, .belt = "peak",
         .board = {"Or Pu Sk          Pu Or",
                   "Wh Sk up:Or,Wh,Pu Sk Wh"},
         .routes = {"Sk Sk Or Or Wh Wh Pu Pu Or", "Or Pu Pu Sk Sk Wh Wh", "Or Or Pu Pu Wh Sk Sk Wh"},
         .opening = {{0, 2}}},
        // The super shot finds both groups of its colour on the loop, and so takes just what a plain shot would.
        {.number = 18, .belt = "ring",
         .board = {"Gr Co Ho Co Gr",
                   "Wh Gr Wh Gr Wh",
                   "## Co Wh Co ##"},
         .routes = {"Ho Gr Gr Co Co Ho Wh Wh Gr Co", "Gr Co Wh Wh Gr Gr Co Co", "Wh Wh Gr Gr Co Wh Co Wh"},
         .opening = {{0, 2}}},
        {.number = 22, .belt = "diamond",
         .board = {"Ye Re Sk:ice=150 Re Ye",
                   "Pu Sk Ye         Sk Pu",
                   "## Re Pu         Re ##"},
         .routes = {"Ye Ye Re Re Sk Sk Pu Pu Re", "Re Ye Ye Sk Sk Pu Pu Re", "Re Ye Sk Sk Ye Pu Pu Re Re"}},
        {.number = 31, .belt = "peanut",
         .board = {"Wh Or Co Wh",
                   "Co Sk Or Sk",
                   "Or Wh Sk Co",
                   "## Co Or ##"},
         .routes = {"Or Or Co Co Wh Wh Sk Sk Wh Or Co", "Wh Or Co Sk Sk Or Or Co", "Co Wh Wh Sk Sk Co Co Or Or"},
         .opening = {{0, 1}},
         .pairs = {{{0, 1}, {0, 2}}, {{2, 1}, {2, 2}}}},
        {.number = 38, .belt = "tower",
         .board = {"Re Ye .. Ye Re",
                   "Pu Wh Re Wh Pu",
                   "## Ye Pu Wh ##"},
         .routes = {"Re Re Ye Ye Pu Pu Wh Wh", "Re? Ye Ye? Re Wh Wh? Pu Pu", "Re? Ye Re? Wh Ye Pu? Pu Wh"}},
        {.number = 48, .belt = "shield",
         .board = {"Gr Sk Wh Co Gr",
                   "Co Wh Gr Wh Sk",
                   "Sk Co ## Gr Wh"},
         .routes = {"Sk Sk Co Co Gr Gr Wh Wh Gr", "Gr Wh Wh Co Co Sk Sk Gr Gr", "Wh Wh Sk Sk Co Co Gr Wh Gr Wh"},
         .opening = {{0, 1}},
         .locks = {{{0, 1}, {0, 3}, Configs::COLOR::YELLOW}}},
        {.number = 61, .belt = "arch",
         .board = {"Ho Ye Wh:box=3 Ye Ho",
                   "Co Wh Ho       Wh Co",
                   "Ye Co Ye       Co Wh"},
         .routes = {"Ho Ho Ye Ye Co Co Wh Wh Ye", "Ye Ho Ho Wh Wh Co Co Ho Ho Ye", "Ye Wh Wh Co Co Ye Ye Co Wh Wh Co"}},
        // The bag is open on the last tap, so it can never be left shut with nothing else to move.
        {.number = 76, .belt = "crown",
         .board = {"Wh Gr Pu:zip=shut Gr Wh",
                   "Sk Pu Wh          Pu Sk",
                   "Gr Sk Pu          Sk Gr",
                   "## ## Wh          ## ##"},
         .routes = {"Wh Wh Gr Gr Pu Pu Sk Sk Gr Gr Wh Wh", "Pu Pu Sk Sk Wh Wh Pu Pu Gr Gr", "Sk Sk Pu Pu Gr Sk Sk Gr Wh Wh"}},
        {.number = 96, .belt = "track",
         .board = {"Pi Re:chain=Ye Ye Re:chain=Ye Pi",
                   "Co Pi          Co Pi          Co",
                   "Re Ye          Re Ye          Co"},
         .routes = {"Ye Ye Re Re Pi Pi Co Co Re", "Re Pi Pi Co Co Pi Pi Ye Ye Co", "Co Re Re Pi Pi Ye Ye Re Co Co Re"},
         .opening = {{0, 2}}},
        {.number = 121, .belt = "heart",
         .board = {"Aq Or:rainbow ..         Pu:rainbow Aq",
                   "Pu Re         Aq:rainbow Re         Or",
                   "Or Aq         Re         Pu         Re",
                   "## Pu         Or         Aq         ##"},
         .routes = {"Or Or Pu Pu Aq Aq Re Re Aq Aq", "Pu Pu Re Re Or Or Aq Aq Re Re Or Or", "Pu Pu Aq Aq Re Re Or Or Pu Aq Aq Pu"}},
    };
    // clang-format on
}

LevelFile Build(const Lesson& lesson) {
    std::vector<size_t> rows;
    rows.reserve(lesson.routes.size());
    for (const std::string_view route : lesson.routes)
        rows.push_back(LevelNotation::Words(route).size() * Configs::MAX_BLOCK_ROW_IN_GROUP);
    const std::string name = fmt::format("the lesson of level {}", lesson.number);
    LevelFile level = ParseLevelFile(
        fmt::format(R"({{"belt": "{}", "board": ["{}"], "mainRows": {}, "laneRows": [{}], "groups": ["{}"]}})",
                    lesson.belt, fmt::join(lesson.board, "\", \""), rows.front(),
                    fmt::join(rows.begin() + 1, rows.end(), ", "), fmt::join(lesson.routes, " ")),
        name);
    level.tutorial = lesson.number;
    level.pairs = lesson.pairs;
    level.locks = lesson.locks;

    const std::optional<std::vector<Cell>> solution = Solve(LevelModel(level, Feed::CAUTIOUS), lesson.opening);
    if (!solution) throw DataError(name, "cannot be won");
    level.solution = *solution;
    std::stable_partition(level.solution.begin(), level.solution.end(),
                          [&lesson](Cell tap) { return tap != lesson.last; });
    return level;
}

}  // namespace

std::optional<LevelFile> LessonLevel(int number) {
    for (const Lesson& lesson : Lessons()) {
        if (lesson.number == number) return Build(lesson);
    }
    return std::nullopt;
}

}  // namespace tindrel

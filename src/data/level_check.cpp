/*
 * Decides whether a level can be built, and stops at the first fault with a `DataError` that names
 * the file. The checks go from the frame to the single elements, then to the ties between
 * shooters, the belt's rows and groups, and last the solution. The order matters, as later steps
 * index or add up values that earlier ones have bounded. The balance at the end of the group check
 * ties the two halves of a level together: each colour needs as many bullets as blocks.
 */
#include <algorithm>
#include <array>
#include <numeric>

#include <fmt/format.h>

#include "data/level_file.h"

namespace tindrel {
namespace {

using Configs::COLOR;

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
// 100 shooters at 20 rows each make 2000, the rows that the bullets of a full level can clear.
constexpr int MAX_ROWS = LevelFile::MAX_SHOOTERS * LevelFile::ROWS_PER_SHOOTER;

// The upper bound is also the size of the block counts in `CheckGroups`, which are indexed by
// colour.
bool IsPaint(COLOR color) {
    return color > COLOR::NONE && static_cast<int>(color) < Configs::COLOR_COUNT;
}

std::string Describe(Cell cell) {
    return fmt::format("row {}, column {}", cell.row, cell.column);
}

class LevelChecker {
public:
    LevelChecker(const LevelFile& level, const std::string& file) : _level(level), _file(file) {}

    void Run() {
        CheckFrame();
        for (const LevelElement& element : _level.elements) CheckElement(element);
        CheckPairs();
        CheckLocks();
        // The row counts are checked before the groups see their sum, which is thus at most 400 +
        // 2 * 2000 = 4400.
        CheckGroups(CheckRowCounts());
        for (const Cell tap : _level.solution) {
            // A tap is checked against the starting board only; the solution is not played
            // through.
            if (!IsShooter(tap)) Refuse("the solution taps {}, where no shooter stands", Describe(tap));
        }
    }

private:
    template <typename... Args>
    [[noreturn]] void Refuse(fmt::format_string<Args...> reason, Args&&... args) const {
        throw DataError(_file, fmt::format(reason, std::forward<Args>(args)...));
    }

    // `value` is wide enough for the length of a list, so a huge one is not cut down into the
    // range. A height of 9 reads "the board's height is 9 and must be from 1 to 8".
    void CheckRange(std::string_view what, std::ptrdiff_t value, int min, int max) const {
        if (value < min || value > max) Refuse("{} is {} and must be from {} to {}", what, value, min, max);
    }

    // `At` searches the elements instead of indexing a grid, so a cell off the board simply holds
    // no shooter.
    bool IsShooter(Cell cell) const { return _level.At(cell) && _level.At(cell)->IsShooter(); }

    void CheckFrame() const {
        if (_level.belt.empty()) Refuse("no belt shape is named");
        CheckRange("the number of deck slots", _level.slots, 1, Configs::MAX_DECK);
        CheckRange("the board's height", _level.rows, 1, LevelFile::MAX_SIDE);
        CheckRange("the board's width", _level.columns, 1, LevelFile::MAX_SIDE);
        CheckRange("the number of shooters", std::ssize(_level.ShooterColors()), 1, LevelFile::MAX_SHOOTERS);
        if (_level.tutorial < LevelFile::NO_TUTORIAL) Refuse("the tutorial index is below -1");
    }

    void CheckElement(const LevelElement& element) const {
        const Cell cell = element.cell;
        const std::string name = fmt::format("the {} element at {}", ToString(element.kind), Describe(cell));
        if (cell.row < 0 || cell.row >= _level.rows || cell.column < 0 || cell.column >= _level.columns) {
            Refuse("{} is off the board", name);
        }
        // `At` gives the first element on a cell, so a second one there has another address. This
        // needs `element` to be a reference into the level's own list; a copy would be refused.
        if (_level.At(cell) != &element) Refuse("two elements stand at {}", Describe(cell));
        if (element.IsShooter() && !IsPaint(element.color)) Refuse("{} has no colour", name);
        if (RowOf(element.kind).setting == KindSetting::CHAIN_COLOR && !IsPaint(element.chainColor))
            Refuse("{} has no chain colour", name);
        // Checked for every kind, as a kind without a counter keeps the default 0, which passes.
        CheckRange("the counter of " + name, element.count, 0, LevelFile::MAX_COUNTER);
        if (element.kind != ElementKind::TUNNEL) return;

        CheckRange("the queue length of " + name, std::ssize(element.queue), 1, LevelFile::MAX_QUEUE);
        if (!std::ranges::all_of(element.queue, IsPaint)) Refuse("{} holds a shooter with no colour", name);
        // A tunnel only releases when its exit cell is vacated.
        if (!IsShooter(cell.Neighbour(element.direction))) Refuse("{} has no shooter on its exit cell", name);
    }

    /// One end of a pair, or of a key and lock. A shooter carries at most one of each, and a boxed one neither.
    void CheckEnd(std::string_view what, Cell cell, std::vector<Cell>& taken) const {
        if (!IsShooter(cell)) Refuse("a {} lacks its partner: no shooter stands at {}", what, Describe(cell));
        if (const ElementKind kind = _level.At(cell)->kind; !RowOf(kind).takesTies)
            Refuse("the {} at {} cannot be part of a {}", ToString(kind), Describe(cell), what);
        // `taken` runs through all ties of one sort, so with a pair A-B a further pair B-C is
        // refused at B. Pairs and locks keep separate lists, and one shooter may be in both.
        if (std::ranges::count(taken, cell) > 0) Refuse("the shooter at {} is in a {} twice", Describe(cell), what);
        taken.push_back(cell);
    }

    void CheckPairs() const {
        std::vector<Cell> taken;
        for (const LinkedPair& pair : _level.pairs) {
            for (const Cell end : {pair.first, pair.second}) CheckEnd("pair", end, taken);
            if (!pair.first.Touches(pair.second)) Refuse("the pair at {} are not neighbours", Describe(pair.first));
        }
    }

    void CheckLocks() const {
        std::vector<Cell> taken;
        // Unlike a pair, a key and its lock may stand apart.
        for (const KeyAndLock& lock : _level.locks) {
            for (const Cell end : {lock.key, lock.lock}) CheckEnd("key and lock", end, taken);
            if (!IsPaint(lock.color)) Refuse("the key at {} has no colour", Describe(lock.key));
        }
    }

    /// Returns the rows of the whole level.
    int CheckRowCounts() const {
        const LevelData& data = _level.data;
        CheckRange("the number of main rows", data.CountMainRow, 1, LevelFile::MAX_MAIN_ROWS);
        CheckRange("the number of lanes", std::ssize(data.CountSideRows), 0, LevelFile::MAX_LANES);
        for (const int rows : data.CountSideRows) CheckRange("the number of a lane's rows", rows, 1, MAX_ROWS);
        return std::accumulate(data.CountSideRows.begin(), data.CountSideRows.end(), data.CountMainRow);
    }

    void CheckGroups(int rows) const {
        const std::ptrdiff_t groups = std::ssize(_level.groups);
        // Rounds up, as the last group may be short: with ten rows to a group, 25 rows need (25 +
        // 9) / 10 = 3. The exact match below also keeps the index into `groups` in range.
        const int needed = (rows + GROUP_ROWS - 1) / GROUP_ROWS;
        if (groups != needed) {
            Refuse("too {} colour groups: {} rows need {}, not {}", groups < needed ? "few" : "many", rows, needed,
                   groups);
        }

        std::array<int, Configs::COLOR_COUNT> blocks{};
        // Goes row by row, not group by group, so that a short last group counts only the rows it
        // has.
        for (int row = 0; row < rows; ++row) {
            const BulletData& group = _level.groups[row / GROUP_ROWS];
            if (!IsPaint(group.Color)) Refuse("colour group {} has no colour", row / GROUP_ROWS);
            // Only a lane reveals a group.
            if (group.IsHidden && row < _level.data.CountMainRow) {
                Refuse("colour group {} is hidden but starts on the main loop", row / GROUP_ROWS);
            }
            blocks[static_cast<int>(group.Color)] += LevelFile::BLOCKS_PER_ROW;
        }

        const std::vector<COLOR> shooters = _level.ShooterColors();
        // Colours that the level does not use pass with 0 on both sides. Two red shooters bring
        // 200 bullets and so need 40 red rows of 5 blocks.
        for (int index = 0; index < Configs::COLOR_COUNT; ++index) {
            const auto color = static_cast<COLOR>(index);
            const auto bullets = std::ranges::count(shooters, color) * LevelFile::BULLETS_PER_SHOOTER;
            if (bullets != blocks[index]) {
                Refuse("{} does not balance: {} bullets for {} blocks", ToString(color), bullets, blocks[index]);
            }
        }
    }

    const LevelFile& _level;
    const std::string& _file;
};

}  // namespace

void CheckLevel(const LevelFile& level, const std::string& file) {
    LevelChecker(level, file).Run();
}

}  // namespace tindrel

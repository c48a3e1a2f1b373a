#include "levels/obstacles.h"

#include "levels/dice.h"

namespace tindrel {
namespace {

using Configs::COLOR;

constexpr int ICE_STEP = 50;
constexpr int MIN_ICE_STEPS = 3;
constexpr int MAX_ICE_STEPS = 18;
constexpr int MIN_BOX_COUNT = 3;
constexpr int MAX_BOX_COUNT = 12;
/// A key or a chain's colour leaves at least this many shooters before the one it frees, and not among the very first.
constexpr int MIN_LEAD = 2;
constexpr int HIDDEN_GROUP_PERCENT = 45;
constexpr COLOR KEY_COLORS[] = {COLOR::YELLOW, COLOR::SKY_BLUE, COLOR::RED, COLOR::WHITE};

class ObstaclePlacer {
public:
    ObstaclePlacer(Draft& draft, Dice& dice) : _level(draft.level), _departures(draft.departures), _dice(dice) {}

    void Place(Feature feature) {
        switch (feature) {
            case Feature::HIDDEN: return Scatter(&ObstaclePlacer::Hide, 2, 3);
            case Feature::ICE: return Scatter(&ObstaclePlacer::Freeze, 1, 8);
            case Feature::LOCK: return Scatter(&ObstaclePlacer::Lock, 1, 14);
            case Feature::BOX: return Scatter(&ObstaclePlacer::Box, 1, 8);
            case Feature::ZIP: return Scatter(&ObstaclePlacer::Zip, 1, 10);
            case Feature::CHAIN: return Scatter(&ObstaclePlacer::Chain, 1, 10);
            case Feature::RAINBOW: return Scatter(&ObstaclePlacer::Disguise, 2, 8);
            case Feature::TUNNEL:
            case Feature::PAIR:
            case Feature::HIDDEN_ROWS: return;
        }
    }

private:
    /// Changes the plain shooter that is the `rank`th to leave, or answers false.
    using Change = bool (ObstaclePlacer::*)(LevelElement& shooter, int rank);

    void Scatter(Change change, int fewest, int shootersForEach) {
        const int most = std::max(fewest, static_cast<int>(_departures.size()) / shootersForEach);
        int wanted = _dice.Between(std::max(fewest, most / 2), most);
        std::vector<Departure> shuffled = _departures;
        _dice.Shuffle(shuffled);
        for (const Departure& departure : shuffled) {
            if (wanted <= 0) return;
            if (Try(change, departure.cell)) wanted -= Try(change, Mirror(_level, departure.cell)) ? 2 : 1;
        }
    }

    bool Try(Change change, Cell cell) {
        return IsPlain(_level, cell) && (this->*change)(*_level.At(cell), Rank(cell));
    }

    int Rank(Cell cell) const {
        return static_cast<int>(std::ranges::find(_departures, cell, &Departure::cell) - _departures.begin());
    }

    /// An obstacle in the last row has usually opened before anyone reaches it.
    bool IsInTheWay(const LevelElement& shooter) const { return shooter.cell.row < _level.rows - 1; }

    bool Hide(LevelElement& shooter, int rank) {
        const auto reveals = [&shooter](const Departure& departure) { return departure.cell.Touches(shooter.cell); };
        const bool isCovered = _level.At(shooter.cell.Neighbour(TunelDirection::Up)) != nullptr;
        if (!isCovered || std::none_of(_departures.begin(), _departures.begin() + rank, reveals)) return false;
        shooter.kind = ElementKind::HIDDEN;
        return true;
    }

    bool Disguise(LevelElement& shooter, int) {
        shooter.kind = ElementKind::RAINBOW;
        return true;
    }

    /// Of the shooters before it, all but those that can still be in the deck have fired everything.
    bool Freeze(LevelElement& shooter, int rank) {
        const int spent = rank - (_level.slots - 1);
        const int steps = std::min(spent * LevelFile::BULLETS_PER_SHOOTER / ICE_STEP, MAX_ICE_STEPS);
        if (steps < MIN_ICE_STEPS || !IsInTheWay(shooter)) return false;
        shooter.kind = ElementKind::ICE;
        shooter.count = ICE_STEP * _dice.Between(std::max(MIN_ICE_STEPS, steps * 2 / 3), steps);
        return true;
    }

    bool Box(LevelElement& shooter, int rank) {
        const int most = std::min(rank, MAX_BOX_COUNT);
        if (most < MIN_BOX_COUNT || !IsInTheWay(shooter)) return false;
        shooter.kind = ElementKind::BOX;
        shooter.count = _dice.Between(std::max(MIN_BOX_COUNT, most * 2 / 3), most);
        return true;
    }

    /// Bags stand in the front half, because a shut one that is left till last can never be opened.
    bool Zip(LevelElement& shooter, int rank) {
        if (shooter.cell.row >= _level.rows / 2) return false;
        shooter.kind = ElementKind::ZIP;
        shooter.isUnzipped = _departures[rank].tap % 2 == 0;
        return true;
    }

    /// The chain takes the colour whose first shooter leaves last before it.
    bool Chain(LevelElement& shooter, int rank) {
        if (!IsInTheWay(shooter)) return false;
        for (int earlier = rank - 1; earlier >= MIN_LEAD; --earlier) {
            const COLOR color = _departures[earlier].color;
            const bool isFirst =
                std::ranges::find(_departures, color, &Departure::color) == _departures.begin() + earlier;
            if (!isFirst || color == shooter.color) continue;
            shooter.kind = ElementKind::CHAIN;
            shooter.chainColor = color;
            return true;
        }
        return false;
    }

    /// The key lies away from its lock and at least as deep, so that it has to be dug out.
    bool Lock(LevelElement& shooter, int rank) {
        if (!IsInTheWay(shooter)) return false;
        std::vector<Cell> keys;
        for (int earlier = MIN_LEAD; earlier <= rank - MIN_LEAD; ++earlier) {
            const Cell cell = _departures[earlier].cell;
            if (cell.row >= shooter.cell.row && !cell.Touches(shooter.cell) && IsPlain(_level, cell))
                keys.push_back(cell);
        }
        if (keys.empty()) return false;

        const Cell key = _dice.Pick(keys);
        for (const COLOR color : KEY_COLORS) {
            const bool standsOut = color != shooter.color && color != _level.At(key)->color;
            if (!standsOut || std::ranges::count(_level.locks, color, &KeyAndLock::color) > 0) continue;
            _level.locks.push_back({key, shooter.cell, color});
            return true;
        }
        return false;
    }

    LevelFile& _level;
    const std::vector<Departure>& _departures;
    Dice& _dice;
};

}  // namespace

void AddObstacles(Draft& draft, const Recipe& recipe, Dice& dice) {
    ObstaclePlacer placer(draft, dice);
    // Hidden shooters are many and fit nearly anywhere, so they come last.
    std::for_each(recipe.features.rbegin(), recipe.features.rend(), [&placer](Feature each) { placer.Place(each); });
}

void HideGroups(LevelFile& level, Dice& dice) {
    for (size_t index = level.data.CountMainRow / Configs::MAX_BLOCK_ROW_IN_GROUP; index < level.groups.size();
         ++index) {
        level.groups[index].IsHidden = !level.groups[index - 1].IsHidden && dice.Chance(HIDDEN_GROUP_PERCENT);
    }
}

}  // namespace tindrel

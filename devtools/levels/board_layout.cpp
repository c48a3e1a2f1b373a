/*
 * Turns a recipe into a painted level together with an order of taps that wins it. The outline,
 * tunnels and pairs are placed while all shooters are still blank; ChooseOrder then plays that
 * board and records who leaves when. Paint hands out colours along that record and writes the
 * belt's groups in the same sequence, which is why it can't run before the order is known.
 * ShareRows comes last because it divides the finished list of groups. Each random choice draws on
 * the caller's dice.
 */
#include "levels/board_layout.h"

#include <bit>
#include <limits>

#include "levels/dice.h"
#include "levels/level_model.h"

namespace tindrel {
namespace {

using Configs::COLOR;

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
// A queue of up to 4 goes into one tunnel; 5 is split into 2 and 3.
constexpr int LONGEST_LONE_QUEUE = 4;
constexpr int SHOOTERS_PER_PAIR = 10;
// With no disorder the blur stays below 16, so a nearer row always beats a farther one. At
// disorder 100 it reaches 215, and a tap 13 rows farther back can still come first.
constexpr int ROW_WEIGHT = 16;
constexpr int COLOR_SPACING = 10;

/// Each way that a tunnel can face, with the side behind it.
struct Facing {
    TunelDirection front;
    TunelDirection back;
};
constexpr Facing FACINGS[] = {{TunelDirection::Up, TunelDirection::Down},
                              {TunelDirection::Down, TunelDirection::Up},
                              {TunelDirection::Left, TunelDirection::Right},
                              {TunelDirection::Right, TunelDirection::Left}};

// The sides and the back edge count as walls, so a tunnel can back onto them. The front edge is
// not treated so, and an empty cell is no wall.
bool IsWall(const LevelFile& level, Cell cell) {
    if (cell.column < 0 || cell.column >= level.columns || cell.row >= level.rows) return true;
    return level.At(cell) && level.At(cell)->kind == ElementKind::WALL;
}

/// A tunnel grows out of a wall, behind the front row, in place of a wall or of a plain shooter.
bool AddTunnel(LevelFile& level, Cell cell, Facing facing, int queued) {
    LevelElement* element = level.At(cell);
    const bool hasRoom = element && (element->kind == ElementKind::WALL || IsPlain(level, cell));
    const Cell exit = cell.Neighbour(facing.front);
    // All checks come before the write, so a refusal leaves the level as it was. Since the exit
    // must be plain, two tunnels never share one.
    if (!hasRoom || exit.row == 0 || !IsWall(level, cell.Neighbour(facing.back)) || !IsPlain(level, exit)) return false;

    *element = {.kind = ElementKind::TUNNEL,
                .cell = cell,
                .direction = facing.front,
                .queue = std::vector(queued, BLANK_COLOR)};
    return true;
}

/// One tunnel, or two that mirror each other.
bool AddTunnels(LevelFile& level, int queued, Dice& dice) {
    // Cells are copied out because placing a tunnel rewrites an element of the list being walked.
    std::vector<std::pair<Cell, Facing>> places;
    for (const LevelElement& element : level.elements) {
        for (const Facing facing : FACINGS) places.emplace_back(element.cell, facing);
    }
    dice.Shuffle(places);

    for (const auto& [cell, facing] : places) {
        if (queued <= LONGEST_LONE_QUEUE) {
            if (AddTunnel(level, cell, facing, queued)) return true;
            continue;
        }
        const bool isSideways = facing.front == TunelDirection::Left || facing.front == TunelDirection::Right;
        const Facing mirrored = isSideways ? Facing{facing.back, facing.front} : facing;
        // The first tunnel may fit and its twin not, so both are tried on a copy. A cell on the
        // centre column mirrors onto itself, where the second attempt meets the new tunnel and
        // fails.
        LevelFile trial = level;
        if (AddTunnel(trial, cell, facing, queued / 2) &&
            AddTunnel(trial, Mirror(level, cell), mirrored, (queued + 1) / 2)) {
            level = std::move(trial);
            return true;
        }
    }
    return false;
}

void AddPairs(LevelFile& level, Dice& dice) {
    // An upper limit, not a promise: 34 elements allow 1 to 4 pairs, but fewer are made if plain
    // neighbours run out.
    const size_t wanted = dice.Between(1, 1 + static_cast<int>(level.elements.size()) / SHOOTERS_PER_PAIR);
    const auto link = [&level, wanted](Cell left) {
        const Cell right = left.Neighbour(TunelDirection::Right);
        if (level.pairs.size() == wanted || !IsPlain(level, left) || !IsPlain(level, right)) return false;
        level.pairs.push_back({left, right});
        return true;
    };

    std::vector<LevelElement> shuffled = level.elements;
    dice.Shuffle(shuffled);
    for (const LevelElement& element : shuffled) {
        // The mirrored pair starts one cell left of the mirrored cell. On 7 columns, the pair 1-2
        // gives 5 as the mirror of 1, so its twin is 4-5. A pair astride the centre is its own
        // twin, and the second link is refused.
        if (link(element.cell)) link(Mirror(level, element.cell).Neighbour(TunelDirection::Left));
    }
}

/// Takes the legal tap nearest the front, after blurring each one's row by `disorder`.
int ChooseTap(CellSet legal, int disorder, Dice& dice) {
    // Needs at least one legal tap, or cell 0 would come back. Equal scores go to the lower cell
    // number.
    std::pair best{std::numeric_limits<int>::max(), 0};
    for (; legal != 0; legal &= legal - 1) {
        const int cell = std::countr_zero(legal);
        best = std::min(best, {CellAt(cell).row * ROW_WEIGHT + dice.Below(ROW_WEIGHT + 2 * disorder), cell});
    }
    return best.second;
}

/// Clears the board while every shooter is blank and every group is on the belt, so that only the layout is in the way.
bool ChooseOrder(Draft& draft, int disorder, Dice& dice) {
    LevelFile& level = draft.level;
    level.groups.assign(level.ShooterColors().size() * LevelFile::GROUPS_PER_SHOOTER, {BLANK_COLOR, false});
    const LevelModel model(level);

    LevelModel::Position position = model.Start();
    while (const CellSet legal = model.LegalTaps(position)) {
        const int tapped = ChooseTap(legal, disorder, dice);
        const CellSet before = position.original;
        model.Tap(position, tapped);
        // One tap can send off a whole pair, so every cell that left `original` is recorded. The
        // tapped cell is added explicitly because a shooter out of a tunnel's queue is no longer
        // in that set.
        for (CellSet left = CellBit(tapped) | (before & ~position.original); left != 0; left &= left - 1) {
            const Cell cell = CellAt(std::countr_zero(left));
            // Earlier departures from the same cell give the turn: none for the starting shooter,
            // one for the first out of the queue.
            const auto turn = static_cast<int>(std::ranges::count(draft.departures, cell, &Departure::cell));
            draft.departures.push_back({cell, position.taps - 1, turn});
        }
        level.solution.push_back(CellAt(tapped));
    }
    // No legal tap is left either way; this tells a cleared board from a jammed one.
    return model.IsWon(position);
}

/// The colours in order of departure, shared evenly. With little disorder each one has its own stretch of the level.
std::vector<COLOR> DealColors(std::vector<COLOR> palette, size_t shooters, int disorder, Dice& dice) {
    dice.Shuffle(palette);
    // With 6 colours and no disorder, the first colour draws 0 to 39 and the last 50 to 89, so
    // they never mix. At disorder 100 the range is 240 wide and the offsets hardly matter.
    const int scatter = COLOR_SPACING * 4 + disorder * static_cast<int>(palette.size()) / 3;
    std::vector<std::pair<int, COLOR>> timed;
    for (size_t index = 0; index < shooters; ++index) {
        // Dealing in turn keeps the counts within one of each other: 20 shooters in 6 colours make
        // 4, 4, 3, 3, 3, 3. The palette must not be empty.
        const auto place = static_cast<int>(index % palette.size());
        timed.emplace_back(place * COLOR_SPACING + dice.Below(scatter), palette[place]);
    }
    std::ranges::sort(timed);

    std::vector<COLOR> colors;
    colors.reserve(shooters);
    for (const auto& entry : timed) colors.push_back(entry.second);
    return colors;
}

const LevelElement* TunnelInto(const LevelFile& level, Cell exit) {
    const auto found = std::ranges::find_if(level.elements, [exit](const LevelElement& element) {
        return element.kind == ElementKind::TUNNEL && element.cell.Neighbour(element.direction) == exit;
    });
    return found == level.elements.end() ? nullptr : &*found;
}

// Needs one colour for each departure, in the same order. Turn 0 paints the cell itself; turn 2
// paints entry 1 of the queue of the tunnel that opens there.
void Paint(Draft& draft, const std::vector<COLOR>& colors) {
    LevelFile& level = draft.level;
    level.groups.clear();
    for (size_t index = 0; index < colors.size(); ++index) {
        Departure& departure = draft.departures[index];
        departure.color = colors[index];
        if (departure.turn == 0) {
            level.At(departure.cell)->color = departure.color;
        } else {
            level.At(TunnelInto(level, departure.cell)->cell)->queue[departure.turn - 1] = departure.color;
        }
        level.groups.insert(level.groups.end(), LevelFile::GROUPS_PER_SHOOTER, {departure.color, false});
    }
}

void ShareRows(LevelFile& level, const Recipe& recipe) {
    level.data.CountMainRow = recipe.belt->mainRows;
    int spare = static_cast<int>(level.groups.size()) - recipe.belt->mainRows / GROUP_ROWS;
    for (int lanesLeft = recipe.lanes; lanesLeft > 0; --lanesLeft) {
        // Dividing what is left by the lanes left loses no group to rounding: 17 spare groups over
        // 3 lanes become 5, 6 and 6.
        const int groups = spare / lanesLeft;
        level.data.CountSideRows.push_back(groups * GROUP_ROWS);
        spare -= groups;
    }
}

}  // namespace

std::optional<Draft> LayOutBoard(const Recipe& recipe, int disorder, Dice& dice) {
    Draft draft{{.difficulty = recipe.difficulty, .belt = recipe.belt->name}};
    LevelFile& level = draft.level;
    recipe.outline->Draw(level);
    // Missing tunnels sink the layout, as the recipe's queued shooters would have no place. Pairs
    // merely use what plain cells remain.
    if (recipe.queued > 0 && !AddTunnels(level, recipe.queued, dice)) return std::nullopt;
    if (recipe.Wants(Feature::PAIR)) AddPairs(level, dice);
    if (!ChooseOrder(draft, disorder, dice)) return std::nullopt;

    Paint(draft, DealColors(recipe.palette, draft.departures.size(), disorder, dice));
    ShareRows(level, recipe);
    return draft;
}

Cell Mirror(const LevelFile& level, Cell cell) {
    return {cell.row, level.columns - 1 - cell.column};
}

bool IsPlain(const LevelFile& level, Cell cell) {
    const LevelElement* element = level.At(cell);
    const auto isLinked = [cell](const LinkedPair& pair) { return pair.first == cell || pair.second == cell; };
    const auto isLocked = [cell](const KeyAndLock& lock) { return lock.key == cell || lock.lock == cell; };
    return element && element->kind == ElementKind::NORMAL && std::ranges::none_of(level.pairs, isLinked) &&
           std::ranges::none_of(level.locks, isLocked) && !TunnelInto(level, cell);
}

}  // namespace tindrel

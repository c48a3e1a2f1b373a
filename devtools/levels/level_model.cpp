/*
 * Plays a level by its rules, without graphics or timing. The constructor splits a level file into
 * tables that stay fixed and a start `Position`; the other methods read the tables and take the
 * position as an argument, so many games can share one model. A turn picks a cell from `LegalTaps`
 * and passes it to `Tap`, which moves shooters to the deck and then shoots and refills the belt
 * until no shooter finds its colour. Sets of cells are bit masks with one byte for each row.
 */
#include "levels/level_model.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr int GROUP_ROWS = Configs::MAX_BLOCK_ROW_IN_GROUP;
constexpr int BULLETS_PER_GROUP = GROUP_ROWS * LevelFile::BLOCKS_PER_ROW;

static_assert(LevelFile::MAX_SIDE == 8, "a CellSet has one byte for each row");
constexpr CellSet FRONT_ROW = 0xff;
constexpr CellSet FIRST_COLUMN = 0x0101010101010101;
constexpr CellSet LAST_COLUMN = FIRST_COLUMN << 7;

// The neighbours above, below, left and right. The masks keep a sideways shift within its row:
// without them the last cell of row 0, bit 7, would have the first cell of row 1, bit 8, as a
// neighbour.
constexpr CellSet Around(CellSet cells) {
    return cells << 8 | cells >> 8 | (cells & ~LAST_COLUMN) << 1 | (cells & ~FIRST_COLUMN) >> 1;
}

}  // namespace

LevelModel::LevelModel(const LevelFile& level, Feed feed) : _slots(level.slots) {
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) _floor |= CellBit(CellIndex({row, column}));
    }
    for (const LevelElement& element : level.elements) AddElement(element);
    for (const LinkedPair& pair : level.pairs) {
        const int first = CellIndex(pair.first);
        const int second = CellIndex(pair.second);
        // Sorted so that a pair enters the deck in the same order whichever of the two is tapped.
        _pairs.push_back({std::min(first, second), std::max(first, second)});
    }
    for (const KeyAndLock& lock : level.locks) _locks.push_back({CellIndex(lock.key), CellIndex(lock.lock)});
    AddGroups(level, feed);

    // Cells that still hold their first shooter. Obstacles, pairs and locks bind only these, not
    // the shooters that a tunnel sends to the same cell later.
    _start.original = _start.shooters;
    _start.hidden &= ~FRONT_ROW;
    FeedBelt(_start);
}

void LevelModel::AddElement(const LevelElement& element) {
    const int cell = CellIndex(element.cell);
    if (element.IsShooter()) {
        _start.shooters |= CellBit(cell);
        _start.colors[cell] = static_cast<uint8_t>(element.color);
    } else {
        // Without floor, the cell can never become part of a path.
        _floor &= ~CellBit(cell);
    }

    switch (element.kind) {
        case ElementKind::NORMAL:
        case ElementKind::WALL: break;
        case ElementKind::TUNNEL:
            _tunnels.push_back({CellIndex(element.cell.Neighbour(element.direction)), element.queue});
            break;
        case ElementKind::HIDDEN: _start.hidden |= CellBit(cell); break;
        case ElementKind::RAINBOW: _rainbows |= CellBit(cell); break;
        // The setting means something else for each kind: a count for ice and boxes, a colour for
        // chains, and the starting state for zips. `IsOpen` reads it accordingly.
        case ElementKind::ICE:
        case ElementKind::BOX: _obstacles.push_back({cell, element.kind, element.count}); break;
        case ElementKind::CHAIN:
            _obstacles.push_back({cell, element.kind, static_cast<int>(element.chainColor)});
            break;
        case ElementKind::ZIP: _obstacles.push_back({cell, element.kind, element.isUnzipped ? 1 : 0}); break;
    }
}

// Gives each group the number of shots after which it enters. With ten groups on the loop and two
// lanes of five, group 10 enters after 1 shot and group 15 after 6. The cautious feed delays the
// first lane by one shot, so groups 10 to 14 enter after 2 to 6. The numbers never fall from one
// group to the next, which `FeedBelt` needs.
void LevelModel::AddGroups(const LevelFile& level, Feed feed) {
    const std::vector<int>& lanes = level.data.CountSideRows;
    const int onLoop = std::max(level.data.CountMainRow / GROUP_ROWS, 1);
    const bool isHeldBack = feed == Feed::CAUTIOUS && lanes.size() > 1;
    const int heldBackEnd = isHeldBack ? (level.data.CountMainRow + lanes[0]) / GROUP_ROWS : 0;

    for (int index = 0; index < std::ssize(level.groups); ++index) {
        const int turn = index - onLoop + 1 + (index < heldBackEnd ? 1 : 0);
        const bool startsOnLoop = index < onLoop || lanes.empty();
        _groups.push_back({static_cast<uint8_t>(level.groups[index].Color), startsOnLoop ? 0 : turn});
    }
}

bool LevelModel::IsOpen(const Position& position, const Obstacle& obstacle) {
    switch (obstacle.kind) {
        case ElementKind::ICE: return position.groupsShot * BULLETS_PER_GROUP >= obstacle.setting;
        case ElementKind::BOX: return position.chosen >= obstacle.setting;
        // Opens once any shooter of the chain's colour has been chosen, and stays open.
        case ElementKind::CHAIN: return (position.chosenColors >> obstacle.setting & 1) != 0;
        // Changes with every tap: one that starts shut is open after 1, 3 or 5 taps, and one that
        // starts unzipped after 0, 2 or 4.
        case ElementKind::ZIP: return (position.taps + obstacle.setting) % 2 == 1;
        // `AddElement` makes no obstacle of these.
        case ElementKind::NORMAL:
        case ElementKind::WALL:
        case ElementKind::TUNNEL:
        case ElementKind::HIDDEN:
        case ElementKind::RAINBOW: break;
    }
    return true;
}

// Floods from the front row through empty floor until nothing new is reached. An occupied cell can
// be reached but not passed, so a shooter in the front row always has a path.
CellSet LevelModel::WithPath(const Position& position) const {
    const CellSet empty = _floor & ~position.shooters;
    CellSet reached = FRONT_ROW;
    for (CellSet before = 0; reached != before;) {
        before = reached;
        reached |= Around(reached & empty);
    }
    return reached & position.shooters;
}

CellSet LevelModel::LegalTaps(const Position& position) const {
    return TapsWith(position, _slots - position.deckSize);
}

// Does not look at the deck, so cells count here even when it is full.
CellSet LevelModel::AwakeCells(const Position& position) const {
    return TapsWith(position, Configs::MAX_DECK);
}

CellSet LevelModel::TapsWith(const Position& position, int freeSlots) const {
    if (freeSlots == 0) return 0;

    CellSet open = position.shooters & ~position.hidden;
    for (const Obstacle& obstacle : _obstacles) {
        if (!IsOpen(position, obstacle)) open &= ~(CellBit(obstacle.cell) & position.original);
    }

    const CellSet withPath = WithPath(position);
    CellSet legal = open & withPath;
    // Both must be open and find a slot, but a path for one is enough for the two. Once the pair
    // has left, `both` is 0 and `legal` stays as it is.
    for (const Bond& pair : _pairs) {
        const CellSet both = (CellBit(pair.first) | CellBit(pair.second)) & position.original;
        const bool canGo = freeSlots >= 2 && (open & both) == both && (withPath & both) != 0;
        legal = canGo ? legal | both : legal & ~both;
    }
    // `first` is the key. This follows the pairs because they can add a locked cell to the set.
    for (const Bond& lock : _locks) {
        if (position.original & CellBit(lock.first)) legal &= ~(CellBit(lock.second) & position.original);
    }
    return legal;
}

// Does not check the tap: the cell must come from `LegalTaps`, or the deck may overflow. Linked
// shooters leave together, so the original bit of one speaks for both.
void LevelModel::Tap(Position& position, int cell) const {
    const auto pair =
        std::ranges::find_if(_pairs, [cell](const Bond& bond) { return bond.first == cell || bond.second == cell; });
    if (pair != _pairs.end() && (position.original & CellBit(cell))) {
        MoveOut(position, pair->first);
        MoveOut(position, pair->second);
    } else {
        MoveOut(position, cell);
    }
    // A pair is one tap to a zip, but two chosen shooters to a box.
    ++position.taps;
    while (ShootOneGroup(position)) FeedBelt(position);
}

void LevelModel::MoveOut(Position& position, int cell) const {
    position.deck[position.deckSize++] = {position.colors[cell], LevelFile::GROUPS_PER_SHOOTER};
    ++position.chosen;
    position.chosenColors |= 1u << position.colors[cell];
    position.original &= ~CellBit(cell);

    // Leaving uncovers the hidden neighbours, and a linked shooter uncovers its partner wherever
    // that stands.
    const CellSet revealed = position.hidden & Around(CellBit(cell));
    position.hidden &= ~revealed;
    for (const Bond& pair : _pairs) {
        const CellSet both = CellBit(pair.first) | CellBit(pair.second);
        if (revealed & both) position.hidden &= ~both;
    }

    // The next in the queue takes the cell at once, so it stays occupied and blocks the path. Only
    // when the queue is empty does the cell become free.
    for (size_t index = 0; index < _tunnels.size(); ++index) {
        const Tunnel& tunnel = _tunnels[index];
        if (tunnel.exit != cell || position.released[index] == tunnel.queue.size()) continue;
        position.colors[cell] = static_cast<uint8_t>(tunnel.queue[position.released[index]++]);
        return;
    }
    position.shooters &= ~CellBit(cell);
}

// Stops at the first group that is not due yet. The belt is only a count for each colour; where a
// group is on the loop is not modelled.
void LevelModel::FeedBelt(Position& position) const {
    while (position.groupsEntered < std::ssize(_groups) &&
           _groups[position.groupsEntered].entersAfter <= position.groupsShot) {
        ++position.beltGroups[_groups[position.groupsEntered++].color];
    }
}

// The shooter that has been in the deck longest goes first. Just one group is shot per call, so
// that the belt is refilled before the next choice.
bool LevelModel::ShootOneGroup(Position& position) const {
    for (int slot = 0; slot < position.deckSize; ++slot) {
        DeckShooter& shooter = position.deck[slot];
        if (position.beltGroups[shooter.color] == 0) continue;

        --position.beltGroups[shooter.color];
        ++position.groupsShot;
        if (--shooter.groupsLeft == 0) {
            --position.deckSize;
            // Closes the gap and keeps the order, on which the choice above depends.
            for (int later = slot; later < position.deckSize; ++later) position.deck[later] = position.deck[later + 1];
        }
        return true;
    }
    return false;
}

// How many groups on the belt the shooter could shoot now. An original rainbow shooter reports 0
// whatever its colour.
int LevelModel::Demand(const Position& position, int cell) const {
    return _rainbows & position.original & CellBit(cell) ? 0 : position.beltGroups[position.colors[cell]];
}

}  // namespace tindrel

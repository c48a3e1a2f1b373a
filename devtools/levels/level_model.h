#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/level_file.h"

namespace tindrel {

/// A set of board cells, one bit each.
using CellSet = uint64_t;

constexpr int CellIndex(Cell cell) {
    return cell.row * LevelFile::MAX_SIDE + cell.column;
}
constexpr Cell CellAt(int index) {
    return {index / LevelFile::MAX_SIDE, index % LevelFile::MAX_SIDE};
}
constexpr CellSet CellBit(int index) {
    return CellSet{1} << index;
}

/// How the lanes feed the loop.
enum class Feed {
    /// Lane 0 refills every emptied row until it runs dry, and then lane 1 does.
    IN_ORDER,
    /// In the game, a row that is shot late slips past lane 0 and is refilled by lane 1. This feed holds each group of
    /// lane 0 back by one turn and gives nothing in its place. Having more on the belt never hurts, so taps that win
    /// under it win however up to ten rows slip.
    CAUTIOUS,
};

/// The rules of a level without its geometry, for a player who lets the deck finish shooting after every tap.
///
/// The belt is a bag of colour groups. After a tap the deck shoots all it can, earliest arrival first, and each group
/// shot lets in the next from the lanes. A deck that is still full then has lost.
class LevelModel {
public:
    static constexpr int CELL_COUNT = LevelFile::MAX_SIDE * LevelFile::MAX_SIDE;

    struct DeckShooter {
        uint8_t color = 0;
        uint8_t groupsLeft = 0;
    };

    /// A moment between two taps. Copy it to try a tap out.
    struct Position {
        CellSet shooters = 0;
        /// The shooters that stood here at the start. The others came out of a tunnel, and nothing holds those.
        CellSet original = 0;
        CellSet hidden = 0;
        std::array<uint8_t, CELL_COUNT> colors{};
        /// How many shooters each tunnel has released.
        std::array<uint8_t, CELL_COUNT> released{};
        int taps = 0;
        /// Shooters chosen so far, which is two for each tap on a pair, and their colours as bits.
        int chosen = 0;
        unsigned chosenColors = 0;

        std::array<DeckShooter, Configs::MAX_DECK> deck{};
        int deckSize = 0;
        std::array<uint8_t, Configs::COLOR_COUNT> beltGroups{};
        int groupsEntered = 0;
        int groupsShot = 0;
    };

    /// The level must have passed `CheckLevel`, or differ from such a level only in the size of its loop.
    explicit LevelModel(const LevelFile& level, Feed feed = Feed::IN_ORDER);

    const Position& Start() const { return _start; }
    /// The cells on which a tap is accepted.
    CellSet LegalTaps(const Position& position) const;
    /// The cells whose shooter looks awake in the game: those that would accept a tap if the deck had room.
    CellSet AwakeCells(const Position& position) const;
    /// Sends the cell's shooter, with its partner, to the deck and lets the deck shoot. There must be room. A path is
    /// not tested, so this also plays the move booster.
    void Tap(Position& position, int cell) const;

    bool IsWon(const Position& position) const { return position.shooters == 0 && position.deckSize == 0; }
    bool IsDeckFull(const Position& position) const { return position.deckSize == _slots; }
    /// The groups on the belt in the colour that the cell shows; none for a rainbow shooter.
    int Demand(const Position& position, int cell) const;

private:
    struct Obstacle {
        int cell = 0;
        ElementKind kind = ElementKind::NORMAL;
        /// The counter, the chain's colour, or 1 for a bag that starts open.
        int setting = 0;
    };
    struct Tunnel {
        int exit = 0;
        std::vector<Configs::COLOR> queue;
    };
    /// The ends of a pair, or a key and its lock.
    struct Bond {
        int first = 0;
        int second = 0;
    };
    struct Group {
        uint8_t color = 0;
        /// It is on the belt once this many groups have been shot.
        int entersAfter = 0;
    };

    void AddElement(const LevelElement& element);
    void AddGroups(const LevelFile& level, Feed feed);

    static bool IsOpen(const Position& position, const Obstacle& obstacle);
    CellSet TapsWith(const Position& position, int freeSlots) const;
    CellSet WithPath(const Position& position) const;
    void MoveOut(Position& position, int cell) const;
    void FeedBelt(Position& position) const;
    bool ShootOneGroup(Position& position) const;

    int _slots;
    CellSet _floor = 0;
    CellSet _rainbows = 0;
    std::vector<Obstacle> _obstacles;
    std::vector<Tunnel> _tunnels;
    std::vector<Bond> _pairs;
    std::vector<Bond> _locks;
    std::vector<Group> _groups;
    Position _start;
};

}  // namespace tindrel

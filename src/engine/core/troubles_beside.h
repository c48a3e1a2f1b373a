#pragma once

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/store.h"

namespace tindrel {

/// The files that the store makes beside a saved game when something befalls it, and which of them the player has read
/// of. Each is named after the file it came from, and a journal after the file that the save's links lead to:
/// `player.db.corrupt-1` is a save moved aside at launch, `player.db.corrupt-in-play-1` one moved aside while it was
/// played, `player.db.kept-1` the play kept beside a save changed elsewhere, `player.db.journal-1` a journal set aside,
/// and `player.db.kept-1.corrupt-1` that kept play moved aside in its turn.
/// What has such a name and is not a file (a link, a folder, a fifo) is not one the store made, and is left untold.
/// Being on disk, they last exactly as long as what they tell of: however a game ended, the next launch finds them
/// again.
///
/// Which were read is kept beside the save, in `player.db.told`, one a line, and not in the saved game: that may be the
/// file just moved aside, or one changed elsewhere that the game must leave as it is. What cannot be recorded is told
/// again at the next launch. It is used only while the store holds the folder's lock.
class TroublesBeside {
public:
    /// Finds the files beside the save, and reads which were read of. A name on record whose file has gone is
    /// forgotten, so that a file given it later is told.
    explicit TroublesBeside(std::filesystem::path save);

    /// Whether there was a record to read: the games before this one kept none.
    bool IsRecorded() const { return _isRecorded; }

    /// The files found beside the save that the player has not read of, by kind and then by number.
    std::vector<SaveTrouble> Untold() const;

    /// The player has read of these. False when that cannot be recorded.
    bool Told(const std::vector<std::filesystem::path>& files);

    /// The store has just made that file, whose name may be on record for one that has gone.
    void Made(const std::filesystem::path& file);

private:
    /// Where the files are named after: the save, and the file that its links lead to, where that is another.
    std::vector<std::filesystem::path> Names() const;
    /// How the record names it: by its name beside the save, or else by its whole path.
    std::string EntryOf(const std::filesystem::path& file) const;
    std::filesystem::path Record() const;
    bool Write();

    std::filesystem::path _save;  ///< Whole, from the root.
    /// A file found beside the save, by its name in a folder.
    struct Found {
        SaveTrouble::Kind kind;
        int number;
        std::string entry;  ///< How the record names it.
        std::string name;
        std::size_t from;    ///< The length of the name of the file it came from.
        std::size_t folder;  ///< In `_folders`.
    };

    std::vector<std::filesystem::path> _folders;
    std::vector<Found> _found;
    std::set<std::string> _told;
    bool _isRecorded = false;
};

}  // namespace tindrel

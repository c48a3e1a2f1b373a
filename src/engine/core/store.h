#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace tindrel {

class TroublesBeside;

/// Another copy of the game holds the store.
class StoreInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What befell the saved game, which the player must be told of since play goes on without a word of it.
struct SaveTrouble {
    enum class Kind {
        MOVED_ASIDE,    ///< It could not be read, and was moved to `kept`. Play starts afresh.
        LEFT_ALONE,     ///< It could not be read, and was left as it was. Play starts afresh, and is not saved.
        KEPT_BESIDE,    ///< It changed, or another file came to its path, while it was played: play is saved to `kept`.
        JOURNAL_ASIDE,  ///< A journal beside it was another copy's, and was moved to `kept` instead of being applied.
        /// A save found it corrupt while it was played, and it was moved to `kept`. Play goes on in a new file at its
        /// path, which the next save writes whole.
        MOVED_ASIDE_IN_PLAY,
        IN_THE_WAY,  ///< Where its journal goes stands `file`, which is not a file: it is read from a copy, and
                     ///< saved to once that is gone.
        /// It was changed elsewhere before the play in its journal went into it, and no copy of the play could be
        /// made: at the quit the disk had no room for one, or the game was stopped before it saw the change. The
        /// game's own journal, which holds the play, was renamed to `kept`. It is never applied to any file.
        UNKEPT,
    };

    Kind kind;
    std::filesystem::path file;  ///< Each path is whole, from the root. The save, or what stands in its way.
    std::filesystem::path kept;  ///< Empty when nothing was moved or made.

    bool operator==(const SaveTrouble&) const = default;
};

/// The player's saved ints, floats and texts. Reads come from memory. Writes gather until `Commit`, which saves all of
/// them or none; the engine commits after every frame (only now and then while saves fail), so a purchase is never
/// half saved.
///
/// A key that holds another type reads as missing; a whole number beyond an int reads as the int nearest to it. A
/// corrupt file is moved aside and the store starts empty. While the file cannot be written, play goes on from memory
/// and each commit tries again; a file that can be read but not written is read all the same. Nothing that could not
/// be read is ever written over, and `Troubles` tells of each such file.
class Store {
public:
    using Value = std::variant<int, float, std::string>;

    /// Keeps nothing beyond its own life.
    Store();

    /// Opens or creates the file and holds it until destroyed. Throws StoreInUse.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// The store of the running game.
    static Store& Get();

    bool Has(std::string_view key) const { return _values.contains(key); }

    /// Whatever the key holds; null when it is missing.
    const Value* Find(std::string_view key) const;

    int GetInt(std::string_view key, int fallback = 0) const { return Read(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Read(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Read(key, std::move(fallback));
    }

    void SetInt(std::string_view key, int value) { Write(key, value); }
    void SetFloat(std::string_view key, float value) { Write(key, value); }
    void SetString(std::string_view key, std::string value) { Write(key, std::move(value)); }

    /// False when the writes could not be saved, or when there were none and the last ones could not.
    bool Commit();

    /// Whether what is played reaches the disk: false from a commit that failed, or from the start when the file could
    /// not be opened, until a commit saves.
    bool IsSaving() const { return _isSaving; }

    /// Where the games before this one kept, in the new game's file, the path that an unreadable save was moved to
    /// until the player had been told of it, and left it empty once told. It is read only to know that every other
    /// file beside such a save has been told of.
    static constexpr std::string_view UNTOLD_TROUBLE = "SaveTroubleUntold";

    /// Every trouble with the file that the player has not been told of: those of this launch first, then the files
    /// that earlier ones made beside it.
    const std::vector<SaveTrouble>& Troubles() const { return _troubles; }

    /// Those of `Troubles` that are of the first one's kind, to be told together, the newest last: the one whose file
    /// was made or changed last, and among those of one moment, the last in `Troubles`. A trouble that made no file
    /// befell this launch, and is newer than any file.
    std::vector<SaveTrouble> TroublesOfAKind() const;

    /// The player has read of them, so they are not told again, at this launch or at the next ones. Where that cannot
    /// be recorded, the next launch tells them again.
    void Told(std::span<const SaveTrouble> troubles);
    void Told(const SaveTrouble& trouble) { Told(std::span(&trouble, 1)); }

private:
    class File;

    template <class T>
    T Read(std::string_view key, T fallback) const {
        const T* stored = std::get_if<T>(Find(key));
        return stored ? *stored : fallback;
    }
    void Write(std::string_view key, Value value);
    /// Tells of it from now on. Its file beside the save tells of it at the next launches, until it has been read.
    void Keep(SaveTrouble trouble);

    std::map<std::string, Value, std::less<>> _values;
    std::set<std::string, std::less<>> _unsaved;
    std::unique_ptr<File> _file;
    std::unique_ptr<TroublesBeside> _beside;
    bool _isSaving = true;
    std::vector<SaveTrouble> _troubles;
    std::set<std::string, std::less<>> _kept;  ///< The files that `_troubles` name.
};

/// Makes a store that of the running game. The store itself may outlast the game, to be launched on again.
struct StoreInPlay : Service<StoreInPlay> {
    explicit StoreInPlay(Store& inPlay) : store(inPlay) {}

    Store& store;
};

inline Store& Store::Get() {
    return StoreInPlay::Get().store;
}

}  // namespace tindrel

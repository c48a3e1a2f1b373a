#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/core/store_file.h"
#include "engine/core/store_names.h"

// What the store does with a file that it cannot play on, and how it tells the player.

namespace tindrel {

using namespace store_detail;

namespace fs = std::filesystem;

void Store::File::SetJournalAside(const fs::path& journal, SaveTrouble::Kind kind) {
    const fs::path aside =
        TakeNameBeside(ResolvedPath(), kind, [&journal](const fs::path& name) { return RenameToFree(journal, name); });
    if (kind == SaveTrouble::Kind::UNKEPT) {
        Log::Error(
            "Cannot keep the game played beside the saved game {}, which was changed elsewhere; moved its "
            "journal to {}",
            _path.string(), aside.string());
    } else {
        Log::Error("The journal beside the saved game {} is another file's; moved it to {}", _path.string(),
                   aside.string());
    }
    Tell(kind, aside);
}

std::optional<fs::path> Store::File::MoveAside(std::string_view reason, SaveTrouble::Kind kind) {
    std::error_code ignored;
    // Both the file and its journal are kept as they were found.
    Disconnect(true);
    // SQLite may have made one to read it, which holds nothing.
    if (!_isJournalFound && fs::is_empty(Journal(_path), ignored)) fs::remove(Journal(_path), ignored);
    _blank = true;

    try {
        const fs::path aside =
            TakeNameBeside(_path, kind, [this](const fs::path& name) { return RenameToFree(_path, name); });
        if (!RenameToFree(Journal(_path), Journal(aside)) && errno != ENOENT) {
            // A new file would take it for its own.
            Log::Error("Cannot move the corrupt saved game's journal: {}", std::strerror(errno));
            _unread = true;
        }
        Log::Error("The saved game is corrupt ({}); moved it to {}", reason, aside.string());
        return aside;
    } catch (const std::system_error& error) {
        Log::Error("The saved game {} is corrupt ({}) and cannot be moved: {}", _path.string(), reason, error.what());
        _unread = true;
        return std::nullopt;
    }
}

void Store::File::Tell(SaveTrouble::Kind kind, const fs::path& kept, const fs::path& file) {
    // Whoever reads it may not know where the game was started.
    const auto whole = [](const fs::path& path) {
        std::error_code ignored;
        return path.empty() ? path : fs::absolute(path, ignored).lexically_normal();
    };
    _troubles.push_back({.kind = kind, .file = whole(file.empty() ? _path : file), .kept = whole(kept)});
}

}  // namespace tindrel

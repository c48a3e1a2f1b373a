/*
 * Keeps the saved values in memory, passes changes to a file, and lists the troubles that the
 * player has yet to hear of. Opening loads the values first, then gathers troubles from this
 * launch and from files beside the save. `Write` notes which keys changed; `Commit` hands them to
 * the file and collects new troubles. `Told` takes troubles off the list and passes on the files
 * they name.
 */
#include "engine/core/store.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include <sys/stat.h>

#include "engine/core/store_file.h"
#include "engine/core/troubles_beside.h"

namespace tindrel {

Store::Store() = default;

Store::Store(const std::filesystem::path& file) : _file(std::make_unique<File>(file, _values)) {
    _values = _file->Load();
    _isSaving = _file->IsOpen();
    std::error_code ignored;
    _beside = std::make_unique<TroublesBeside>(std::filesystem::absolute(file, ignored).lexically_normal());

    std::vector<SaveTrouble> made = _file->TakeTroubles();
    for (const SaveTrouble& trouble : made) {
        if (!trouble.kept.empty()) _beside->Made(trouble.kept);
    }
    if (!_beside->IsRecorded() && Has(UNTOLD_TROUBLE)) {
        // A save of an earlier game, which told of every file moved aside but the one that it names.
        const std::filesystem::path untold = std::filesystem::path(GetString(UNTOLD_TROUBLE)).filename();
        std::vector<std::filesystem::path> told;
        for (const SaveTrouble& found : _beside->Untold()) {
            // Compared by name alone, so the folder in the stored path does not matter.
            if (found.kept.filename() != untold) told.push_back(found.kept);
        }
        _beside->Told(told);
    }
    // This launch's own go in first, which sets the order of `_troubles`; `Keep` then drops any
    // file found a second time.
    for (SaveTrouble& trouble : made) Keep(std::move(trouble));
    for (SaveTrouble& found : _beside->Untold()) Keep(std::move(found));
}

Store::~Store() = default;

const Store::Value* Store::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void Store::Write(std::string_view key, Value value) {
    // Variants are equal only when their types are too: an int 1 over a float 1 is still written.
    if (const Value* stored = Find(key); stored && *stored == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsaved.emplace(key);
}

bool Store::Commit() {
    // Only a write tells whether the file takes writes.
    if (!_file || _unsaved.empty()) return _isSaving;
    _isSaving = _file->Save(_values, _unsaved);
    // After a failure the keys stay, so the next commit tries them again with whatever values they
    // hold by then.
    if (_isSaving) _unsaved.clear();
    for (SaveTrouble& trouble : _file->TakeTroubles()) {
        if (!trouble.kept.empty()) _beside->Made(trouble.kept);
        Keep(std::move(trouble));
    }
    return _isSaving;
}

std::vector<SaveTrouble> Store::TroublesOfAKind() const {
    std::vector<std::pair<std::int64_t, SaveTrouble>> dated;
    for (const SaveTrouble& trouble : _troubles) {
        // An empty list never gets here, so `front` has something to return.
        if (trouble.kind != _troubles.front().kind) continue;
        // The time of a file's change, which a rename sets as well as a write. One that has gone tells nothing.
        struct stat status {};
        // A trouble without a file keeps this maximum and sorts last; a file that cannot be
        // examined gets 0 and sorts first.
        std::int64_t changed = std::numeric_limits<std::int64_t>::max();
        if (!trouble.kept.empty()) {
            changed = lstat(trouble.kept.c_str(), &status) != 0
                          ? 0
                          : std::int64_t{status.st_ctim.tv_sec} * 1'000'000'000 + status.st_ctim.tv_nsec;
        }
        dated.emplace_back(changed, trouble);
    }
    // Stable, so equal times keep the order of `_troubles`: times 5, maximum, 5, 0 come out as 0,
    // 5, 5, maximum, with the two fives in their old order.
    std::ranges::stable_sort(dated, {}, &std::pair<std::int64_t, SaveTrouble>::first);
    std::vector<SaveTrouble> ofAKind;
    ofAKind.reserve(dated.size());
    for (auto& [changed, trouble] : dated) ofAKind.push_back(std::move(trouble));
    return ofAKind;
}

void Store::Told(std::span<const SaveTrouble> troubles) {
    // Copied, since they may be among those erased.
    const std::vector<SaveTrouble> told(troubles.begin(), troubles.end());
    std::vector<std::filesystem::path> files;
    for (const SaveTrouble& trouble : told) {
        // `erase` returns 0 for a path that is not listed or was already taken in this loop, so
        // each file is passed on once.
        if (!trouble.kept.empty() && _kept.erase(trouble.kept.native()) > 0) files.push_back(trouble.kept);
    }
    if (_beside && !files.empty()) _beside->Told(files);
    // Relies on the loop above having taken the told paths out of `_kept`: a trouble with a file
    // goes when its path is no longer there, one without goes when it equals a told one.
    std::erase_if(_troubles, [&](const SaveTrouble& trouble) {
        return trouble.kept.empty() ? std::ranges::find(told, trouble) != told.end()
                                    : !_kept.contains(trouble.kept.native());
    });
}

void Store::Keep(SaveTrouble trouble) {
    // A file is one trouble, whether it was just made or found beside the save.
    const bool isKnown = trouble.kept.empty() ? std::ranges::find(_troubles, trouble) != _troubles.end()
                                              : !_kept.insert(trouble.kept.native()).second;
    // The test above has already put a new path into `_kept`, so the set and the files named in
    // `_troubles` stay in step.
    if (!isKnown) _troubles.push_back(std::move(trouble));
}

}  // namespace tindrel

#include "engine/core/store.h"

#include <algorithm>
#include <system_error>
#include <utility>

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
            if (found.kept.filename() != untold) told.push_back(found.kept);
        }
        _beside->Told(told);
    }
    for (SaveTrouble& trouble : made) Keep(std::move(trouble));
    for (SaveTrouble& found : _beside->Untold()) Keep(std::move(found));
}

Store::~Store() = default;

const Store::Value* Store::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void Store::Write(std::string_view key, Value value) {
    if (const Value* stored = Find(key); stored && *stored == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _unsaved.emplace(key);
}

bool Store::Commit() {
    // Only a write tells whether the file takes writes.
    if (!_file || _unsaved.empty()) return _isSaving;
    _isSaving = _file->Save(_values, _unsaved);
    if (_isSaving) _unsaved.clear();
    for (SaveTrouble& trouble : _file->TakeTroubles()) {
        if (!trouble.kept.empty()) _beside->Made(trouble.kept);
        Keep(std::move(trouble));
    }
    return _isSaving;
}

void Store::Told(const SaveTrouble& trouble) {
    if (_beside && !trouble.kept.empty()) _beside->Told({trouble.kept});
    // Last, since it may be one of them.
    std::erase(_troubles, trouble);
}

void Store::Keep(SaveTrouble trouble) {
    // A file is one trouble, whether it was just made or found beside the save.
    const auto isSame = [&trouble](const SaveTrouble& kept) {
        return trouble.kept.empty() ? kept == trouble : kept.kept == trouble.kept;
    };
    if (std::ranges::none_of(_troubles, isSame)) _troubles.push_back(std::move(trouble));
}

}  // namespace tindrel

#include "engine/core/store.h"

#include <system_error>
#include <utility>

#include "engine/core/store_file.h"

namespace tindrel {

Store::Store() = default;

Store::Store(const std::filesystem::path& file) : _file(std::make_unique<File>(file)) {
    _values = _file->Load();
    _isSaving = _file->IsOpen();
    if (std::optional<SaveTrouble> trouble = _file->TakeTrouble()) {
        Keep(*std::move(trouble));
    } else {
        _trouble = Untold(file);
    }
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
    if (std::optional<SaveTrouble> trouble = _file->TakeTrouble()) Keep(*std::move(trouble));
    return _isSaving;
}

void Store::ClearTrouble() {
    _trouble.reset();
    if (Has(UNTOLD_TROUBLE)) SetString(UNTOLD_TROUBLE, "");
}

void Store::Keep(SaveTrouble trouble) {
    // Only a file moved aside leaves this one as the player's new game, to be opened at the next launch. One left alone
    // cannot be written, and the next launch finds it unread and tells again; and the play kept beside a changed file
    // is not what the next launch opens.
    const bool canKeep = trouble.kind == SaveTrouble::Kind::MOVED_ASIDE;
    if (canKeep) SetString(UNTOLD_TROUBLE, trouble.kept.string());
    _trouble = std::move(trouble);
    // Saved at once, before the game can end.
    if (canKeep) Commit();
}

std::optional<SaveTrouble> Store::Untold(const std::filesystem::path& file) const {
    const std::string moved = GetString(UNTOLD_TROUBLE);
    if (moved.empty()) return std::nullopt;
    std::error_code ignored;
    return SaveTrouble{.kind = SaveTrouble::Kind::MOVED_ASIDE,
                       .file = std::filesystem::absolute(file, ignored).lexically_normal(),
                       .kept = moved};
}

}  // namespace tindrel

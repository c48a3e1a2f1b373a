#include "engine/core/store.h"

#include "engine/core/store_file.h"

namespace tindrel {

Store::Store() = default;

Store::Store(const std::filesystem::path& file) : _file(std::make_unique<File>(file)) {
    _values = _file->Load();
    _isSaving = _file->IsOpen();
    _trouble = _file->TakeTrouble();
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
    if (auto trouble = _file->TakeTrouble()) _trouble = std::move(trouble);
    return _isSaving;
}

}  // namespace tindrel

#include "engine/core/store.h"

namespace tindrel {

class Store::File {};

Store::Store() = default;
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
    _unsaved.clear();
    return true;
}

}  // namespace tindrel

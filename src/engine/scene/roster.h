#pragma once

#include <span>
#include <vector>

#include "engine/core/per_run.h"

namespace tindrel {

/// A flat list of the enabled components of one kind, for the systems that visit all of them every frame. T derives
/// from Roster<T>, and joins when it is enabled and leaves when it is disabled. Both take constant time; the order is
/// arbitrary, but the same in every run.
template <class T>
class Roster {
public:
    /// Not to be kept across anything that can enable or disable a T.
    static std::span<T* const> All() { return *_members; }

protected:
    void Join() {
        _place = _members->size();
        _members->push_back(static_cast<T*>(this));
    }

    void Leave() {
        std::vector<T*>& members = *_members;
        members[_place] = members.back();
        static_cast<Roster*>(members[_place])->_place = _place;
        members.pop_back();
    }

private:
    static inline PerRun<std::vector<T*>> _members;

    std::size_t _place = 0;
};

}  // namespace tindrel

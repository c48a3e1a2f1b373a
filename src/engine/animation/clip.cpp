/*
 * Builds clips track by track and reads a track's value at a given time. The builder methods hand
 * their keys to Add, which refuses a track without keys or with keys out of order. ValueAt rests
 * on that check, since its binary search needs sorted keys and at least one of them.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

namespace tindrel {

Vec3 Track::ValueAt(float time) const {
    // Finds the first key strictly later than the time, so a key counts from its exact moment and
    // the span divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;

    const Keyframe& last = *(next - 1);
    if (next == keys.end() || property == Property::ACTIVE) return last.value;
    // The later key's ease shapes the approach: with keys at 1 s and 3 s, time 1.5 gives 0.25
    // before easing.
    return LerpUnclamped(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

Clip& Clip::Position(std::string path, Keys keys) {
    return Add({std::move(path), Track::Property::POSITION, std::move(keys)});
}

Clip& Clip::Rotation(std::string path, Keys keys) {
    return Add({std::move(path), Track::Property::ROTATION, std::move(keys)});
}

Clip& Clip::Scale(std::string path, Keys keys) {
    return Add({std::move(path), Track::Property::SCALE, std::move(keys)});
}

Clip& Clip::MorphWeight(std::string path, Keys keys) {
    return Add({std::move(path), Track::Property::MORPH, std::move(keys)});
}

Clip& Clip::Active(std::string path, Keys keys) {
    return Add({std::move(path), Track::Property::ACTIVE, std::move(keys)});
}

Clip& Clip::Looping() {
    _loops = true;
    return *this;
}

Clip& Clip::Add(Track track) {
    // Equal times pass as sorted; two keys at one time make a jump, and the later one in the list
    // holds from then on.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Keyframe::time)) {
        throw std::logic_error("A track of the clip \"" + _name + "\" needs keys in order of time");
    }
    _length = std::max(_length, track.keys.back().time);
    _tracks.push_back(std::move(track));
    return *this;
}

Clips ShareClips(std::vector<Clip> clips) {
    return std::make_shared<const std::vector<Clip>>(std::move(clips));
}

}  // namespace tindrel

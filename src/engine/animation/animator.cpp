/*
 * Plays clips on a tree of nodes and blends from one to the next. Each clip's tracks are bound on
 * first use to channels, one for each node and property, which the clips share. SwitchTo points
 * the channels at a new clip, Advance moves the time on, and ShowPose writes the blended values to
 * the nodes. Such a write can run game code that calls back into the same animator, so the switch
 * counter tells a running loop that its clip has been replaced.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/morph.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"

namespace tindrel {
namespace {

using enum Track::Property;

Vec4 Packed(const Quat& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The constructor takes w first, while the packed form keeps it last.
Quat Unpacked(const Vec4& value) {
    return {value.w, value.x, value.y, value.z};
}

// Rotation tracks hold Euler angles. They become quaternions here so that a fade can take the
// short way between two rotations.
Vec4 ValueOf(const Track& track, float time) {
    const Vec3 value = track.ValueAt(time);
    return track.property == ROTATION ? Packed(Euler(value)) : Vec4(value, 0);
}

}  // namespace

/// One property of one node, whichever clips move it. Every kind of value travels as four numbers.
struct Animator::Channel {
    Ref<Node> node;
    Morph* morph;
    Track::Property property;
    Vec4 rest{};
    Vec4 fadeFrom{};
    const Track* track = nullptr;  ///< Of the clip that is playing.
    bool returning = false;        ///< On its way back to rest.

    Vec4 Read() const {
        // A track whose path matches no node still has a channel, which reads zeros and writes
        // nothing. That keeps a clip's channels in step with its tracks.
        if (!node) return {};
        switch (property) {
            case POSITION: return {node->LocalPosition(), 0};
            case ROTATION: return Packed(node->LocalRotation());
            case SCALE: return {node->LocalScale(), 0};
            case MORPH: return Vec4(morph ? morph->Weight() : 0);
            case ACTIVE: break;
        }
        return Vec4(node->IsActiveSelf() ? 1 : 0);
    }

    void Write(Vec4 value) const {
        if (!node) return;
        switch (property) {
            case POSITION: node->SetLocalPosition(value); break;
            case ROTATION: node->SetLocalRotation(Unpacked(value)); break;
            case SCALE: node->SetLocalScale(Vec3(value)); break;
            case ACTIVE: node->SetActive(value.x > 0); break;
            case MORPH:
                if (morph) morph->SetWeight(value.x);
        }
    }

    Vec4 Faded(const Vec4& to, float weight) const {
        // Being active cannot be blended. Write tests for above 0, so a fade from 1 to 0 would
        // give 0.75 after a quarter and leave the node on until the end.
        if (weight >= 1 || property == ACTIVE) return to;
        if (property == ROTATION) return Packed(Slerp(Unpacked(fadeFrom), Unpacked(to), weight));
        return Lerp(fadeFrom, to, weight);
    }
};

struct Animator::State {
    const Clip* clip;
    float speed = 1;
    std::vector<std::size_t> channels;  ///< One for each track, once the clip has been used.
};

Animator::Animator(Clips clips) : _clips(std::move(clips)) {
    // The states are created only here. _playing points into this vector, so adding states later
    // could leave it dangling.
    _states.reserve(_clips->size());
    for (const Clip& clip : *_clips) _states.push_back({&clip});
}

Animator::~Animator() = default;

// An unknown name changes nothing, and the current clip plays on. Naming the clip that is already
// playing starts it again from 0.
void Animator::CrossFade(std::string_view name, float seconds) {
    if (const State* state = Bind(name)) SwitchTo(state, seconds);
}

void Animator::Stop() {
    // With no fade, the channels that the clip was moving jump to their rest values at once.
    // OnComplete is not raised.
    if (_playing) SwitchTo(nullptr, 0);
}

void Animator::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

bool Animator::IsPlaying(std::string_view name) const {
    return _playing && _playing->clip->Name() == name;
}

float Animator::Length(std::string_view name) const {
    const State* state = Find(name);
    return state ? state->clip->Length() : 0;
}

void Animator::SetSpeed(std::string_view name, float speed) {
    for (State& state : _states) {
        // A negative speed becomes 0, which holds the clip's time still while a fade still runs
        // on.
        if (state.clip->Name() == name) state.speed = std::max(speed, 0.0f);
    }
}

// Poses the nodes without starting the clip. Nothing marks these channels for a return to rest, so
// the pose stays until something else writes to them.
void Animator::Sample(std::string_view name, float time) {
    const State* state = Bind(name);
    if (!state) return;
    for (std::size_t i = 0; i < state->channels.size(); ++i) {
        _channels[state->channels[i]].Write(ValueOf(state->clip->Tracks()[i], time));
    }
}

const Animator::State* Animator::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(_states, [name](const State& state) { return state.clip->Name() == name; });
    return found == _states.end() ? nullptr : &*found;
}

Animator::State* Animator::Bind(std::string_view name) {
    const State* found = Find(name);
    if (!found) return nullptr;
    // Find gives a const pointer into _states; its offset leads to the same element in writable
    // form.
    State& state = _states[found - _states.data()];
    if (state.channels.empty()) {
        for (const Track& track : state.clip->Tracks()) state.channels.push_back(ChannelFor(track));
    }
    return &state;
}

std::size_t Animator::ChannelFor(const Track& track) {
    Node* node = Self().Find(track.path);
    // Two clips that move the same property of a node must meet in one channel, or a fade between
    // them would have no common starting value.
    const auto same = [&](const Channel& channel) {
        return channel.node == node && channel.property == track.property;
    };
    const auto found = std::ranges::find_if(_channels, same);
    if (found != _channels.end()) return found - _channels.begin();

    Channel channel{node, node ? node->Get<Morph>() : nullptr, track.property};
    // Rest is whatever the node shows when the channel is first bound, so this must happen before
    // any clip writes to it.
    channel.rest = channel.Read();
    _channels.push_back(std::move(channel));
    return _channels.size() - 1;
}

void Animator::SwitchTo(const State* state, float fadeSeconds) {
    for (Channel& channel : _channels) {
        // A channel that loses its track is marked to go back to rest. If the new clip moves it
        // too, the track set below takes precedence in ShowPose.
        if (std::exchange(channel.track, nullptr)) channel.returning = true;
        // Starting from what the node shows now lets a switch in the middle of a fade go on
        // without a jump.
        channel.fadeFrom = channel.Read();
    }
    for (std::size_t i = 0; state && i < state->channels.size(); ++i) {
        _channels[state->channels[i]].track = &state->clip->Tracks()[i];
    }
    _playing = state;
    _time = 0;
    _fadeSeconds = fadeSeconds;
    _fadeElapsed = 0;
    ++_switches;
    ShowPose();
}

void Animator::Advance() {
    const float step = Unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!_playing || step <= 0) return;

    const Clip& clip = *_playing->clip;
    _time += step * _playing->speed;
    // The fade runs on plain time, unaffected by the clip's speed.
    _fadeElapsed += step;
    // Past the end, the time wraps with its remainder: 2.3 in a clip of length 2 becomes 0.3.
    if (clip.Loops() && clip.Length() > 0) _time = std::fmod(_time, clip.Length());
    if (clip.Loops() || _time + Time::TOLERANCE < clip.Length()) {
        ShowPose();
    } else {
        Finish();
    }
}

void Animator::Finish() {
    const Clip& clip = *_playing->clip;
    _time = clip.Length();
    // Ends any fade that is still running, so the last pose is shown at full weight.
    _fadeSeconds = 0;
    // If a write started or stopped a clip, the state now belongs to that switch and must not be
    // cleared below.
    if (!ShowPose()) return;

    // The returning flag is not set, so the nodes keep the final pose instead of going back to
    // rest.
    for (Channel& channel : _channels) channel.track = nullptr;
    _playing = nullptr;
    // Raised after the state is cleared, so a listener can start the next clip at once.
    OnComplete.Raise(clip.Name());
}

bool Animator::ShowPose() {
    // With 0.1 of a 0.4 second fade gone, the weight is 0.25. Without a fade it is 1, and nothing
    // is divided by 0.
    const float weight = _fadeElapsed < _fadeSeconds ? _fadeElapsed / _fadeSeconds : 1;
    const int switches = _switches;

    // By index, because a node that is switched on runs game code, which may use this animator.
    for (std::size_t i = 0; i < _channels.size() && switches == _switches; ++i) {
        Channel& channel = _channels[i];
        if (!channel.track && !channel.returning) continue;
        if (weight >= 1) channel.returning = false;
        const Vec4 value = channel.track ? ValueOf(*channel.track, static_cast<float>(_time)) : channel.rest;
        // The write comes last because the game code that it may run can bind more channels, which
        // can move the vector and invalidate this reference.
        channel.Write(channel.Faded(value, weight));
    }
    return switches == _switches;
}

void Animators::Advance() {
    // From a list of its own, because a listener may enable or disable animators.
    _due.clear();
    for (Animator* animator : Animator::All()) {
        if (animator->IsPlaying()) _due.emplace_back(animator);
    }
    for (Animator* animator : _due) {
        // Checked again here, since an animator earlier in the list may have destroyed or disabled
        // this one.
        if (animator && animator->IsActiveAndEnabled()) animator->Advance();
    }
}

}  // namespace tindrel

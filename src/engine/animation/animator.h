#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace tindrel {

/// Plays one clip at a time over the nodes below its own. An unknown clip does nothing, nor does a track whose node is
/// missing when its clip is first used.
///
/// A clip that runs to its end leaves its last pose. One that is stopped or replaced puts what it moved back to rest,
/// which is how it stood before any clip touched it. While the animator is not enabled, the clip stands still.
class Animator final : public Component, public Roster<Animator> {
public:
    explicit Animator(Clips clips);
    ~Animator() override;

    /// Goes on while game time stands still.
    bool Unscaled = false;

    /// A clip that does not loop has reached its end; the argument is its name.
    Event<std::string_view> OnComplete;

    /// From its start, also if it is already playing. Its first pose shows at once.
    void Play(std::string_view name) { CrossFade(name, 0); }

    /// Like `Play`, but blends over from the present pose.
    void CrossFade(std::string_view name, float seconds);

    void Stop();

    /// Only if that clip is the one playing.
    void Stop(std::string_view name);

    bool IsPlaying() const { return _playing != nullptr; }
    bool IsPlaying(std::string_view name) const;

    /// Seconds at speed 1; 0 for an unknown clip.
    float Length(std::string_view name) const;

    /// Stays with that clip for later plays. Not below 0.
    void SetSpeed(std::string_view name, float speed);

    /// Shows the clip's pose at that time, without playing it or stopping another.
    void Sample(std::string_view name, float time);

private:
    friend class Animators;

    struct Channel;
    struct State;

    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    const State* Find(std::string_view name) const;
    State* Bind(std::string_view name);
    std::size_t ChannelFor(const Track& track);
    void SwitchTo(const State* state, float fadeSeconds);
    void Advance();
    void Finish();

    /// False when showing it led to another clip, or to none.
    bool ShowPose();

    Clips _clips;
    std::vector<State> _states;  ///< One for each clip.
    std::vector<Channel> _channels;
    const State* _playing = nullptr;
    double _time = 0;
    float _fadeSeconds = 0;
    float _fadeElapsed = 0;
    int _switches = 0;
};

/// Advances the animators of the running game.
class Animators : public Service<Animators> {
public:
    void Advance();

private:
    std::vector<Ref<Animator>> _due;
};

}  // namespace tindrel

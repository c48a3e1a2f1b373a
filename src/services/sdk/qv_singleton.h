#pragma once

#include "engine/core/per_run.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace tindrel::QuorvaneSDK {

/// Base of the SDK's managers, which are meant to outlive every caller. Unlike a `Singleton`, one is made on demand.
template <class T>
class QV_Singleton : public Component {
public:
    /// Empty for the rest of the run once any T has been destroyed.
    static Ref<T> Instance() {
        State& state = *_state;
        if (state.isQuit) return nullptr;
        if (!state.instance) state.instance = World::Get().Find<T>();
        if (!state.instance) state.instance = World::Get().SceneRoot().AddChild(TypeName<T>()).template Add<T>();
        return state.instance;
    }

    /// Whether an instance is cached. It does not search.
    static bool Exists() { return _state->instance != nullptr; }

    void Reset() { _state->instance = nullptr; }

protected:
    void OnDestroy() override { _state->isQuit = true; }

private:
    struct State {
        Ref<T> instance;
        bool isQuit = false;
    };

    static inline PerRun<State> _state;
};

}  // namespace tindrel::QuorvaneSDK

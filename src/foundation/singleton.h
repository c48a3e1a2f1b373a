#pragma once

#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"

namespace tindrel {

/// Base of a scene's managers: `class LivesManager : public Singleton<LivesManager>`. A manager is never created on
/// demand. It can be found from the moment it is put on a node, so the managers of one template find each other while
/// they are created. Of several, the first counts.
///
/// A manager with a creation or destruction step of its own calls this one's first.
template <class T>
class Singleton : public Component {
public:
    /// Empty when the loaded scenes hold no T.
    static Ref<T> Instance() {
        if (!Exists()) FindInstance();
        return _registry->instance;
    }

    /// Whether a live manager has been found or created. It does not search.
    static bool Exists() { return _registry->instance != nullptr; }

    /// True from the manager's creation to its destruction.
    static bool IsValid() { return _registry->isValid; }

    /// Forgets the manager until `Instance` searches again.
    void Reset() { _registry->instance = nullptr; }

protected:
    static void FindInstance() {
        Registry& registry = *_registry;
        std::erase(registry.attached, nullptr);
        registry.instance = registry.attached.empty() ? Ref<T>() : registry.attached.front();
    }

    virtual void SetValid(bool isValid) { _registry->isValid = isValid; }

    void OnCreate() override {
        FindInstance();
        SetValid(true);
    }

    void OnDestroy() override {
        _registry->isValid = false;
        StopAllRoutines();
    }

private:
    struct Registry {
        std::vector<Ref<T>> attached;
        Ref<T> instance;
        bool isValid = false;
    };

    void OnAttach() final { _registry->attached.emplace_back(static_cast<T*>(this)); }

    static inline PerRun<Registry> _registry;
};

}  // namespace tindrel

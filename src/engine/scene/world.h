#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace tindrel {

/// Owns every node, under two roots: the present scene's, and one that outlasts scene loads. It makes the calls of a
/// component's life that belong to the frame.
class World : public Service<World> {
public:
    World();
    ~World();

    Node& SceneRoot() const { return *_scene; }
    Node& LastingRoot() const { return *_lasting; }

    /// The node, with all below it, survives scene loads from now on.
    void KeepAcrossScenes(Node& node);

    /// The first T on an active node; null when there is none. It walks the whole tree.
    template <class T>
    T* Find() const {
        T* lasting = _lasting->GetInChildren<T>();
        return lasting ? lasting : _scene->GetInChildren<T>();
    }

    /// Runs the action when the next frame begins, unless its owner has gone by then.
    void Post(const Referable* owner, Callback action);

    /// Destroys the present scene and builds another in its place.
    void ReplaceScene(const std::function<void(Node&)>& build);

    /// Destroys everything: the scene, then what outlasts it.
    void Clear();

    std::size_t NodeCount() const;

    void RunPosted();
    void RunStarts();
    void RunUpdates();
    void RunDestruction();
    void NotifyFocus(bool hasFocus);

    /// A new node that stays inactive, whatever is built on it, until it is woken. See `Instantiate`.
    static Node& BeginBuilding(Node* parent);
    static void Wake(Node& built);

private:
    friend class Component;
    friend class Node;

    struct Posted {
        Ref<const Referable> owner;
        Callback action;
    };

    /// The component was enabled: it may be due a start, or per-frame steps.
    void Schedule(Component& component);

    Node _top;
    Node* _lasting;
    Node* _scene;
    std::vector<Posted> _posted;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Node>> _doomed;
    std::vector<std::unique_ptr<Node>> _graveyard;
    std::vector<Component*> _affected;
};

/// A template builds and wires an object tree on the root that it is given, and returns its main component.
template <class T>
using Template = std::function<T&(Node& root)>;

/// Builds a template under `parent` (null for the scene's root) and brings it to life once it is whole. Returns what
/// the template does, or the root if that is nothing.
template <class Build>
auto& Instantiate(const Build& build, Node* parent = nullptr) {
    Node& root = World::BeginBuilding(parent);
    if constexpr (std::is_void_v<std::invoke_result_t<const Build&, Node&>>) {
        build(root);
        World::Wake(root);
        return root;
    } else {
        auto& built = build(root);
        World::Wake(root);
        return built;
    }
}

}  // namespace tindrel

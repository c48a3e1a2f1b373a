#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tindrel {

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
inline constexpr LayerMask ALL_LAYERS = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// An object of the scene tree: a name, a pose relative to its parent, its components and its children. The parent
/// owns it. World poses are computed when asked for and kept until something above moves.
class Node final : public Referable {
public:
    /// Which pose stays as it is when a node gets another parent.
    enum class Keep { WORLD_POSE, LOCAL_POSE };

    /// Whether a search goes into children that are switched off.
    enum class Search { ACTIVE, ALL };

    ~Node() override;

    std::string Name;
    std::string_view Tag;  ///< A literal.
    int Layer = 0;         ///< For cameras and ray casts. New children start on their parent's.

    // The tree

    /// Null for a root.
    Node* Parent() const { return _parent; }

    /// Becomes the last child of `parent`; null stands for the scene's root.
    void SetParent(Node* parent, Keep keep = Keep::WORLD_POSE);

    Node& AddChild(std::string name = {});
    std::span<Node* const> Children() const { return _children; }

    /// The descendant at a path of names, "body/ear"; the empty path is this node. Null when there is none.
    Node* Find(std::string_view path);

    /// True for the node itself as well.
    bool IsWithin(const Node& ancestor) const;

    /// Later siblings are drawn over earlier ones in the UI.
    void MoveToFirstSibling();
    void MoveToLastSibling();

    // Life

    bool IsActiveSelf() const { return _activeSelf; }

    /// The node and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    /// At the end of the frame.
    void Destroy();

    /// Handles read as empty from here on. The memory stays until the frame ends, so the code that is running on the
    /// node can return.
    void DestroyNow();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::derived_from<T, PerFrame>) static_cast<Component&>(added)._perFrame = &added;
        Attach(std::move(component));
        return added;
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    /// On this node or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ACTIVE) const {
        if (T* found = Get<T>()) return found;
        for (const Node* child : _children) {
            if (search == Search::ACTIVE && !child->_activeSelf) continue;
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ACTIVE) {
        std::vector<T*> all;
        ForEachNode(search, [&all](const Node& node) {
            for (const auto& component : node._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// Visits this node and those below it, depth first. The visitor must leave the tree as it is.
    template <class Visitor>
    void ForEachNode(Search search, const Visitor& visit) {
        visit(*this);
        for (Node* child : _children) {
            if (search == Search::ALL || child->_activeSelf) child->ForEachNode(search, visit);
        }
    }

    // Pose

    const Vec3& LocalPosition() const { return _position; }
    const Quat& LocalRotation() const { return _rotation; }
    const Vec3& LocalScale() const { return _scale; }
    Node& SetLocalPosition(const Vec3& position);
    Node& SetLocalRotation(const Quat& rotation);
    Node& SetLocalScale(const Vec3& scale);
    Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    const Quat& Rotation() const;

    /// The product of the scales down to here: exact unless a turned node stands under an unevenly scaled one.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    const Mat4& WorldMatrix() const {
        if (_stale) ComputeWorldPose();
        return _world;
    }
    Vec3 ToWorld(const Vec3& localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }

    /// Along an axis that is scaled to nothing, every point is at 0.
    Vec3 ToLocal(const Vec3& worldPoint) const;

private:
    friend class World;

    Node(std::string name, Node* parent);

    void Attach(std::unique_ptr<Component> component);
    void Detach();

    /// Brings `_active` up to date below here, then makes the creation, enable and disable calls that follow.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    void MarkStale();
    void ComputeWorldPose() const;

    /// Takes world points to local ones, as `ToLocal` does.
    const Mat4& FromWorld() const;

    Node* _parent;
    std::vector<Node*> _children;  ///< Owned.
    std::vector<std::unique_ptr<Component>> _components;

    Vec3 _position{0};
    Quat _rotation = NO_ROTATION;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    mutable Quat _worldRotation = NO_ROTATION;
    mutable Mat4 _fromWorld{1};
    mutable bool _stale = true;            ///< Then so is everything below.
    mutable bool _knowsFromWorld = false;  ///< Made when first asked for after the world pose.

    bool _activeSelf = true;
    bool _active = true;
    bool _held = false;  ///< Kept inactive while being built.
    bool _dying = false;
};

}  // namespace tindrel

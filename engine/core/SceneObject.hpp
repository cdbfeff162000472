#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/LayoutRect.hpp"

namespace engine {

class Scene;

/// A node of a scene: name, tag, active flag, transform, an optional layout rectangle, components and
/// children in drawing order (later siblings are drawn on top). Parents own their children.
/// An object is live once it belongs to a loaded scene; only live objects get the engine's calls.
class SceneObject : public Lifetime {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;
    std::optional<LayoutRect> rect;
    /// While set, the object and what it holds are drawn after everything else of its canvas, unclipped
    /// (a piece being dragged stays above the board).
    bool drawnOnTop = false;

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    /// Adds `child` as the last child; it goes live (OnCreate, OnEnable) when this object is live.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    /// A new empty child with a layout rectangle when this object has one.
    SceneObject& CreateChild(std::string childName);
    /// Moves this object under `newParent` (keeping its local values), as its last child.
    void SetParent(SceneObject& newParent);
    /// Moves this object to the end of its parent's child list, so that it is drawn above its siblings.
    void SetAsLastSibling();
    /// A descendant by name or by a path of names ("Panel/Play"), searched in child order.
    SceneObject* FindChild(std::string_view path) const;
    /// The first descendant (depth first, in child order) with this name.
    SceneObject* FindDescendant(std::string_view childName) const;
    /// Names from the scene's top object down to this one, joined with "/".
    std::string Path() const;

    // Activity.
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// On this object or the first descendant that has one (depth first).
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (auto* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* at = this; at; at = at->parent_)
            if (auto* found = at->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out) const {
        if (auto* own = GetComponent<T>()) out.push_back(own);
        for (const auto& child : children_) child->GetComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Lifetime.
    bool IsLive() const { return live_; }
    Scene* OwnerScene() const { return scene_; }
    /// Marks the object for destruction at the end of the current step.
    void Destroy();
    bool DestroyPending() const { return destroyPending_; }
    /// A deep copy, components included, with references inside the tree pointing into the copy.
    /// The copy is not live.
    std::unique_ptr<SceneObject> Clone() const;

    // Space. UI objects are placed by their layout rectangle (canvas units) under their parent's.
    /// Position relative to the parent; for an object placed by the layout, where the layout puts its pivot.
    glm::vec3 LocalPosition() const;
    /// Moves the object so that LocalPosition() is `position` (for UI: its anchored position changes).
    void SetLocalPosition(const glm::vec3& position);
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 WorldPosition() const;
    /// Moves the object so that its pivot is at `position` in world space (for UI: its anchored
    /// position changes).
    void SetWorldPosition(const glm::vec3& position);
    glm::vec3 WorldScale() const;
    glm::vec3 WorldEuler() const;
    void SetWorldEuler(const glm::vec3& degrees);
    /// Size of the layout rectangle in canvas units (0 without one).
    glm::vec2 RectSize() const;
    /// True when the layout places this object (it has a rectangle and its parent has one).
    bool PlacedByLayout() const { return rect && parent_ && parent_->rect; }

    // Called by the engine.
    void GoLive(Scene& scene);
    void DestroyNow();

private:
    void Attach(std::unique_ptr<Component> component);
    void NotifyEnabled();
    void NotifyDisabled();
    void CloneInto(SceneObject& copy, CloneMap& map) const;
    static void RemapTree(const SceneObject& copy, const CloneMap& map);

    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool live_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine

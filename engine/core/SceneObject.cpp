/*
 * Implements the object tree: ownership, activity, component callbacks, cloning and placement.
 * Objects and components can be assembled while detached, and no callbacks run until GoLive marks
 * the subtree and calls OnCreate, then OnEnable. From then on, activity changes reach components
 * through NotifyEnabled and NotifyDisabled, with enabled_ preventing repeated calls. Destroy only
 * queues an object, while DestroyNow removes it from its parent and so deletes it. World-space
 * values are computed by walking up the parents on each call, so no cached matrix needs
 * refreshing.
 */
#include "engine/core/SceneObject.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.hpp"

namespace engine {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

// The implicit order would destroy components_ before children_, since members go in reverse order
// of declaration.
SceneObject::~SceneObject() {
    // Children first, so that no component outlives an object it may point at through its parent.
    children_.clear();
    components_.clear();
}

namespace {
/// Tells the engine that what takes part in its steps may have changed.
void Changed(bool live) {
    // A tree that is not live takes no part in steps, so editing it leaves the engine alone.
    if (live) Engine::Get().TreeChanged();
}
}  // namespace

// The child is linked and owned before it goes live, so its OnCreate can already reach its parent.
// The reference stays valid when children_ grows, because only the owning pointers move.
SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    SceneObject& added = *child;
    children_.push_back(std::move(child));
    if (live_) added.GoLive(*scene_);
    return added;
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    if (rect) child->rect = LayoutRect{};
    return AddChild(std::move(child));
}

void SceneObject::SetParent(SceneObject& newParent) {
    if (!parent_ || parent_ == &newParent) return;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
        if (it->get() != this) continue;
        // Ownership is taken out before the erase; erasing the slot while it still held the
        // pointer would delete this object.
        std::unique_ptr<SceneObject> self = std::move(*it);
        siblings.erase(it);
        self->parent_ = &newParent;
        newParent.children_.push_back(std::move(self));
        Changed(live_);
        return;
    }
}

// Moving A in the list A, B, C gives B, C, A; the order of the others is kept.
void SceneObject::SetAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() != this) continue;
        std::unique_ptr<SceneObject> self = std::move(siblings[i]);
        siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(i));
        siblings.push_back(std::move(self));
        Changed(live_);
        return;
    }
}

// Follows the first child that matches each segment and does not go back to try a later sibling of
// the same name. "Panel/Play" first looks for "Panel", then continues from it with "Play". An
// empty path returns this object.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : at->children_)
            if (child->name == segment) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
SceneObject* SceneObject::FindDescendant(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (auto* found = child->FindDescendant(childName)) return found;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    if (!parent_ || !parent_->parent_) return name;  // the scene's own root is not part of paths
    // With root > Panel > Play, the recursion stops at Panel, whose parent has no parent, and
    // gives "Panel/Play".
    return parent_->Path() + "/" + name;
}

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* at = this; at; at = at->parent_)
        if (!at->active_) return false;
    return true;
}

// Callbacks depend on the state of the whole parent chain: under an inactive ancestor only the
// flag changes. On an object that is not live the flag is just stored, and GoLive reads it later.
void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool wasActive = ActiveInHierarchy();
    active_ = active;
    if (!live_) return;
    Changed(true);
    const bool nowActive = ActiveInHierarchy();
    if (wasActive && !nowActive) NotifyDisabled();
    if (!wasActive && nowActive) NotifyEnabled();
}

void SceneObject::NotifyEnabled() {
    if (!active_) return;
    // Indexed loops, because OnEnable may add components or children and reallocate the vectors,
    // which would invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.enabled_) continue;
        component.enabled_ = true;
        component.OnEnable();
        // The nested SetActive(false) has already disabled what was enabled so far; going on would
        // enable parts of an inactive object.
        if (!ActiveInHierarchy()) return;  // OnEnable deactivated the object again
    }
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyEnabled();
}

// Children are disabled before their parent, the reverse of enabling. Routines are stopped even on
// components that are not enabled.
void SceneObject::NotifyDisabled() {
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDisabled();
    for (auto& component : components_) {
        component->StopAllRoutines();
        if (!component->enabled_) continue;
        component->enabled_ = false;
        component->OnDisable();
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    if (!live_) return;
    Changed(true);
    added.OnCreate();
    // OnCreate may itself have activated the object, in which case NotifyEnabled has already
    // enabled this component.
    if (ActiveInHierarchy() && !added.enabled_) {
        added.enabled_ = true;
        added.OnEnable();
    }
}

namespace {
// Lists an object's components before those of its children, which sets the callback order in
// GoLive.
void CollectComponents(const SceneObject& object, std::vector<Ref<Component>>& out) {
    for (const auto& component : object.Components()) out.emplace_back(component.get());
    for (const auto& child : object.Children()) CollectComponents(*child, out);
}
}  // namespace

void SceneObject::GoLive(Scene& scene) {
    // Mark the whole tree first, so that objects created by OnCreate join the scene on their own.
    std::vector<SceneObject*> stack{this};
    while (!stack.empty()) {
        SceneObject* at = stack.back();
        stack.pop_back();
        at->live_ = true;
        at->scene_ = &scene;
        for (const auto& child : at->children_) stack.push_back(child.get());
    }
    Changed(true);
    // A snapshot of Refs, because callbacks may change the tree: a destroyed component reads as
    // empty and is skipped, and one added meanwhile gets its calls from Attach or its own GoLive.
    std::vector<Ref<Component>> created;
    CollectComponents(*this, created);
    for (auto& component : created)
        if (component) component->OnCreate();
    for (auto& component : created) {
        // An earlier callback may have enabled this component already, through SetActive.
        if (!component || component->enabled_) continue;
        SceneObject& owner = component->Object();
        if (!owner.ActiveInHierarchy() || owner.destroyPending_) continue;
        component->enabled_ = true;
        component->OnEnable();
    }
}

void SceneObject::Destroy() {
    // The flag keeps an object from being queued twice.
    if (destroyPending_) return;
    destroyPending_ = true;
    Changed(live_);
    Engine::Get().QueueDestroy(*this);
}

void SceneObject::DestroyNow() {
    Changed(live_);
    // OnDisable runs while the object is still linked, so components can still reach their
    // parents.
    if (live_ && ActiveInHierarchy()) NotifyDisabled();
    if (!parent_) return;
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == this) {
            // Neither members nor the iterator may be used after this, hence the immediate return.
            siblings.erase(it);  // deletes this object
            return;
        }
}

// Works in two passes, because a component may refer to one that is cloned later, for instance in
// a following sibling. References are remapped only once the map holds the whole tree.
std::unique_ptr<SceneObject> SceneObject::Clone() const {
    auto copy = std::make_unique<SceneObject>(name);
    CloneMap map;
    CloneInto(*copy, map);
    RemapTree(*copy, map);
    return copy;
}

// Fills the copy's lists directly instead of using Attach and AddChild. The copy keeps the
// defaults for live_, scene_ and destroyPending_, so a clone of a live or dying object is neither.
void SceneObject::CloneInto(SceneObject& copy, CloneMap& map) const {
    map.Add(this, &copy);
    copy.name = name;
    copy.tag = tag;
    copy.transform = transform;
    copy.rect = rect;
    copy.drawnOnTop = drawnOnTop;
    copy.active_ = active_;
    for (const auto& component : components_) {
        auto componentCopy = component->Clone();
        map.Add(component.get(), componentCopy.get());
        componentCopy->object_ = &copy;
        copy.components_.push_back(std::move(componentCopy));
    }
    for (const auto& child : children_) {
        auto childCopy = std::make_unique<SceneObject>(child->name);
        childCopy->parent_ = &copy;
        child->CloneInto(*childCopy, map);
        copy.children_.push_back(std::move(childCopy));
    }
}

void SceneObject::RemapTree(const SceneObject& copy, const CloneMap& map) {
    for (const auto& component : copy.components_) component->RemapRefs(map);
    for (const auto& child : copy.children_) RemapTree(*child, map);
}

// Resolves sizes from the topmost rectangle of an unbroken chain downwards; that one has no parent
// rectangle to relate to, so its sizeDelta is its size.
glm::vec2 SceneObject::RectSize() const {
    if (!rect) return {0, 0};
    if (parent_ && parent_->rect) return rect->Size(parent_->RectSize());
    return rect->sizeDelta;
}

// The layout decides only x and y; z still comes from the transform.
glm::vec3 SceneObject::LocalPosition() const {
    if (!PlacedByLayout()) return transform.localPosition;
    const glm::vec2 at = rect->PivotInParent(parent_->RectSize(), parent_->rect->pivot);
    return {at.x, at.y, transform.localPosition.z};
}

// Points are scaled, then rotated, then moved. With scale 2, a 90 degree turn about z and position
// (5, 0, 0), the point (1, 0, 0) ends at (5, 2, 0).
glm::mat4 SceneObject::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), LocalPosition());
    matrix *= glm::mat4_cast(transform.localRotation);
    return glm::scale(matrix, transform.localScale);
}

glm::mat4 SceneObject::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 SceneObject::WorldPosition() const { return glm::vec3(WorldMatrix()[3]); }

void SceneObject::SetLocalPosition(const glm::vec3& position) {
    if (PlacedByLayout()) {
        const glm::vec3 current = LocalPosition();
        // Shifts by the difference, leaving the other layout values alone: from (10, 20) to (15,
        // 18) adds (5, -2).
        rect->anchoredPosition += glm::vec2(position.x - current.x, position.y - current.y);
        transform.localPosition.z = position.z;
    } else {
        transform.localPosition = position;
    }
}

// Converts the target into the parent's space. Under a parent at x = 10 with scale 2, world x = 14
// becomes local x = 2. The parent's matrix must be invertible, so no ancestor may have a zero
// scale.
void SceneObject::SetWorldPosition(const glm::vec3& position) {
    const glm::mat4 parentWorld = parent_ ? parent_->WorldMatrix() : glm::mat4(1.0f);
    SetLocalPosition(glm::vec3(glm::inverse(parentWorld) * glm::vec4(position, 1.0f)));
}

// Multiplies scales axis by axis; rotations in the chain do not enter.
glm::vec3 SceneObject::WorldScale() const {
    glm::vec3 scale = transform.localScale;
    for (const SceneObject* at = parent_; at; at = at->parent_) scale *= at->transform.localScale;
    return scale;
}

namespace {
glm::quat WorldRotation(const SceneObject& object) {
    glm::quat rotation = object.transform.localRotation;
    // The parent's rotation goes on the left, since the right-hand factor is applied first.
    for (const SceneObject* at = object.Parent(); at; at = at->Parent()) rotation = at->transform.localRotation * rotation;
    return rotation;
}
}  // namespace

// Several angle triples describe the same rotation, so the result may differ from what
// SetWorldEuler was given.
glm::vec3 SceneObject::WorldEuler() const { return glm::degrees(glm::eulerAngles(WorldRotation(*this))); }

void SceneObject::SetWorldEuler(const glm::vec3& degrees) {
    const glm::quat parentRotation = parent_ ? WorldRotation(*parent_) : glm::quat(1, 0, 0, 0);
    // Cancels the parent's rotation: under a parent turned 30 degrees about z, a world angle of 90
    // is stored as 60.
    transform.localRotation = glm::inverse(parentRotation) * glm::quat(glm::radians(degrees));
}

}  // namespace engine

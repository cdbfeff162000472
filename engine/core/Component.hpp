#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/CloneMap.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Routine.hpp"

namespace engine {

class Engine;
class Graphic;
class SceneObject;

/// A behaviour on a scene object. The engine calls, for live objects:
/// OnCreate once when the object joins a loaded scene (after the scene's builder filled the fields, or
/// right after Instantiate), OnEnable each time the object becomes active in the hierarchy (also right
/// after OnCreate when active), OnDisable when it stops being active, Step(dt) every frame step and
/// PhysicsStep every fixed physics step while active. Deactivating or destroying the object ends every
/// routine the component started, at once. A component that does not override Step (or PhysicsStep) is
/// left out of those passes after their first call; an override never calls the base's.
class Component : public Lifetime {
public:
    Component() = default;
    /// A copy belongs to no object and runs no routines.
    Component(const Component&) : Lifetime() {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    SceneObject& Object() const { return *object_; }
    Engine& GetEngine() const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Step(float /*dt*/) { stepsNothing_ = true; }
    virtual void PhysicsStep(float /*dt*/) { physicsNothing_ = true; }
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerStay(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnContact(SceneObject& /*other*/) {}
    /// Components that answer true receive the pointer's drag calls on their object. Positions are in
    /// screen pixels, y up; `delta` is the movement since the previous drag call.
    virtual bool HandlesDrag() const { return false; }
    /// A drag handler that answers true gets OnDragStart at the press itself, not after the pointer has
    /// moved: a control that follows the finger from its first touch (a joystick).
    virtual bool DragsOnPress() const { return false; }
    virtual void OnDragStart(glm::vec2 /*position*/) {}
    virtual void OnDragMove(glm::vec2 /*position*/, glm::vec2 /*delta*/) {}
    virtual void OnDragEnd(glm::vec2 /*position*/) {}

    /// True while the component animates the size of its object on the screen (a pop, a card's turn):
    /// the checks that controls and texts are big enough measure the object once it rests.
    virtual bool Resizing() const { return false; }

    /// This component as a drawn graphic, or null; spares the drawing and hit testing a cast per
    /// component every frame.
    virtual const Graphic* AsGraphic() const { return nullptr; }

    virtual std::unique_ptr<Component> Clone() const = 0;
    /// After a template copy: point the copy's references at the copied objects.
    virtual void RemapRefs(const CloneMap& /*map*/) {}

    /// Starts a timed routine owned by this component; it runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Resumes the routines whose wait is over; called once per step by the engine.
    void ResumeRoutines(double now, std::uint64_t step);
    bool HasRoutines() const { return !routines_.empty(); }
    /// The game time the earliest of its routines is due (infinity when it has none).
    double NextWake() const;

    /// Looks up the loaded scenes (see Engine::Find).
    SceneObject* Find(const std::string& name) const;

private:
    friend class SceneObject;
    friend class Engine;
    void EraseFinishedRoutines();
    SceneObject* object_ = nullptr;
    /// A deque: a routine may start others while it runs, and must stay where it is meanwhile.
    std::deque<Routine> routines_;
    int resuming_ = 0;
    bool enabled_ = false;
    // The engine's bookkeeping of its passes.
    bool stepsNothing_ = false;
    bool physicsNothing_ = false;
    bool routinesListed_ = false;
    std::uint32_t treeOrder_ = 0;
};

/// Supplies Clone for a component type from its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

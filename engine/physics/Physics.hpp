#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/physics/Body2D.hpp"

class b2World;
class b2Fixture;

namespace engine {

class SceneObject;

/// The engine's physics: one Box2D world without gravity for each plane, stepped at the engine's fixed
/// physics step (0.02 s), after the components' PhysicsStep. Each step, in order: every body is placed
/// where the game moved its object (a move of the game wins over the body's own), each plane steps,
/// every dynamic body moves its object, then the calls the step found are made, in the order Box2D found
/// them: trigger enters and exits and first touches, then the stays of the pairs that already overlapped.
/// The same bodies made in the same order with the same moves give the same calls.
class Physics {
public:
    /// Canvas units per metre on the UI plane.
    static constexpr float kUnitsPerMetre = 100;

    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void Step(float seconds);
    b2World& World(Plane plane);
    /// Where the object stands on its plane: canvas units on the UI plane, (x, z) on the ground.
    static glm::vec2 PlaneAt(const SceneObject& object, Plane plane);
    /// The angle (radians) of a body of `object` in its plane: its turn about z on the UI plane, about y
    /// (its heading) on the ground.
    static float PlaneAngle(const SceneObject& object, Plane plane);
    static void PlaceAt(SceneObject& object, Plane plane, glm::vec2 at);

private:
    friend class Body2D;
    class Listener;
    enum class Kind : std::uint8_t { Enter, Exit, Touch };
    struct Event {
        Kind kind;
        Ref<SceneObject> a, b;
    };
    struct Overlap {
        const b2Fixture* a;
        const b2Fixture* b;
        Ref<SceneObject> objectA, objectB;
        bool fresh;
    };

    void MakeWorlds();
    void Added(Body2D& body);
    /// Before its b2Body goes: nothing more is reported for it.
    void Removing(Body2D& body);
    void FollowObjects();
    void MoveObjects();
    void Report();
    void Begin(const b2Fixture* a, const b2Fixture* b, bool sensor);
    void End(const b2Fixture* a, const b2Fixture* b, bool sensor);

    std::unique_ptr<Listener> listener_;
    std::unique_ptr<b2World> ui_;
    std::unique_ptr<b2World> ground_;
    /// Bodies in the order they were made.
    std::vector<Body2D*> bodies_;
    const b2Body* removing_ = nullptr;
    bool used_ = false;
    std::vector<Event> events_;
    std::vector<Overlap> overlaps_;
};

}  // namespace engine

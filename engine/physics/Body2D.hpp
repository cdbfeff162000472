#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

class b2Body;

namespace engine {

class Physics;

/// Which flat world a body lives in: the UI plane, where bodies follow objects laid out on a canvas
/// (x, y in canvas units, 100 to the metre), or the ground plane of a 3D scene (x, z in metres).
enum class Plane { Ui, Ground };

/// A physics body for its object, in the engine's physics (Box2D, no gravity). It exists while its
/// object is active: made on activation, gone on deactivation or destruction, when it reports nothing
/// more. Bodies follow their objects when the game moves them (the body is placed where the object is
/// before each physics step), and dynamic bodies move their objects when physics moves them.
/// Box2D makes contacts only where one body is dynamic: everything that moves is dynamic, areas that
/// never move are static. A `sensor` body overlaps instead of colliding and raises the trigger calls
/// (OnTriggerEnter/Stay/Exit on the components of both objects); solid bodies raise OnContact on both
/// when they first touch. No call reaches an object that is destroyed or being destroyed.
class Body2D : public ComponentOf<Body2D> {
public:
    enum class Type { Static, Kinematic, Dynamic };
    enum class Shape { Box, Circle };

    Body2D() = default;
    /// A copy has the settings and no body yet.
    Body2D(const Body2D& other);
    ~Body2D() override;

    Type type = Type::Dynamic;
    Plane plane = Plane::Ui;
    Shape shape = Shape::Box;
    /// Box size (or circle diameter) in plane units (canvas units on the UI plane, metres on the ground);
    /// (0, 0) takes the object's layout rectangle as authored, whatever its scale or motion.
    glm::vec2 size{0, 0};
    bool sensor = false;
    float density = 1;
    float friction = 0.2f;
    float restitution = 0;
    float linearDamping = 0;
    /// Keeps its angle, whatever it touches.
    bool fixedRotation = true;
    /// Checked for tunnelling at speed (shots, a rolling ball).
    bool bullet = false;

    /// Velocity in plane units per second.
    glm::vec2 Velocity() const;
    void SetVelocity(glm::vec2 velocity);
    void AddImpulse(glm::vec2 impulse);
    /// True while the body exists (the object is active in a loaded scene).
    bool Exists() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    void MakeBody();
    void DropBody();

    b2Body* body_ = nullptr;
    /// Where the body last put its object, in plane units, to tell a move of the game from its own.
    glm::vec2 placedAt_{0, 0};
    float placedAngle_ = 0;
};

/// An area that never moves and only overlaps: a static sensor body.
class TriggerArea : public ComponentOf<TriggerArea, Body2D> {
public:
    TriggerArea() {
        type = Type::Static;
        sensor = true;
    }
};

}  // namespace engine

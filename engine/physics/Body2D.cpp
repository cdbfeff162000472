/*
 * Builds and destroys the Box2D body behind a component as its object is switched on and off, and
 * converts velocities and impulses between plane units and Box2D's metres. MakeBody copies the
 * settings into Box2D once, so later changes to density or friction, say, wait until the body is
 * made again. `body_` is null while there is no body, and the velocity and impulse calls then do
 * nothing or give zero.
 */
#include "engine/physics/Body2D.hpp"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Engine.hpp"
#include "engine/physics/Physics.hpp"

namespace engine {

namespace {
b2BodyType BodyType(Body2D::Type type) {
    switch (type) {
    case Body2D::Type::Static: return b2_staticBody;
    case Body2D::Type::Kinematic: return b2_kinematicBody;
    case Body2D::Type::Dynamic: return b2_dynamicBody;
    }
    return b2_dynamicBody;
}

// 250 canvas units become 2.5 m on the UI plane; the ground plane is in metres already.
float Scale(Plane plane) { return plane == Plane::Ui ? Physics::kUnitsPerMetre : 1.0f; }
}  // namespace

// `body_` is left out, so two components never destroy the same b2Body.
Body2D::Body2D(const Body2D& other)
    : ComponentOf<Body2D>(other),
      type(other.type),
      plane(other.plane),
      shape(other.shape),
      size(other.size),
      sensor(other.sensor),
      density(other.density),
      friction(other.friction),
      restitution(other.restitution),
      linearDamping(other.linearDamping),
      fixedRotation(other.fixedRotation),
      bullet(other.bullet) {}

Body2D::~Body2D() { DropBody(); }

void Body2D::OnEnable() { MakeBody(); }
void Body2D::OnDisable() { DropBody(); }

void Body2D::MakeBody() {
    if (body_) return;
    Physics& physics = GetEngine().GetPhysics();
    const float scale = Scale(plane);
    const glm::vec2 at = Physics::PlaneAt(Object(), plane) / scale;
    b2BodyDef definition;
    definition.type = BodyType(type);
    definition.position = {at.x, at.y};
    definition.angle = Physics::PlaneAngle(Object(), plane);
    definition.fixedRotation = fixedRotation;
    definition.bullet = bullet;
    definition.linearDamping = linearDamping;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // World may rebuild both worlds while no body is registered, so keep no b2World reference
    // between calls.
    body_ = physics.World(plane).CreateBody(&definition);
    // FollowObjects compares against these two values; setting them here keeps the first step from
    // seeing a move.
    placedAt_ = at;
    placedAngle_ = definition.angle;

    // One positive side is enough for `size` to win: (50, 0) on the UI plane gives a box 0.5 m
    // wide and, through the 1e-3 floor, 0.001 m high.
    const glm::vec2 extent = (size.x > 0 || size.y > 0 ? size : Object().RectSize()) / scale;
    b2PolygonShape box;
    b2CircleShape circle;
    if (shape == Shape::Circle)
        circle.m_radius = std::max(extent.x, 1e-3f) * 0.5f;
    else
        box.SetAsBox(std::max(extent.x, 1e-3f) * 0.5f, std::max(extent.y, 1e-3f) * 0.5f);
    b2FixtureDef fixture;
    fixture.shape = shape == Shape::Circle ? static_cast<const b2Shape*>(&circle) : &box;
    fixture.isSensor = sensor;
    fixture.density = density;
    fixture.friction = friction;
    fixture.restitution = restitution;
    body_->CreateFixture(&fixture);
    physics.Added(*this);
}

void Body2D::DropBody() {
    if (!body_) return;
    Physics& physics = Engine::Get().GetPhysics();
    // DestroyBody calls EndContact for touching pairs; Physics::End ignores them only while
    // `removing_` names this body, so it is cleared afterwards.
    physics.Removing(*this);
    b2World* world = body_->GetWorld();
    world->DestroyBody(body_);
    physics.removing_ = nullptr;
    body_ = nullptr;
}

glm::vec2 Body2D::Velocity() const {
    if (!body_) return {0, 0};
    const b2Vec2 v = body_->GetLinearVelocity();
    return glm::vec2(v.x, v.y) * Scale(plane);
}

void Body2D::SetVelocity(glm::vec2 velocity) {
    if (!body_) return;
    const glm::vec2 v = velocity / Scale(plane);
    body_->SetLinearVelocity({v.x, v.y});
}

void Body2D::AddImpulse(glm::vec2 impulse) {
    if (!body_) return;
    const glm::vec2 i = impulse / Scale(plane);
    body_->ApplyLinearImpulseToCenter({i.x, i.y}, true);
}

}  // namespace engine

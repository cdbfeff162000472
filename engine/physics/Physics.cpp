#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

const b2Body* BodyOf(const b2Fixture* fixture) { return fixture->GetBody(); }
Body2D& BodyComponent(const b2Fixture* fixture) {
    return *reinterpret_cast<Body2D*>(const_cast<b2Body*>(fixture->GetBody())->GetUserData().pointer);
}

/// The scale of the canvas an object is laid out on: world pixels per canvas unit.
float CanvasScale(const SceneObject& object) {
    float scale = 1;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (at->GetComponent<Canvas>()) scale = at->transform.localScale.x;
    return scale > 0 ? scale : 1;
}

bool Receives(const SceneObject* object) { return object && object->ActiveInHierarchy() && !object->DestroyPending(); }

template <class Call>
void Tell(const Ref<SceneObject>& to, const Ref<SceneObject>& other, Call call) {
    SceneObject* object = to.get();
    if (!Receives(object) || !other) return;
    // A call may add components, or destroy either object: both are checked before each call.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
        if (!Receives(object) || !Receives(other.get())) return;
        call(*object->Components()[i], *other);
    }
}

}  // namespace

class Physics::Listener : public b2ContactListener {
public:
    explicit Listener(Physics& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override {
        physics_.Begin(contact->GetFixtureA(), contact->GetFixtureB(),
                       contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor());
    }
    void EndContact(b2Contact* contact) override {
        physics_.End(contact->GetFixtureA(), contact->GetFixtureB(),
                     contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor());
    }

private:
    Physics& physics_;
};

Physics::Physics() : listener_(std::make_unique<Listener>(*this)) { MakeWorlds(); }

Physics::~Physics() {
    for (Body2D* body : bodies_) body->body_ = nullptr;
}

b2World& Physics::World(Plane plane) {
    // With no body left (a new scene), the worlds start afresh, so that a scene plays the same way
    // whatever came before it.
    if (bodies_.empty() && used_) {
        MakeWorlds();
        used_ = false;
    }
    return plane == Plane::Ui ? *ui_ : *ground_;
}

void Physics::MakeWorlds() {
    ui_ = std::make_unique<b2World>(b2Vec2(0, 0));
    ground_ = std::make_unique<b2World>(b2Vec2(0, 0));
    for (b2World* world : {ui_.get(), ground_.get()}) {
        world->SetContactListener(listener_.get());
        // A body the game moves by hand must meet what it is moved onto, however long it sat still.
        world->SetAllowSleeping(false);
    }
}

float Physics::PlaneAngle(const SceneObject& object, Plane plane) {
    if (plane == Plane::Ui) return glm::radians(object.WorldEuler().z);
    // On the ground (x, z seen from above, z up the page), a turn to the right is clockwise.
    const glm::vec3 forward = glm::mat3(object.WorldMatrix()) * glm::vec3{0, 0, 1};
    return std::atan2(forward.x, forward.z) * -1.0f;
}

glm::vec2 Physics::PlaneAt(const SceneObject& object, Plane plane) {
    const glm::vec3 at = object.WorldPosition();
    if (plane == Plane::Ground) return {at.x, at.z};
    return glm::vec2(at) / CanvasScale(object);
}

void Physics::PlaceAt(SceneObject& object, Plane plane, glm::vec2 at) {
    const glm::vec3 now = object.WorldPosition();
    if (plane == Plane::Ground)
        object.SetWorldPosition({at.x, now.y, at.y});
    else
        object.SetWorldPosition(glm::vec3(at * CanvasScale(object), now.z));
}

void Physics::Added(Body2D& body) {
    bodies_.push_back(&body);
    used_ = true;
}

void Physics::Removing(Body2D& body) {
    removing_ = body.body_;
    std::erase(bodies_, &body);
    std::erase_if(overlaps_, [&](const Overlap& o) { return BodyOf(o.a) == removing_ || BodyOf(o.b) == removing_; });
}

void Physics::Begin(const b2Fixture* a, const b2Fixture* b, bool sensor) {
    Ref<SceneObject> objectA(&BodyComponent(a).Object()), objectB(&BodyComponent(b).Object());
    if (sensor) {
        overlaps_.push_back({a, b, objectA, objectB, true});
        events_.push_back({Kind::Enter, objectA, objectB});
    } else {
        events_.push_back({Kind::Touch, objectA, objectB});
    }
}

void Physics::End(const b2Fixture* a, const b2Fixture* b, bool sensor) {
    // A body being removed reports nothing: its object is gone or hidden.
    if (BodyOf(a) == removing_ || BodyOf(b) == removing_ || !sensor) return;
    const auto found = std::find_if(overlaps_.begin(), overlaps_.end(), [&](const Overlap& o) {
        return (o.a == a && o.b == b) || (o.a == b && o.b == a);
    });
    if (found == overlaps_.end()) return;
    events_.push_back({Kind::Exit, found->objectA, found->objectB});
    overlaps_.erase(found);
}

void Physics::FollowObjects() {
    for (Body2D* body : bodies_) {
        const Plane plane = body->plane;
        const glm::vec2 at = PlaneAt(body->Object(), plane) / (plane == Plane::Ui ? kUnitsPerMetre : 1.0f);
        const float angle = PlaneAngle(body->Object(), plane);
        if (at == body->placedAt_ && angle == body->placedAngle_) continue;
        body->body_->SetTransform({at.x, at.y}, angle);
        body->placedAt_ = at;
        body->placedAngle_ = angle;
    }
}

void Physics::MoveObjects() {
    for (Body2D* body : bodies_) {
        if (body->type != Body2D::Type::Dynamic) continue;
        const b2Vec2 at = body->body_->GetPosition();
        const glm::vec2 moved{at.x, at.y};
        if (moved == body->placedAt_) continue;
        const float scale = body->plane == Plane::Ui ? kUnitsPerMetre : 1.0f;
        PlaceAt(body->Object(), body->plane, moved * scale);
        // Read back, so that the next step sees no move of the game where there was none.
        body->placedAt_ = PlaneAt(body->Object(), body->plane) / scale;
    }
}

void Physics::Step(float seconds) {
    FollowObjects();
    ui_->Step(seconds, 8, 3);
    ground_->Step(seconds, 8, 3);
    MoveObjects();
    Report();
}

void Physics::Report() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& event : events) {
        for (int side = 0; side < 2; ++side) {
            const Ref<SceneObject>& to = side == 0 ? event.a : event.b;
            const Ref<SceneObject>& other = side == 0 ? event.b : event.a;
            switch (event.kind) {
            case Kind::Enter: Tell(to, other, [](Component& c, SceneObject& o) { c.OnTriggerEnter(o); }); break;
            case Kind::Exit: Tell(to, other, [](Component& c, SceneObject& o) { c.OnTriggerExit(o); }); break;
            case Kind::Touch: Tell(to, other, [](Component& c, SceneObject& o) { c.OnContact(o); }); break;
            }
        }
    }
    // Pairs that entered in this step stay from the next one on. Calls may end overlaps: work on a copy.
    const std::vector<Overlap> overlaps = overlaps_;
    for (const Overlap& overlap : overlaps) {
        if (overlap.fresh) continue;
        Tell(overlap.objectA, overlap.objectB, [](Component& c, SceneObject& o) { c.OnTriggerStay(o); });
        Tell(overlap.objectB, overlap.objectA, [](Component& c, SceneObject& o) { c.OnTriggerStay(o); });
    }
    for (Overlap& overlap : overlaps_) overlap.fresh = false;
}

}  // namespace engine

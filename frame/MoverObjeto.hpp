#pragma once
#include "engine/core/Component.hpp"
#include "frame/EditorPoints.hpp"

/// Follows a path of waypoints at `Velocidade` units a second (its parent's units: metres in a 3D
/// scene, canvas units on a canvas), heading for waypoint `CurrentWayPointID` and taking the next once
/// within `distanciaReach` of it. After the last it starts again from the first, or stops for good
/// with `VaiParar`. It moves only once something clears `parar`. With `Rotaciona` it faces forward on
/// the way out and turns about (180 degrees about y) for the way back to the first waypoint.
class MoverObjeto : public engine::ComponentOf<MoverObjeto> {
public:
    engine::Ref<EditorPoints> scriptPoints;
    int CurrentWayPointID = 0;
    float Velocidade = 0;
    float distanciaReach = 1;
    bool parar = true;
    bool Rotaciona = false;
    bool VaiParar = false;

    void PhysicsStep(float dt) override;
};

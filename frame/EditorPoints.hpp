#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/DrawList.hpp"

/// A path of waypoints: the scene objects in `Objetos`, in order. A scene authors a path as child
/// objects of this one and fills the list once with TakeChildren; the running game never rebuilds it.
class EditorPoints : public engine::ComponentOf<EditorPoints> {
public:
    /// The colour a path is drawn in by a tool that shows it; the game draws no path.
    engine::Color rayColor;
    std::vector<engine::Ref<engine::SceneObject>> Objetos;
    std::vector<engine::Ref<engine::SceneObject>> theArray;

    /// Fills `Objetos` with the object's descendants (children and deeper), in hierarchy order.
    void TakeChildren();
    void RemapRefs(const engine::CloneMap& map) override;
};

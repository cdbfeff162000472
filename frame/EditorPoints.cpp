/*
 * Flattens the hierarchy below its object into a list of waypoints, each parent before its own
 * children, and passes both lists through the clone map when references are remapped.
 */
#include "frame/EditorPoints.hpp"

#include "engine/core/SceneObject.hpp"

namespace {
void Collect(const engine::SceneObject& object, std::vector<engine::Ref<engine::SceneObject>>& out) {
    for (const auto& child : object.Children()) {
        out.emplace_back(child.get());
        Collect(*child, out);
    }
}
}  // namespace

void EditorPoints::TakeChildren() {
    theArray.clear();
    Collect(Object(), theArray);
    Objetos = theArray;
}

void EditorPoints::RemapRefs(const engine::CloneMap& map) {
    for (auto& point : Objetos) point = map.Map(point);
    for (auto& point : theArray) point = map.Map(point);
}

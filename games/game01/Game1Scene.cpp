#include "games/game01/Game1Scene.hpp"

#include "frame/Widgets.hpp"

void BuildGame1Scene(engine::Scene& scene) {
    Widgets::MakeCanvas(scene, "Canvas");
    Widgets::AddDispatcher(scene);
}

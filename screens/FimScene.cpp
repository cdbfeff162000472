#include "screens/FimScene.hpp"

#include "frame/Widgets.hpp"

void BuildFimScene(engine::Scene& scene) {
    Widgets::MakeCanvas(scene, "Canvas");
    Widgets::AddDispatcher(scene);
}

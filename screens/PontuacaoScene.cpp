#include "screens/PontuacaoScene.hpp"

#include "frame/Widgets.hpp"

void BuildPontuacaoScene(engine::Scene& scene) {
    Widgets::MakeCanvas(scene, "Canvas", 50);
    Widgets::AddDispatcher(scene);
}

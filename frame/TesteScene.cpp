/*
 * Builds a scene of a backdrop, one picture and the object whose component runs the timed ending,
 * without an input dispatcher.
 */
#include "frame/FrameScenes.hpp"
#include "frame/Teste.hpp"
#include "frame/Widgets.hpp"

void BuildTesteScene(engine::Scene& scene) {
    engine::SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    Widgets::Backdrop(canvas, Look::kSkyTop, Look::kSeaDeep);
    Widgets::Emoji(canvas, "Figura", engine::LayoutRect::At({0.5f, 0.5f}, {0, 0}, {300, 300}), "🧪");
    scene.Create("Controle").AddComponent<Teste>();
}

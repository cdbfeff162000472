/*
 * Builds the hit effect and registers its builder as a template, so that instantiating "Batida"
 * yields a canvas with a flash and a bang. The Batida component fades them while DestroiTempo
 * counts down to the removal.
 */
#include "world/Batida.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "world/DestroiTempo.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {
constexpr int kOrder = 400;  // over the world's buttons, under the prompt
}

// Only graphics already under the object when this runs are faded.
void Batida::OnCreate() {
    std::vector<engine::Graphic*> graphics;
    Object().GetComponentsInChildren(graphics);
    for (engine::Graphic* graphic : graphics) graphic->CrossFadeAlpha(0, duracao);
}

namespace {

std::unique_ptr<SceneObject> HitEffect() {
    auto canvas = Widgets::CanvasObject("Batida", kOrder);
    canvas->AddComponent<Batida>();
    // The same constant is the default fade length, so fade and removal agree.
    canvas->AddComponent<DestroiTempo>().Tempo = Batida::kDuracao;
    SceneObject& flash = canvas->CreateChild("Clarao");
    flash.rect = LayoutRect::Fill();
    auto& picture = flash.AddComponent<engine::Picture>();
    picture.color = {1.0f, 0.45f, 0.35f, 0.35f};
    // Taps must reach the buttons underneath.
    picture.raycastTarget = false;
    auto& bang = Widgets::Emoji(*canvas, "Estrondo", LayoutRect::At({0.5f, 0.5f}, {0, 60}, {360, 360}), "💥");
    bang.raycastTarget = false;
    Motion::PopIn(bang.Object(), 0, 0.2f, 0.5f);
    return canvas;
}

}  // namespace

void RegisterWorldTemplates(engine::Engine& engine) { engine.templates.Register("Batida", &HitEffect); }

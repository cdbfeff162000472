#include "frame/FrameScenes.hpp"
#include "frame/GameArt.hpp"
#include "frame/Titulo.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

void BuildTituloScene(engine::Scene& scene) {
    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    Widgets::Backdrop(canvas, Look::kSkyTop, Look::kSand);
    Widgets::AddDispatcher(scene);
    SceneObject& controle = scene.Create("Controle");
    Titulo& titulo = controle.AddComponent<Titulo>();
    const engine::Ref<Titulo> ref(&titulo);

    Widgets::Emoji(canvas, "Figura", LayoutRect::At({0.5f, 1}, {0, -170}, {240, 240}), GameArt::Emoji(Estaticos3D::GameAtual));
    SceneObject& card = Widgets::Panel(canvas, "Cartao", LayoutRect::At({0.5f, 0.5f}, {0, -40}, {1700, 600})).Object();
    titulo.Info = &Widgets::Label(card, "Info", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-120, -80}}, "",
                                  Look::kBody, Look::kInk);

    Widgets::LanguageButtons(canvas, [ref](int idioma) {
        if (ref) ref->TrocaIdioma(idioma);
    });
    auto& play = Widgets::MakeButton(canvas, "Play", LayoutRect::At({0.5f, 0}, {0, 150}, {560, 170}), "", Look::kPrimary,
                                     Look::kButton, "▶️");
    Widgets::Bind(play, ref, &Titulo::Vai);
}

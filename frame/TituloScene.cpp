#include "frame/FrameScenes.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Titulo.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

void BuildTituloScene(engine::Scene& scene) {
    SceneObject& canvas = Widgets::SkyScreen(scene);
    SceneObject& controle = scene.Create("Controle");
    Titulo& titulo = controle.AddComponent<Titulo>();
    const engine::Ref<Titulo> ref(&titulo);

    auto& figura = Widgets::Emoji(canvas, "Figura", LayoutRect::At({0.5f, 1}, {0, -170}, {240, 240}),
                                  GameArt::Emoji(Estaticos3D::GameAtual));
    Motion::PopIn(figura.Object(), 0.1f, 0.35f, 0.5f);
    SceneObject& card = Widgets::Panel(canvas, "Cartao", LayoutRect::At({0.5f, 0.5f}, {0, -40}, {1700, 600})).Object();
    Motion::PopIn(card, 0, 0.35f, 0.85f);
    Motion::SlideIn(card, {0, -60});
    titulo.Info = &Widgets::Label(card, "Info", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-120, -80}}, "",
                                  Look::kBody, Look::kInk);
    titulo.Info->fit = true;

    Widgets::LanguageButtons(canvas, [ref](int idioma) {
        if (ref) ref->TrocaIdioma(idioma);
    });
    auto& play = Widgets::MakeButton(canvas, "Play", LayoutRect::At({0.5f, 0}, {0, 150}, {560, 170}), "", Look::kPrimary,
                                     Look::kButton, "▶️");
    Widgets::Bind(play, ref, &Titulo::Vai);
    Motion::PopIn(play.Object(), 0.15f, 0.45f, 0.6f, engine::Easing::OutBounce);
}

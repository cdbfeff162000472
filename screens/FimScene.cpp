/*
 * Builds both end cards in the same spot, hands them to TelaFim and puts two buttons near the
 * bottom. Each card is laid out from a Screen table, with its texts picked for the current
 * language at build time. The buttons sit on the canvas rather than in a card, so they serve both
 * cards.
 */
#include "screens/FimScene.hpp"

#include "frame/Motion.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "screens/Pontuacao.hpp"
#include "screens/Scenery.hpp"
#include "screens/TelaFim.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// Title and line go through Trilingual::Pick, so each needs its three parts in the same order.
struct Screen {
    const char* name;
    const char* picture;
    const char* left;
    const char* right;
    const char* title;  ///< "English|Português|Español", as every text below
    const char* line;
};

// The first screen ends both a ride with every game passed and a ride stopped by an obstacle.
constexpr Screen kFimDoPasseio{
    .name = "Tela0",
    .picture = "🏁",
    .left = "🛼",
    .right = "🌟",
    .title = "The end of the ride!|Fim do passeio!|¡Fin del paseo!",
    .line = "What a ride! Open your scores and see everything you learned.|"
            "Que passeio! Abra suas pontuações e veja tudo o que você aprendeu.|"
            "¡Qué paseo! Abre tus puntuaciones y mira todo lo que aprendiste.",
};
constexpr Screen kSemEnergia{
    .name = "Tela1",
    .picture = "😴",
    .left = "🍉",
    .right = "🥤",
    .title = "Out of energy!|Sem energia!|¡Sin energía!",
    .line = "Time for a rest and a snack. Come back soon and ride again!|"
            "Hora de descansar e fazer um lanche. Volte logo para patinar de novo!|"
            "Es hora de descansar y merendar. ¡Vuelve pronto a patinar otra vez!",
};

// Lays out one card and returns it for TelaFim's list. The pictures hang from the top edge, and
// the line is placed from the bottom. The side pictures, 150 wide and 300 from the centre, begin
// 225 out, clear of the main one, which ends at 120.
SceneObject& Card(SceneObject& canvas, const Screen& screen) {
    SceneObject& card =
        Widgets::Panel(canvas, screen.name, LayoutRect::At({0.5f, 0.5f}, {0, 90}, {1500, 800}), Look::kCard, 56)
            .Object();
    Motion::PopIn(card);
    Widgets::Emoji(card, "Figura", LayoutRect::At({0.5f, 1}, {0, -150}, {240, 240}), screen.picture);
    Widgets::Emoji(card, "Esquerda", LayoutRect::At({0.5f, 1}, {-300, -170}, {150, 150}), screen.left);
    Widgets::Emoji(card, "Direita", LayoutRect::At({0.5f, 1}, {300, -170}, {150, 150}), screen.right);
    Widgets::Label(card, "Titulo", LayoutRect::At({0.5f, 0.5f}, {0, -20}, {1380, 140}),
                   Trilingual::Pick(screen.title, Estaticos3D::IDIOMA), Look::kTitle, Look::kSeaDeep, true);
    Widgets::Label(card, "Frase", LayoutRect::At({0.5f, 0}, {0, 150}, {1300, 200}),
                   Trilingual::Pick(screen.line, Estaticos3D::IDIOMA), Look::kBody, Look::kInk);
    return card;
}

}  // namespace

void BuildFimScene(engine::Scene& scene) {
    SceneObject& canvas = MenuCanvas(scene);
    TelaFim& fim = scene.Create("Controle").AddComponent<TelaFim>();
    const engine::Ref<TelaFim> ref(&fim);
    // The index in this list matches the names Tela0 and Tela1: 0 is the end of the ride, 1 is no
    // energy.
    fim.Telas = {&Card(canvas, kFimDoPasseio), &Card(canvas, kSemEnergia)};

    // At 620 wide and 340 either side of the centre, the two buttons leave a gap of 60 between
    // them.
    auto& score = Widgets::MakeButton(canvas, "BtnScore", LayoutRect::At({0.5f, 0}, {-340, 150}, {620, 170}),
                                      Trilingual::Pick(Pontuacao::kTitulo, Estaticos3D::IDIOMA), Look::kSunny,
                                      Look::kButton, "🏆");
    auto& back = Widgets::MakeButton(canvas, "Back", LayoutRect::At({0.5f, 0}, {340, 150}, {620, 170}),
                                     Trilingual::Pick("Menu|Menu|Menú", Estaticos3D::IDIOMA), Look::kPrimary,
                                     Look::kButton, "🏠");
    Widgets::Bind(score, ref, &TelaFim::ClicouScore);
    Widgets::Bind(back, ref, &TelaFim::ClicouVoltar);
    back.back = true;
}

/*
 * Builds two menu scenes in the same way: the beach canvas first, then titles and pictures, the
 * language buttons and one large button that leads on. In the first scene StartGame handles that
 * button and loads "Gameplay"; in the second a handler here loads "Main". The chosen language is
 * shared through Estaticos3D::IDIOMA, and a translated text stays whole, with its three versions
 * divided by "|", in a LanguageText on its object.
 */
#include "screens/StartScene.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "screens/LanguageText.hpp"
#include "screens/Scenery.hpp"
#include "screens/StartGame.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// The order of the parts matters: it is English, Portuguese, Spanish, and IDIOMA picks among them
// by position.
constexpr const char* kStart = "Start|Começar|Empezar";
constexpr const char* kPlay = "Let's play!|Vamos jogar!|¡A jugar!";

// The label starts empty and its words come from the LanguageText beside it, which holds all three
// versions. The label is returned so that a caller can still limit its lines.
engine::TextLabel& Words(SceneObject& parent, const std::string& name, const LayoutRect& rect, const char* texto,
                         float size, engine::Color color, bool bold) {
    auto& label = Widgets::Label(parent, name, rect, "", size, color, bold);
    label.fit = true;
    label.Object().AddComponent<LanguageText>().texto = texto;
    return label;
}

// The handler just stores the index and touches no label here; a text that has to follow the
// choice needs a LanguageText of its own.
void PickLanguage(SceneObject& canvas) {
    Widgets::LanguageButtons(canvas, [](int idioma) { Estaticos3D::IDIOMA = idioma; });
}

struct Way {
    const char* name;
    const char* left;
    const char* right;
    const char* title;  ///< "English|Português|Español", as the line
    const char* line;
};

constexpr Way kGames{"Jogos", "🎮", "🎈", "Sixteen games|Dezesseis jogos|Dieciséis juegos",
                     "Listen, read, match and drag: every game teaches English.|"
                     "Ouça, leia, ligue e arraste: cada jogo ensina inglês.|"
                     "Escucha, lee, relaciona y arrastra: cada juego enseña inglés."};
constexpr Way kWorld{"Mundo", "🛼", "🏖️", "The beach world|O mundo da praia|El mundo de la playa",
                     "Skate along the beach, play the games, earn coins and buy food and drinks.|"
                     "Patine pela praia, jogue, ganhe moedas e compre comida e bebidas.|"
                     "Patina por la playa, juega, gana monedas y compra comida y bebidas."};

// `x` is the card's middle, measured from the canvas centre. With 860 wide cards at -470 and 470,
// one spans -900 to -40 and the other 40 to 900, a gap of 80 between them.
void WayCard(SceneObject& canvas, const Way& way, float x, float delay) {
    SceneObject& card =
        Widgets::Panel(canvas, way.name, LayoutRect::At({0.5f, 0.5f}, {x, 10}, {860, 680}), Look::kCard, 56).Object();
    Motion::PopIn(card, delay, 0.35f, 0.8f);
    Widgets::Emoji(card, "Figura", LayoutRect::At({0.5f, 1}, {-90, -150}, {200, 200}), way.left);
    Widgets::Emoji(card, "Figura2", LayoutRect::At({0.5f, 1}, {110, -160}, {170, 170}), way.right);
    Words(card, "Titulo", LayoutRect::At({0.5f, 0.5f}, {0, 20}, {780, 110}), way.title, Look::kHeading, Look::kSeaDeep,
          true)
        .maxLines = 1;
    Words(card, "Frase", LayoutRect::At({0.5f, 0}, {0, 150}, {760, 240}), way.line, Look::kBody, Look::kInk, false);
}

}  // namespace

void BuildStartScene(engine::Scene& scene) {
    SceneObject& canvas = MenuCanvas(scene);
    Widgets::Emoji(canvas, "Nuvem", LayoutRect::At({0, 1}, {300, -170}, {200, 200}), "☁️");
    auto& title = Widgets::Label(canvas, "Titulo", LayoutRect::At({0.5f, 0.5f}, {0, 260}, {1400, 260}), "Quellmoor", 200,
                                 Look::kWhite, true);
    Motion::PopIn(title.Object(), 0, 0.5f, 0.5f);
    Widgets::Label(canvas, "Lema", LayoutRect::At({0.5f, 0.5f}, {0, 90}, {1600, 100}), "English • Português • Español",
                   Look::kHeading, Look::kSeaDeep, true);
    const char* const riders[] = {"👧", "🛼", "👦"};
    // The figures stand at x -520, 0 and 520 and pop in one after the other, after 0.2, 0.32 and
    // 0.44 seconds.
    for (int i = 0; i < 3; ++i)
        Motion::PopIn(Widgets::Emoji(canvas, std::string("Figura") + std::to_string(i),
                                     LayoutRect::At({0.5f, 0}, {-520.0f + 520.0f * i, 290}, {170, 170}), riders[i])
                          .Object(),
                      0.2f + 0.12f * static_cast<float>(i), 0.4f, 0.5f);
    PickLanguage(canvas);

    auto& start = Widgets::MakeButton(canvas, "BtnStart", LayoutRect::At({0.5f, 0.5f}, {0, -150}, {620, 200}),
                                      Trilingual::Pick(kStart, Estaticos3D::IDIOMA),
                                      Look::kPrimary, Look::kTitle, "▶️");
    // Pick above gives the button its words for the current language; the LanguageText keeps the
    // whole string, so the button is not tied to that one language.
    start.Object().AddComponent<LanguageText>().texto = kStart;
    Motion::PopIn(start.Object(), 0.3f, 0.5f, 0.6f, engine::Easing::OutBounce);
    // StartGame::OnCreate leaves the button alone when BtnStart is null, so the reference has to
    // be set before OnCreate runs.
    scene.Create("Controle").AddComponent<StartGame>().BtnStart = &start;
}

void BuildGameplayScene(engine::Scene& scene) {
    SceneObject& canvas = MenuCanvas(scene);
    // The title sits 224 left of the centre and spans -744 to 296, which keeps the right side of
    // the top edge free for the language buttons.
    Words(canvas, "Titulo", LayoutRect::At({0.5f, 1}, {-224, -135}, {1040, 120}), "How to play|Como jogar|Cómo jugar",
          Look::kTitle, Look::kWhite, true)
        .maxLines = 1;
    WayCard(canvas, kGames, -470, 0);
    WayCard(canvas, kWorld, 470, 0.08f);
    PickLanguage(canvas);

    auto& play = Widgets::MakeButton(canvas, "Play", LayoutRect::At({0.5f, 0}, {0, 160}, {620, 170}),
                                     Trilingual::Pick(kPlay, Estaticos3D::IDIOMA), Look::kPrimary, Look::kButton, "▶️");
    play.Object().AddComponent<LanguageText>().texto = kPlay;
    // The overlay is asked for before the load, so that it already covers the screen while "Main"
    // replaces this scene.
    play.onClick.Add([](SceneObject&) {
        Estaticos3D::CarregaLoad();
        engine::Engine::Get().Load("Main");
    });
    Motion::PopIn(play.Object(), 0.2f, 0.4f, 0.6f, engine::Easing::OutBounce);
}

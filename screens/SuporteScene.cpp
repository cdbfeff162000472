#include "screens/SuporteScene.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Motion.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "screens/HelpPages.hpp"
#include "screens/Scenery.hpp"
#include "screens/Suporte.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Over the scene that opens it (0), under the prompt (500) and the loading overlay (1000).
constexpr int kSupportOrder = 50;
// Three cards of 580 with two gaps of 70 make a row 1880 wide, centred on the canvas.
constexpr glm::vec2 kLinkSize{580, 600};
constexpr float kLinkGap = 70;

// Returns a plain string for the language of this moment. No LanguageText goes with it, so a text
// made this way stays as it is until the scene is built again.
std::string In(const char* text) { return Trilingual::Pick(text, Estaticos3D::IDIOMA); }

struct Link {
    const char* name;
    const char* page;
    const char* icon;
    const char* title;
    const char* line;
    Look::ButtonColors colors;
};

/// A big card that opens `link.page` in the interface language: its picture, its title and a line on
/// what the page holds.
void LinkCard(SceneObject& canvas, int i, const Link& link, engine::Ref<Suporte> ref) {
    // Index 1 is the middle card: 0, 1 and 2 give x -650, 0 and 650. A fourth card would land at
    // 1300, so the formula holds for three.
    const float x = (static_cast<float>(i) - 1) * (kLinkSize.x + kLinkGap);
    auto& button = Widgets::MakeButton(canvas, link.name, LayoutRect::At({0.5f, 0.5f}, {x, -30}, kLinkSize),
                                       In(link.title), link.colors, Look::kHeading);
    SceneObject& card = button.Object();
    // MakeButton's own label serves as the title and is moved to the lower part of the card. It is
    // found by the name "Label" and used without a test, so that name has to stay as it is in
    // MakeButton.
    SceneObject& title = *card.FindChild("Label");
    title.rect = LayoutRect::At({0.5f, 0}, {0, 210}, {500, 110});
    title.GetComponent<engine::TextLabel>()->maxLines = 1;
    // The radius of 125 is half of the side of 250, which turns the panel into a circle.
    SceneObject& disc = Widgets::Panel(card, "Disco", LayoutRect::At({0.5f, 1}, {0, -160}, {250, 250}),
                                       {1, 1, 1, 0.35f}, 125).Object();
    disc.GetComponent<engine::Picture>()->shadow = 0;
    // The disc lies over the button; with this off, the pointer passes through it to the button
    // and a press on the picture still counts.
    disc.GetComponent<engine::Picture>()->raycastTarget = false;
    Widgets::Emoji(disc, "Icone", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {190, 190}), link.icon);
    auto& line = Widgets::Label(card, "Frase", LayoutRect::At({0.5f, 0}, {0, 90}, {500, 120}), In(link.line),
                                Look::kSmall, link.colors.text);
    line.fit = true;
    line.maxLines = 2;
    // The cards appear from left to right, after 0.08, 0.16 and 0.24 seconds.
    Motion::PopIn(card, 0.08f * static_cast<float>(i + 1), 0.35f, 0.7f);
    // `link` refers to an array local to BuildSuporteScene, which is gone by the time of a click.
    // The handler therefore holds its own copy of the page name and must not capture `link` by
    // reference.
    const std::string page = link.page;
    button.onClick.Add([ref, page](SceneObject&) {
        // The address is worked out on the click, with the language of that moment.
        if (ref) ref->ClicouURL(HelpPages::Address(ref->GetEngine().GetResources(), page, Estaticos3D::IDIOMA));
    });
}

void Heading(SceneObject& canvas) {
    // The balloon stands just before the title, which starts at its right: the three titles are of a
    // length, so the pair sits in the middle.
    Widgets::Emoji(canvas, "Balao", LayoutRect::At({0.5f, 0.5f}, {-415, 440}, {150, 150}), "💬");
    auto& title = Widgets::Label(canvas, "Titulo", LayoutRect::At({0.5f, 0.5f}, {190, 440}, {1000, 140}),
                                 In("Help and support|Ajuda e suporte|Ayuda y soporte"), Look::kTitle, Look::kWhite,
                                 true);
    title.fit = true;
    title.maxLines = 1;
    title.align = engine::TextAlign::Left;
    Motion::SlideIn(title.Object(), {0, 50});
    auto& line = Widgets::Label(canvas, "Subtitulo", LayoutRect::At({0.5f, 0.5f}, {0, 330}, {1500, 80}),
                                In("Pick a page to read in your web browser.|"
                                   "Escolha uma página para ler no seu navegador.|"
                                   "Elige una página para leer en tu navegador."),
                                Look::kBody, Look::kSeaDeep, true);
    line.fit = true;
    line.maxLines = 1;
}

void Footer(SceneObject& canvas) {
    SceneObject& pill =
        Widgets::Panel(canvas, "Nota", LayoutRect::At({0.5f, 0.5f}, {0, -445}, {1300, 110}), {1, 1, 1, 0.9f}, 55)
            .Object();
    Widgets::Emoji(pill, "Livro", LayoutRect::At({0, 0.5f}, {70, 0}, {76, 76}), "📖");
    // Shifted 40 to the right to clear the book: the text starts at -525 and the book ends at
    // -542, both measured from the middle of the pill.
    auto& text = Widgets::Label(pill, "TxtNota", LayoutRect::At({0.5f, 0.5f}, {40, 0}, {1130, 90}),
                                In("The pages come with the game: no internet needed.|"
                                   "As páginas vêm com o jogo: não precisa de internet.|"
                                   "Las páginas vienen con el juego: no hace falta internet."),
                                Look::kSmall, Look::kInk);
    text.fit = true;
    text.maxLines = 1;
}

}  // namespace

void BuildSuporteScene(engine::Scene& scene) {
    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas", kSupportOrder);
    // The beach's backdrop is opaque and catches the pointer: nothing of the scene below reacts while
    // the support screen is open. The sun leaves the top right corner to the close button.
    BeachScenery(canvas);
    canvas.FindChild("Sol")->rect = LayoutRect::At({0, 1}, {160, -140}, {190, 190});
    Widgets::AddDispatcher(scene);
    Suporte& suporte = scene.Create("Painel").AddComponent<Suporte>();
    const engine::Ref<Suporte> ref(&suporte);

    Heading(canvas);
    const Link links[] = {
        {"LinkComoJogar", HelpPages::kComoJogar, "🎮", "How to play|Como jogar|Cómo jugar",
         "The sixteen games and the beach|Os dezesseis jogos e a praia|Los dieciséis juegos y la playa", Look::kSunny},
        {"LinkPais", HelpPages::kPais, "📚", "Parents|Pais|Padres",
         "For parents and teachers|Para pais e professores|Para padres y profesores", Look::kCalm},
        {"LinkCreditos", HelpPages::kCreditos, "⭐", "Credits|Créditos|Créditos",
         "Who made the game and with what|Quem fez o jogo e com o quê|Quién hizo el juego y con qué", Look::kPrimary},
    };
    for (int i = 0; i < 3; ++i) LinkCard(canvas, i, links[i], ref);
    Footer(canvas);

    auto& close = Widgets::MakeButton(canvas, "Fechar", LayoutRect::At({0.5f, 0.5f}, {990, 450}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "×",
                                      Look::kDanger, 120);
    Widgets::Bind(close, ref, &Suporte::ClicouVoltar);
    close.back = true;
}

/*
 * Builds the two screens of the friends' game and wires them to one Game6 and one Game6Placar. A
 * friend's number ties everything together: it is the record's index, the index of its sounds,
 * buttons, picture and clue, and the name of its object in the scenery, so the loops over Amigos
 * must keep file order. The scenery is laid out in its own small units under a scaled object,
 * which lets Game6 move it by fixed half steps. Creation order decides what covers what, from
 * landmarks that hide a friend to the blocker over the whole game screen.
 */
#include "games/game06/Game6Scene.hpp"

#include <array>
#include <string_view>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/VerticalLayout.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game06/Game6.hpp"
#include "games/game06/Game6Amigo.hpp"
#include "games/game06/Game6Content.hpp"
#include "games/game06/Game6Deslize.hpp"
#include "games/game06/Game6Placar.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// The scenery's window shows one quarter: 375 x 330 of the scenery's own units, each this many canvas
/// units, so that moving the scenery by half a quarter's width or height brings the next one in.
constexpr glm::vec2 kQuarto{375, 330};
// Makes the window about 1023 x 900 canvas units, since 375 * 2.727 = 1022.6 and 330 * 2.727 =
// 899.9.
constexpr float kEscala = 2.727f;
constexpr glm::vec2 kJanelaAt{-440, -30};
constexpr glm::vec2 kJanela = kQuarto * kEscala;
constexpr float kSeta = Look::kMinTouch + 4;
/// The panel right of the window: counters, the clue's bubble and the questions.
constexpr float kPainelX = 620;
constexpr float kPainel = 860;
constexpr float kTopRow = 475;
constexpr glm::vec2 kPergunta{420, Look::kMinTouch + 4};
constexpr float kPerguntaTop = 90;
// Two questions to a row: seven friends need four rows, at 90, -82, -254 and -426.
constexpr float kPerguntaStep = 172;
/// A friend and a landmark, in the scenery's units (x kEscala on the screen: 158 and 327 canvas units).
constexpr float kAmigo = 58;
constexpr float kLugar = 120;
/// The two places of a quarter, from its centre: up left and down right, clear of the arrows.
constexpr std::array<glm::vec2, kGame6AmigosPorQuadrante> kVagas{glm::vec2{-90, 45}, glm::vec2{85, -70}};

using Widgets::Centre;

using Widgets::Layer;

/// A picture of the scenery that catches no tap, so that a friend behind it can still be tapped.
engine::Picture& Scenery(SceneObject& parent, const std::string& name, glm::vec2 at, float side, const std::string& emoji) {
    auto& picture = Widgets::Emoji(parent, name, Centre(at, {side, side}), emoji);
    picture.raycastTarget = false;
    return picture;
}

// Centre of quarter q from the scenery's centre; y points up. Quarter 0 is at (-187.5, 165) and
// quarter 3 at (187.5, -165). Game6 shows a quarter by placing the scenery at the negative of
// this, which is why kEsquerda is 187.5 and kCima is -165.
glm::vec2 QuarterCentre(int q) { return {(q % 2 == 0 ? -0.5f : 0.5f) * kQuarto.x, (q < 2 ? 0.5f : -0.5f) * kQuarto.y}; }

/// Where a friend stands from its landmark's centre for each place, and whether the landmark hides part
/// of it (drawn in front). `inward` is 1 when the quarter's middle lies to the landmark's right.
struct Lugar {
    // In the scenery's units, added to the landmark's centre.
    glm::vec2 offset;
    bool atras;
};
// The texts must match kGame6Preposicoes letter for letter, because any other text falls through
// to the last line and is placed as "next to".
Lugar PlaceOf(std::string_view preposicao, float inward) {
    if (preposicao == "behind") return {{40, 34}, true};
    if (preposicao == "in") return {{0, 32}, true};
    // The landmark reaches 60 up and the friend 29 down from their centres, so 80 makes them
    // overlap by 9 and the friend seems to rest on it.
    if (preposicao == "on") return {{0, 80}, false};
    if (preposicao == "under") return {{16, -40}, false};
    if (preposicao == "in front of") return {{0, -42}, false};
    // Towards the middle of the quarter, so the friend stays in view: from the landmark at -90 it
    // stands at -2, while the other side would put it at -178, with its edge at -207, past the
    // quarter's border at -187.5.
    return {{inward * 88, -28}, false};  // next to
}

struct Quarto {
    engine::Color top;
    engine::Color bottom;
    /// Pictures that make the place, away from the friends' places and the arrows: emoji, x, y, side.
    std::vector<std::tuple<const char*, float, float, float>> enfeites;
};

// Indexed by a friend's `quadrante`, so the entries must stay in the order top left, top right,
// bottom left, bottom right. The table is built on the first call, and the reference stays valid
// afterwards.
const std::array<Quarto, kGame6Quadrantes>& Quartos() {
    static const std::array<Quarto, kGame6Quadrantes> quartos{
        Quarto{{0.56f, 0.83f, 0.99f, 1},
               {0.55f, 0.84f, 0.44f, 1},
               {{"☀️", -150, 128, 52}, {"☁️", 60, 135, 56}, {"🌷", -155, -138, 30}, {"🌼", 150, -138, 30}, {"🦋", 140, 62, 30}}},
        Quarto{{0.62f, 0.85f, 0.99f, 1},
               {0.64f, 0.86f, 0.52f, 1},
               {{"☁️", -120, 132, 52}, {"🐦", 120, 128, 30}, {"🌻", 155, -138, 32}, {"🌷", -150, -138, 28}}},
        Quarto{{0.26f, 0.66f, 0.91f, 1},
               {1.00f, 0.88f, 0.62f, 1},
               {{"🐬", 130, 125, 40}, {"🌊", -140, 135, 36}, {"🐚", -155, -138, 28}, {"🦀", 150, -135, 30}}},
        Quarto{{0.52f, 0.81f, 0.44f, 1},
               {0.36f, 0.69f, 0.36f, 1},
               {{"🌲", -150, 120, 60}, {"🍄", -155, -138, 28}, {"⛺", 140, 118, 70}, {"🐿️", 150, -135, 32}}},
    };
    return quartos;
}

/// A friend's button, named with its number, with its picture and its verdict marks.
SceneObject& Friend(SceneObject& parent, int id, glm::vec2 at, const std::string& figura, Game6& jogo) {
    // The name is how Game6 finds the friend again, so it must be the plain decimal number, with
    // nothing added.
    SceneObject& object = parent.CreateChild(std::to_string(id));
    object.rect = Centre(at, {kAmigo, kAmigo});
    // The button's own picture is only its hit area; a found friend keeps its colours.
    object.AddComponent<engine::Picture>().color = {1, 1, 1, 0};
    auto& button = object.AddComponent<engine::Button>();
    button.pressSound = engine::Engine::Get().Clips().Get("fx:pop");
    const engine::Ref<Game6> ref(&jogo);
    // Holds a Ref and its own copy of the number, since both parameters are gone by the time of a
    // tap.
    button.onClick.Add([ref, id](SceneObject&) {
        if (ref) ref->ChamaTentativa(id);
    });
    auto& view = object.AddComponent<Game6Amigo>();
    auto& picture = Widgets::Emoji(object, "Figura", LayoutRect::Fill(), figura);
    // Lets the tap reach the button's own invisible picture, which is the hit area.
    picture.raycastTarget = false;
    Motion::PopIn(picture.Object(), 0, 0.35f, 1.4f);
    view.figura = &picture.Object();
    // Makes a verdict mark on the friend's top right corner, hidden until Game6Amigo shows it. Its
    // 28 units come to about 76 on the screen.
    const auto mark = [&object](const char* name, const char* emoji) -> SceneObject& {
        auto& badge = Widgets::Emoji(object, name, LayoutRect::At({1, 1}, {-4, -4}, {28, 28}), emoji);
        badge.raycastTarget = false;
        Motion::PopIn(badge.Object(), 0, 0.28f, 0);
        badge.Object().SetActive(false);
        return badge.Object();
    };
    view.certo = &mark("Certo", Game6Amigo::kCerto);
    view.errado = &mark("Errado", Game6Amigo::kErrado);
    view.somCerto = engine::Engine::Get().Clips().Get("fx:right");
    view.somErrado = engine::Engine::Get().Clips().Get("fx:wrong");
    return object;
}

/// The four quarters, their landmarks and the friends at their places.
void Landscape(SceneObject& paisagem, const Game6Content& content, Game6& jogo, Game6Placar& placar) {
    // All four grounds come before any landmark or friend; otherwise a later quarter's ground
    // could cover something that reaches over its border.
    for (int q = 0; q < kGame6Quadrantes; ++q) {
        const Quarto& quarto = Quartos()[static_cast<std::size_t>(q)];
        auto& ground = Widgets::Panel(paisagem, "Quarto" + std::to_string(q), Centre(QuarterCentre(q), kQuarto), quarto.top, 0);
        ground.gradient = true;
        ground.colorBottom = quarto.bottom;
        ground.shadow = 0;
        ground.raycastTarget = false;
        int k = 0;
        // Children of the ground, so x and y count from the quarter's centre.
        for (const auto& [emoji, x, y, side] : quarto.enfeites)
            Scenery(ground.Object(), "Enfeite" + std::to_string(k++), {x, y}, side, emoji);
    }
    // Places already taken in each quarter. The content rules allow two friends to a quarter,
    // which keeps the index within kVagas.
    std::array<int, kGame6Quadrantes> used{};
    for (std::size_t id = 0; id < content.Amigos.size(); ++id) {
        const Game6Content::Amigo& amigo = content.Amigos[id];
        const int q = amigo.quadrante;
        // Takes the next free place: the first friend of quarter 2 gets (-90, 45), so its landmark
        // stands at (-187.5 - 90, -165 + 45) = (-277.5, -120), and the second gets (85, -70).
        const glm::vec2 vaga = kVagas[static_cast<std::size_t>(used[static_cast<std::size_t>(q)]++)];
        const glm::vec2 lugar = QuarterCentre(q) + vaga;
        const Lugar place = PlaceOf(amigo.preposicao, vaga.x < 0 ? 1.0f : -1.0f);
        const auto landmark = [&] { Scenery(paisagem, "Lugar" + std::to_string(id), lugar, kLugar, amigo.lugar); };
        // The landmark is created before the friend to lie behind it, or after it to hide part of
        // it. As a landmark catches no tap, a half hidden friend can be tapped through it.
        if (!place.atras) landmark();
        SceneObject& object = Friend(paisagem, static_cast<int>(id), lugar + place.offset, amigo.figura, jogo);
        if (place.atras) landmark();
        // One entry is added per friend in all three lists, which makes the friend's number their
        // index.
        placar.amigos.emplace_back(object.GetComponent<engine::Button>());
        placar.figuras.push_back(amigo.figura);
        placar.dicas.push_back(amigo.dica);
    }
}

/// The window on the scenery, in its frame, with the scenery at its start: the top-left quarter in view.
SceneObject& Window(SceneObject& game, const Game6Content& content, Game6& jogo, Game6Placar& placar) {
    auto& frame = Widgets::Panel(game, "Moldura", Centre(kJanelaAt, kJanela + glm::vec2(36, 36)), Look::kWhite, 40);
    frame.raycastTarget = false;
    SceneObject& janela = frame.Object().CreateChild("Janela");
    janela.rect = Centre({0, 0}, kJanela);
    // Cuts the scenery to the window; three of its four quarters lie outside.
    janela.AddComponent<engine::Mask>();
    SceneObject& lente = janela.CreateChild("Lente");
    lente.rect = Centre({0, 0}, kQuarto);
    // One quarter at this scale fills the window exactly. Everything below works in scenery units,
    // so the positions of Game6 apply unchanged.
    lente.transform.localScale = {kEscala, kEscala, 1};
    SceneObject& cenario = lente.CreateChild("Cenario6");
    cenario.rect = Centre({Game6::kEsquerda, Game6::kCima}, 2.0f * kQuarto);
    // Game6 moves the outer object at once and Game6Deslize slides this inner one after it, so the
    // sliding leaves the position that Game6 set alone. The friends are in here and so move with
    // the picture.
    SceneObject& paisagem = Layer(cenario, "Paisagem");
    paisagem.AddComponent<TessuTween>();
    cenario.AddComponent<Game6Deslize>().paisagem = &paisagem;
    Landscape(paisagem, content, jogo, placar);
    return cenario;
}

// One arrow, `at` from the window's centre. `move` is the Game6 method that its press runs.
engine::Button& Arrow(SceneObject& game, const char* name, glm::vec2 at, const char* icon, Game6& jogo, void (Game6::*move)()) {
    auto& button = Widgets::MakeButton(game, name, Centre(kJanelaAt + at, {kSeta, kSeta}), "", Look::kSunny, Look::kButton, icon);
    button.pressSound = engine::Engine::Get().Clips().Get("fx:whoosh");
    Widgets::Bind(button, engine::Ref<Game6>(&jogo), move);
    Motion::PopIn(button.Object(), 0.1f);
    return button;
}

// Each arrow is centred on an edge of the window, half outside it. They belong to the game screen
// and not to the window, whose mask would cut them. Game6 keeps them to turn off those that lead
// nowhere.
void Arrows(SceneObject& game, Game6& jogo) {
    jogo.esq = &Arrow(game, "Esquerda", {-kJanela.x / 2, 0}, "⬅️", jogo, &Game6::Esquerda);
    jogo.dir = &Arrow(game, "Direita", {kJanela.x / 2, 0}, "➡️", jogo, &Game6::Direita);
    jogo.cima = &Arrow(game, "Cima", {0, kJanela.y / 2}, "⬆️", jogo, &Game6::Cima);
    jogo.baixo = &Arrow(game, "Baixo", {0, -kJanela.y / 2}, "⬇️", jogo, &Game6::Baixo);
}

void Counters(SceneObject& game, Game6Placar& placar) {
    const Widgets::CounterParts found = Widgets::Counter(game, "Achados", {330, kTopRow}, "🔍");
    placar.contador = &found.text;
    SceneObject& map = Widgets::Panel(game, "Mapa", Centre({565, kTopRow}, {124, 124}), {1, 1, 1, 0.5f}, 24).Object();
    for (int q = 0; q < kGame6Quadrantes; ++q) {
        // Cells of 48 with centres 54 apart leave a gap of 6. They are added in quarter order, as
        // `mapa` is indexed by quarter.
        const glm::vec2 at{(q % 2 == 0 ? -27.0f : 27.0f), (q < 2 ? 27.0f : -27.0f)};
        auto& cell = Widgets::Panel(map, "Mapa" + std::to_string(q), Centre(at, {48, 48}), Look::kLight.top, 12);
        cell.gradient = true;
        cell.shadow = 0;
        placar.mapa.emplace_back(&cell);
    }
    for (int k = 0; k < Game6::kErros; ++k) {
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({765.0f + 120 * k, kTopRow}, {110, 110}),
                                     Game6Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

void Questions(SceneObject& game, const Game6Content& content, Game6& jogo, Game6Placar& placar) {
    auto& bubble = Widgets::Panel(game, "Dica", Centre({kPainelX, 290}, {kPainel, 200}));
    bubble.gradient = true;
    bubble.colorBottom = Look::kSkyBottom;
    auto& icon = Widgets::Emoji(bubble.Object(), "Icone", LayoutRect::At({0, 0.5f}, {90, 0}, {110, 110}), Game6Placar::kEspera);
    Motion::PopIn(icon.Object(), 0, 0.3f, 0.5f);
    placar.dicaIcone = &icon;
    // Stretched over the bubble but 230 narrower and moved 80 right: 630 wide, from 195 to 825 of
    // the bubble's 860. The icon ends at 145, so the two do not meet.
    auto& text = Widgets::Label(bubble.Object(), "TxtDica", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {80, 0}, {-230, -40}}, "",
                                50, Look::kInk, true);
    text.fit = true;
    text.maxLines = 3;
    Motion::PopIn(text.Object(), 0, 0.25f, 0.85f);
    placar.dica = &text;

    const engine::Ref<Game6> ref(&jogo);
    const engine::Ref<Game6Placar> view(&placar);
    for (std::size_t i = 0; i < content.Amigos.size(); ++i) {
        // Even numbers go left and odd ones right, 220 from the panel's centre. Question 5 is at x
        // = 620 + 220 = 840 and y = 90 - 172 * 2 = -254.
        const float x = kPainelX + (i % 2 == 0 ? -1.0f : 1.0f) * (kPergunta.x + 20) / 2;
        const float y = kPerguntaTop - kPerguntaStep * static_cast<float>(i / 2);
        auto& button = Widgets::MakeButton(game, "Pergunta" + std::to_string(i), Centre({x, y}, kPergunta),
                                           content.Amigos[i].pergunta, Look::kLight, 46, Game6Placar::kPergunta);
        if (auto* label = button.Object().FindChild("Label")->GetComponent<engine::TextLabel>()) label->maxLines = 2;
        const int id = static_cast<int>(i);
        button.onClick.Add([ref, view, id](SceneObject&) {
            // The display learns the number first, so it already knows which clue to write when
            // the game starts the question.
            if (view) view->Perguntou(id);
            if (ref) ref->ChamaTocaAudio(id);
        });
        Motion::PopIn(button.Object(), 0.05f * static_cast<float>(i), 0.3f, 0.7f);
        placar.perguntas.emplace_back(&button);
    }
}

SceneObject& Opening(SceneObject& canvas, Game6& jogo, const Game6Content& content) {
    SceneObject& start = Layer(canvas, "CanvasStart");
    auto& card = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760}));
    card.gradient = true;
    card.colorBottom = {0.62f, 0.88f, 0.55f, 1};
    SceneObject& panel = card.Object();
    Widgets::Emoji(panel, "Figura", Centre({0, 200}, {240, 240}), GameArt::Emoji(6));
    // The friends peek out from behind a row of bushes.
    const std::size_t shown = std::min<std::size_t>(content.Amigos.size(), 5);
    for (std::size_t k = 0; k < shown; ++k) {
        const float x = (static_cast<float>(k) - static_cast<float>(shown - 1) * 0.5f) * 250;
        auto& face = Widgets::Emoji(panel, "Amigo" + std::to_string(k), Centre({x, -120}, {150, 150}), content.Amigos[k].figura);
        Motion::Bob(face.Object(), 30, 2.2f, 0.25f * static_cast<float>(k));
        // Created after its face, so it covers the lower part while the face bobs up behind it.
        // Neighbours are 250 apart and do not overlap.
        Widgets::Emoji(panel, "Arbusto" + std::to_string(k), Centre({x, -230}, {230, 230}), "🌳");
    }
    Widgets::Emoji(panel, "Lupa", Centre({560, 200}, {160, 160}), "🔍");
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game6>(&jogo), &Game6::ChamaGame);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

/// Covers the game while a sound plays: it draws nothing and catches every press.
SceneObject& Blocker(SceneObject& game) {
    // Must be the last child of the game screen, since it has to lie over the window, the arrows
    // and the questions to catch their presses.
    SceneObject& tela = Layer(game, "telaBloqueio");
    tela.AddComponent<engine::Picture>().color = {1, 1, 1, 0};
    tela.SetActive(false);
    return tela;
}

}  // namespace

void BuildGame6Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game6Content content = Game6Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    auto& tocador = controle.AddComponent<engine::AudioPlayer>();
    Game6& jogo = controle.AddComponent<Game6>();
    jogo.Tocador = &tocador;
    // Both lists follow the order of Amigos, so index id holds the sounds of friend id.
    for (const auto& amigo : content.Amigos) {
        jogo.audiosP.push_back(amigo.audioPergunta);
        jogo.audiosR.push_back(amigo.audioResposta);
    }
    jogo.oops = content.audioOops;

    jogo.CanvasStart = &Opening(canvas, jogo, content);
    SceneObject& game = Layer(canvas, "CanvasGame");
    // Created before the parts of the screen, because Window, Counters and Questions each add
    // their pieces to its lists.
    auto& placar = game.AddComponent<Game6Placar>();
    placar.jogo = &jogo;
    jogo.Cenario6 = &Window(game, content, jogo, placar);
    Arrows(game, jogo);
    Counters(game, placar);
    Questions(game, content, jogo, placar);
    jogo.telaBloqueio = &Blocker(game);
    jogo.CanvasGame = &game;

    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

/*
 * Builds the opening and the play screen of the TV game from ten people drawn at random.
 * BuildGame16Scene makes the controller first and hands the same shuffled list to the builders, so
 * index i means one person in the controller's clips, on TV i and on picture i. The builders store
 * what they create in the controller, in each Game16Tela and in the counter, which reach their
 * objects through those references. Rules and animation run in these components; the code here
 * only wires and places things.
 */
#include "games/game16/Game16Scene.hpp"

#include <iterator>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Randomizar.hpp"
#include "frame/Widgets.hpp"
#include "games/game16/Apoio16.hpp"
#include "games/game16/Game16.hpp"
#include "games/game16/Game16Content.hpp"
#include "games/game16/Game16Placar.hpp"
#include "games/game16/Game16Tela.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// Five TVs of 340 and four gaps of 30 make a row 1820 wide, from -910 to 910. A change here also
// moves the split into rows in LugarDaTV and the colour shift in TV.
constexpr int kColunas = 5;
constexpr glm::vec2 kTV{340, 260};
constexpr glm::vec2 kTVGap{30, 20};
/// The feet of a TV, under its set, within its rectangle.
constexpr float kPes = 18;
/// The upper row of TVs; everything a player needs stays within 2208 x 1104 around the centre, and the
/// TVs keep clear of the back button in the top left corner.
constexpr float kTopo = 340;
// Cards 170 high centred here span -325 to -155, clear of the lower TVs, which end at -70, and of
// the counter at -462. The shelf behind them is 240 high and centred 10 lower, so its top edge
// meets the floor line at -130.
constexpr float kMesaY = -240;
constexpr glm::vec2 kFigura{170, 170};
constexpr float kFiguraGap = 18;
constexpr float kPlacarY = -462;
/// Where the floor begins, below the centre.
constexpr float kChao = -130;

constexpr engine::Color kParede{1.00f, 0.94f, 0.84f, 1};
constexpr engine::Color kParedeFundo{0.99f, 0.83f, 0.72f, 1};
constexpr engine::Color kPiso{0.86f, 0.64f, 0.44f, 1};
constexpr engine::Color kPisoFundo{0.70f, 0.47f, 0.30f, 1};
constexpr Look::ButtonColors kMadeira{{0.78f, 0.54f, 0.34f, 1}, {0.60f, 0.39f, 0.23f, 1}, Look::kWhite};
constexpr engine::Color kBotao{0.13f, 0.16f, 0.24f, 0.85f};
constexpr engine::Color kInvisivel{1, 1, 1, 0};
/// The sets' own colours: coral, teal, lilac, sky and pink.
constexpr Look::ButtonColors kCores[] = {
    {{1.00f, 0.58f, 0.46f, 1}, {0.88f, 0.38f, 0.33f, 1}, Look::kWhite},
    {{0.24f, 0.80f, 0.72f, 1}, {0.10f, 0.60f, 0.56f, 1}, Look::kWhite},
    {{0.74f, 0.60f, 0.96f, 1}, {0.53f, 0.39f, 0.84f, 1}, Look::kWhite},
    {{0.38f, 0.72f, 0.99f, 1}, {0.18f, 0.50f, 0.86f, 1}, Look::kWhite},
    {{1.00f, 0.58f, 0.76f, 1}, {0.87f, 0.37f, 0.59f, 1}, Look::kWhite},
};

using Widgets::Centre;

using Widgets::Layer;

// A panel for decoration: it shades from top to bottom, casts no shadow and lets presses through
// to the object behind it, so a TV's screen does not swallow the press meant for the TV.
engine::Picture& Soft(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                      engine::Color bottom, float radius) {
    auto& panel = Widgets::Panel(parent, name, rect, top, radius);
    panel.gradient = true;
    panel.colorBottom = bottom;
    panel.shadow = 0;
    panel.raycastTarget = false;
    return panel;
}

/// A warm room: the wall, a wooden floor from kChao down to the lower edge whatever the screen's shape,
/// and a plant in each corner of the floor.
void Sala(SceneObject& canvas) {
    // Recolours the background the canvas already has; if there is no "Fundo" with a Picture, the
    // colours are left as they are.
    if (SceneObject* fundo = canvas.FindChild("Fundo")) {
        if (auto* picture = fundo->GetComponent<engine::Picture>()) {
            picture->color = kParede;
            picture->colorBottom = kParedeFundo;
        }
    }
    // The anchors span the lower half of the canvas, and kChao serves as both offset and size
    // change: the top edge drops 130 below the centre and the height shrinks by the same 130, so
    // the bottom stays on the canvas edge. On a canvas 1104 high the floor is 552 - 130 = 422
    // high.
    Soft(canvas, "Piso", LayoutRect{{0, 0}, {1, 0.5f}, {0.5f, 1}, {0, kChao}, {0, kChao}}, kPiso, kPisoFundo, 0);
    Widgets::Emoji(canvas, "Planta", Centre({-1020, -440}, {170, 170}), "🪴");
    Widgets::Emoji(canvas, "Planta", Centre({1020, -440}, {170, 170}), "🪴");
}

/// A small TV for the opening: a set and a dark screen.
SceneObject& MiniTV(SceneObject& parent, glm::vec2 at, const std::string& emoji) {
    auto& corpo = Widgets::Panel(parent, "TV", Centre(at, {380, 290}), kCores[1].top, 44);
    corpo.gradient = true;
    corpo.colorBottom = kCores[1].bottom;
    auto& tela = Soft(corpo.Object(), "Tela", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 18}, {-40, -76}},
                      {0.20f, 0.26f, 0.38f, 1}, {0.09f, 0.12f, 0.20f, 1}, 30);
    Widgets::Emoji(tela.Object(), "Figura", Centre({0, 0}, {140, 140}), emoji);
    return corpo.Object();
}

// Shows the task in pictures: a speaker on a TV, an arrow and a card with a finger that bobs. Only
// the start button is bound to the controller. The layer is returned because the controller needs
// it as canvasStart to switch screens.
SceneObject& Opening(SceneObject& canvas, Game16& jogo, const std::string& exemplo) {
    SceneObject& start = Layer(canvas, "canvasStart");
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({-420, 0}, {400, 400}), GameArt::Emoji(16));
    SceneObject& tv = MiniTV(panel, {300, 150}, "🔊");
    Motion::PopIn(tv, 0.15f);
    Widgets::Emoji(panel, "Seta", Centre({80, -130}, {130, 130}), "⤴️");
    auto& carta = Widgets::Panel(panel, "Exemplo", Centre({330, -200}, {200, 200}), Look::kWhite, 36);
    carta.gradient = true;
    carta.colorBottom = Look::kSkyBottom;
    carta.Object().transform.SetLocalEuler({0, 0, -6});
    Widgets::Emoji(carta.Object(), "Figura", Centre({0, 0}, {150, 150}), exemplo);
    Widgets::Emoji(carta.Object(), "Dedo", LayoutRect::At({1, 0}, {-10, 10}, {110, 110}), "👆");
    Motion::Bob(carta.Object(), 22, 2.4f);
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game16>(&jogo), &Game16::chamaGame);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

// Gives the centre of TV i, counted left to right and then down. Columns are measured from the
// middle one: TV 0 lies at (-740, 340), TV 7 in column 2 of the second row at (0, 60).
glm::vec2 LugarDaTV(int i) {
    const float x = (static_cast<float>(i % kColunas) - (kColunas - 1) * 0.5f) * (kTV.x + kTVGap.x);
    return {x, kTopo - static_cast<float>(i / kColunas) * (kTV.y + kTVGap.y)};
}

/// TV i: the screen object "Sombra<i>" that is pressed and dropped on, with its set, screen, speaker,
/// channel number and knobs, and the marks of a right or a wrong picture.
void TV(SceneObject& game, Game16& jogo, int i, const Game16Content::Televisao& pessoa) {
    SceneObject& sombra = game.CreateChild("Sombra" + std::to_string(i));
    sombra.rect = Centre(LugarDaTV(i), kTV);
    // Apoio16::OnDragEnd compares this tag; with another one a dropped picture would just go back
    // without reaching Checa.
    sombra.tag = "Sombra";
    sombra.AddComponent<engine::Picture>().color = kInvisivel;  // what a press lands on
    auto& button = sombra.AddComponent<engine::Button>();
    button.pressSound = engine::Engine::Get().Clips().Get("fx:click");
    const engine::Ref<Game16> ref(&jogo);
    // The handler outlives this function, so it copies i and holds the controller by a Ref that is
    // tested at each press.
    button.onClick.Add([ref, i](SceneObject&) {
        if (ref) ref->ChamaTocaSom(i);
    });
    sombra.AddComponent<engine::TriggerArea>();
    auto& view = sombra.AddComponent<Game16Tela>();

    // The second row starts two colours further on, so no TV matches the one above it or
    // diagonally next to it: TV 0 takes colour 0, TV 5 below it colour 2, and TV 8 wraps from 5
    // back to 0.
    const Look::ButtonColors& cores = kCores[static_cast<std::size_t>(i % kColunas + 2 * (i / kColunas)) % std::size(kCores)];
    view.cor = cores.top;
    view.corFundo = cores.bottom;
    view.palavra = pessoa.palavra;
    // Two feet under the set, in the gap between the rows.
    for (float lado : {-1.0f, 1.0f}) {
        // A foot reaches from 0 to 24 above the lower edge while the set ends at 18, so its top 6
        // units overlap the set and no gap shows.
        auto& pe = Widgets::Panel(sombra, "Pe", LayoutRect::At({0.5f, 0}, {lado * 110, 12}, {50, 24}), kBotao, 8);
        pe.shadow = 0;
        pe.raycastTarget = false;
    }
    // With the pivot at the top, the negative height takes kPes off the bottom only: the set is
    // 260 - 18 = 242 high and its top edge stays put.
    auto& corpo = Widgets::Panel(sombra, "Corpo", LayoutRect{{0, 0}, {1, 1}, {0.5f, 1}, {0, 0}, {0, -kPes}}, cores.top, 42);
    corpo.gradient = true;
    corpo.colorBottom = cores.bottom;
    corpo.raycastTarget = false;
    view.corpo = &corpo;

    // On a set of 340 x 242 this gives a screen of 308 x 162. Raised by 20, it leaves a margin of
    // 20 above and a strip of 60 below, whose middle, 30, is where the channel number and knobs
    // sit.
    auto& tela = Soft(corpo.Object(), "Tela", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 20}, {-32, -80}},
                      Look::kInk, Look::kInk, 30);
    Motion::PopIn(tela.Object(), 0, 0.3f, 0.8f);
    view.tela = &tela;
    auto& som = Widgets::Emoji(tela.Object(), "Som", Centre({0, 0}, {110, 110}), "🔊");
    Motion::PopIn(som.Object(), 0, 0.35f, 0.6f);
    view.som = &som.Object();
    auto& figura = Widgets::Emoji(tela.Object(), "Pessoa", Centre({-58, 24}, {104, 104}), pessoa.figura);
    Motion::PopIn(figura.Object(), 0, 0.35f, 0.3f);
    figura.Object().SetActive(false);
    view.pessoa = &figura;
    // Has no emoji yet: the controller puts the solved picture in it. It mirrors "Pessoa" at -58,
    // which leaves 12 units between the two.
    auto& imagem = Widgets::Emoji(tela.Object(), "Imagem", Centre({58, 24}, {104, 104}), "");
    Motion::PopIn(imagem.Object(), 0.05f, 0.35f, 0.3f);
    imagem.Object().SetActive(false);
    view.imagem = &imagem;
    // Starts empty and hidden, since the words would give the answer away; they wait in
    // view.palavra until the TV is solved.
    auto& legenda = Widgets::Label(tela.Object(), "Legenda" + std::to_string(i),
                                   LayoutRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-20, 50}}, "", Look::kSmall, Look::kInk, true);
    legenda.fit = true;
    legenda.minFontSize = Look::kMinText;
    legenda.maxLines = 1;
    legenda.Object().SetActive(false);
    view.legenda = &legenda;
    auto& errado = Widgets::Emoji(tela.Object(), "Errado", Centre({0, 0}, {120, 120}), "❌");
    Motion::PopIn(errado.Object(), 0, 0.25f, 0.3f);
    errado.Object().SetActive(false);
    view.errado = &errado.Object();

    // The strip under the screen: the channel number and two knobs.
    auto& canal = Widgets::Panel(corpo.Object(), "Canal", LayoutRect::At({0, 0}, {62, 30}, {72, 48}), kBotao, 24);
    canal.shadow = 0;
    canal.raycastTarget = false;
    Widgets::Label(canal.Object(), "Numero", LayoutRect::Fill(), std::to_string(i + 1), Look::kSmall, Look::kWhite, true);
    for (int k = 0; k < 2; ++k) {
        // A radius of half the 34 makes the knob round. The two centres lie 44 and 94 from the
        // right edge, 16 apart between their rims.
        auto& botao = Widgets::Panel(corpo.Object(), "Botao", LayoutRect::At({1, 0}, {-44.0f - 50 * k, 30}, {34, 34}), kBotao, 17);
        botao.shadow = 0;
        botao.raycastTarget = false;
    }
    auto& certo = Widgets::Emoji(sombra, "Certo", LayoutRect::At({1, 1}, {-34, -30}, {84, 84}), "✅");
    Motion::PopIn(certo.Object(), 0.1f, 0.3f, 0);
    certo.Object().SetActive(false);
    view.certo = &certo.Object();

    jogo.Sombras[static_cast<std::size_t>(i)] = &sombra;
}

/// The shelf and picture i: "BTN<i>", a card with the picture, which sits at slot i until the game
/// shuffles the places. A hidden label names the picture, for scripted players, who read text.
void Figuras(SceneObject& game, Game16& jogo, const std::vector<Game16Content::Televisao>& pessoas) {
    // Ten cards of 170, nine gaps of 18 and 70 spare make 1932, so the shelf sticks out 35 beyond
    // the outer cards on both sides.
    const float largura = Game16::kTelas * kFigura.x + (Game16::kTelas - 1) * kFiguraGap + 70;
    auto& mesa = Widgets::Panel(game, "Mesa", Centre({0, kMesaY - 10}, {largura, kFigura.y + 70}), kMadeira.top, 46);
    mesa.gradient = true;
    mesa.colorBottom = kMadeira.bottom;
    mesa.raycastTarget = false;
    for (int i = 0; i < Game16::kTelas; ++i) {
        // Offsets run from -4.5 to 4.5 steps of 188, which puts the outer cards at -846 and 846.
        const float x = (static_cast<float>(i) - (Game16::kTelas - 1) * 0.5f) * (kFigura.x + kFiguraGap);
        const auto& pessoa = pessoas[static_cast<std::size_t>(i)];
        // The digits in the name tie the card to "Sombra<i>", which Checa relies on, so cards and
        // TVs must be numbered from the same list.
        auto& carta = Widgets::Panel(game, "BTN" + std::to_string(i), Centre({x, kMesaY}, kFigura), Look::kWhite, 36);
        carta.gradient = true;
        carta.colorBottom = Look::kSkyBottom;
        carta.shadow = Look::kShadow * 0.8f;
        SceneObject& object = carta.Object();
        object.AddComponent<engine::Button>();
        auto& nome = object.AddComponent<engine::TextLabel>();
        nome.enabled = false;
        nome.text = pessoa.figura;
        Widgets::Emoji(object, "Figura", LayoutRect{{0.12f, 0.12f}, {0.88f, 0.88f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, pessoa.figura);
        // The part that meets a screen is what lies under the finger while dragged.
        auto& corpo = object.AddComponent<engine::Body2D>();
        corpo.sensor = true;
        // The same 80 that SegueDedo gives the card during a drag, so overlaps follow the size the
        // player sees and not the 170 of a card at rest.
        corpo.size = {Apoio16::kArrastado, Apoio16::kArrastado};
        object.AddComponent<Apoio16>().id = std::to_string(i);
        Motion::PopIn(object, 0.2f + 0.04f * static_cast<float>(i), 0.3f, 0.5f);
        jogo.Botoes[static_cast<std::size_t>(i)] = &object;
    }
}

// Hands the counter's label to Game16Placar, which writes the count; no text is set here.
void Contador(SceneObject& game, Game16Placar& placar) {
    const Widgets::CounterParts painel = Widgets::Counter(game, "Placar", {0, kPlacarY}, GameArt::Emoji(16));
    placar.contador = &painel.text;
    Motion::PopIn(painel.pill, 0, 0.3f, 0.8f);
}

/// Ten of the file's people, in an order drawn afresh for every game.
std::vector<Game16Content::Televisao> Escolhe(std::vector<Game16Content::Televisao> todas) {
    // Shuffles positions rather than people, so the records themselves stay put until they are
    // picked. The file must hold at least kTelas people, as the content rule demands, because the
    // loop reads that many positions.
    std::vector<int> ordem = Randomizar::Sequence(static_cast<int>(todas.size()));
    Randomizar::randomizaNumero(ordem);
    std::vector<Game16Content::Televisao> pessoas;
    for (int k = 0; k < Game16::kTelas; ++k) {
        const auto escolhida = static_cast<std::size_t>(ordem[static_cast<std::size_t>(k)]);
        // Moving out of the list is fine because a position occurs once in the order, so no
        // emptied record is read again.
        pessoas.push_back(std::move(todas[escolhida]));
    }
    return pessoas;
}

}  // namespace

void BuildGame16Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    const std::vector<Game16Content::Televisao> pessoas =
        Escolhe(Game16Content::Load(engine.GetResources(), engine.Clips()).Televisoes);

    SceneObject& canvas = Widgets::SkyScreen(scene);
    Sala(canvas);

    // Apoio16::OnCreate looks the controller up by this name. Under another name its p stays null
    // and a drop on a TV is never checked.
    SceneObject& script = scene.Create("Script");
    auto& tocador = script.AddComponent<engine::AudioPlayer>();
    Game16& jogo = script.AddComponent<Game16>();
    jogo.Tocador = &tocador;
    jogo.AudioCertoErrado = {engine.Clips().Get("fx:right"), engine.Clips().Get("fx:wrong")};
    // Slot k of these three lists must describe the person on TV k; shuffling any one of them
    // separately would pair a TV with a stranger's voice or picture.
    for (int i = 0; i < Game16::kTelas; ++i) {
        const auto k = static_cast<std::size_t>(i);
        jogo.Audios[k] = pessoas[k].Audio;
        jogo.AudiosPalavra[k] = pessoas[k].audioPalavra;
        jogo.imagemCorreta[k] = pessoas[k].imagemCorreta;
    }

    SceneObject& game = Layer(canvas, "canvasGame");
    auto& placar = game.AddComponent<Game16Placar>();
    placar.jogo = &jogo;
    for (int i = 0; i < Game16::kTelas; ++i) TV(game, jogo, i, pessoas[static_cast<std::size_t>(i)]);
    Figuras(game, jogo, pessoas);
    Contador(game, placar);
    // Over the play screen while a recording plays: nothing there can be pressed.
    auto& espera = Widgets::Panel(game, "FundoEspera", LayoutRect::Fill(), Look::kWhite, 0);
    // Unlike the decoration, this panel keeps its raycastTarget, since catching the presses is its
    // purpose. It is added after the TVs, cards and counter so that it lies over them.
    espera.shadow = 0;
    espera.Object().SetActive(false);
    jogo.FundoEspera = &espera;
    jogo.canvasGame = &game;
    jogo.canvasStart = &Opening(canvas, jogo, pessoas[0].figura);

    // The scene goes without a back button when no "Voltar" template is registered; otherwise it
    // gets its own clone, and the template stays reusable.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

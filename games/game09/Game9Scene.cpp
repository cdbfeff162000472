/*
 * Turns the game's content into a ready scene: a sky canvas with scenery, a controller object, the
 * play layer and the opening layer. Each helper builds one section under the parent it is given,
 * and the parts that move or change in play are handed to the controller, the parrot or the
 * counters as references. The controller's pictures must be filled before the opening panel is
 * made, because its sample card reads the first one. Positions are canvas units from the centre,
 * and the track, boards and parrot share the width by constants that must change together.
 */
#include "games/game09/Game9Scene.hpp"

#include <iterator>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game09/Game9Content.hpp"
#include "games/game09/Game9Papagaio.hpp"
#include "games/game09/Game9Placar.hpp"
#include "games/game09/Game9Prancha.hpp"
#include "games/game09/Game9_carta.hpp"
#include "games/game09/Lesson9Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// Also sets kGrama: half the height is 115, so the grass begins at -412 - 115 = -527.
constexpr glm::vec2 kCarta{230, 230};
/// The top of the grass: the card's lower edge as it reaches the late line.
constexpr float kGrama = Lesson9Principal::kLinhaTarde - kCarta.y / 2;
// With a panel 1060 wide this spans x from -25 to 1035, to the right of the card's track, which
// ends at -341.
constexpr glm::vec2 kQuadro{505, 10};
constexpr glm::vec2 kPrancha{470, Look::kMinTouch};
constexpr glm::vec2 kPranchaGap{40, 24};
// A figure 280 wide here spans x from -1020 to -740, clear of the card's track, which starts at
// -641.
constexpr glm::vec2 kPapagaio{-880, -290};
/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 480;

constexpr Look::ButtonColors kMadeira{{0.96f, 0.80f, 0.55f, 1}, {0.84f, 0.60f, 0.36f, 1}, Look::kInk};
constexpr engine::Color kGramaTopo{0.55f, 0.84f, 0.38f, 1};
constexpr engine::Color kGramaFundo{0.33f, 0.66f, 0.26f, 1};
constexpr engine::Color kGalho{0.55f, 0.36f, 0.20f, 1};
constexpr engine::Color kVeu{1, 1, 1, 0.25f};
constexpr engine::Color kEspera{1, 1, 1, 0.55f};

using Widgets::Centre;

using Widgets::Layer;

// A decorative panel that lets clicks through to what lies under it. A caller that needs to block
// clicks must turn raycastTarget back on, as the opening's shade does.
engine::Picture& Soft(SceneObject& parent, const char* name, const LayoutRect& rect, engine::Color color, float radius) {
    auto& panel = Widgets::Panel(parent, name, rect, color, radius);
    panel.shadow = 0;
    panel.raycastTarget = false;
    return panel;
}

/// Clouds, the grass along the bottom with a few flowers, and the branch Polly sits on, which grows
/// from the screen's left edge whatever its shape.
void Scenery(SceneObject& canvas) {
    // Each entry is x, y and height; the width is 1.4 times the height, so 150 gives 210.
    const glm::vec3 nuvens[] = {{-160, 480, 150}, {-760, 330, 110}};
    for (const glm::vec3& nuvem : nuvens)
        Widgets::Emoji(canvas, "Nuvem", Centre({nuvem.x, nuvem.y}, {nuvem.z * 1.4f, nuvem.z}), "☁️");
    // From kGrama below the centre down to the lower edge, however tall the screen.
    auto& grama = Soft(canvas, "Grama", LayoutRect{{0, 0}, {1, 0.5f}, {0.5f, 1}, {0, kGrama}, {0, kGrama}}, kGramaTopo, 0);
    grama.gradient = true;
    grama.colorBottom = kGramaFundo;
    const glm::vec2 flores[] = {{-1000, -560}, {-160, -575}, {380, -560}, {900, -570}};
    for (std::size_t k = 0; k < std::size(flores); ++k)
        Widgets::Emoji(canvas, "Flor", Centre(flores[k], {70, 70}), k % 2 == 0 ? "🌼" : "🌷");
    // The branch is centred at -425 and 44 thick, so its top at -403 overlaps the figure's lower
    // edge at -430 and leaves no gap.
    const float galhoY = kPapagaio.y - 135;
    const float ponta = kPapagaio.x + 210;
    // The right end is fixed at x = -670 and the width is half the screen less 610, so the left
    // end lies 60 units beyond the screen's edge and its rounded corners stay out of sight. On a
    // canvas 2208 wide that is 1104 - 610 = 494 units, from -1164 to -670.
    auto& galho = Soft(canvas, "Galho", LayoutRect{{0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {ponta, galhoY}, {ponta + 60, 44}}, kGalho, 22);
    galho.shadow = Look::kShadow * 0.5f;
    Widgets::Emoji(canvas, "Folha", Centre({ponta - 20, galhoY + 30}, {80, 80}), "🍃");
}

// The sample card shows comidas[0], so palavra must be the word at place 0 for the pair to match.
// The caller keeps the returned layer as canvasStart, which chamaGame hides.
SceneObject& Opening(SceneObject& canvas, Lesson9Principal& jogo, const std::string& palavra) {
    SceneObject& start = Layer(canvas, "canvasStart");
    Soft(start, "Sombra", LayoutRect::Fill(), Look::kShade, 0).raycastTarget = true;
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({-420, -20}, {380, 380}), GameArt::Emoji(9));
    auto& carta = Widgets::Panel(panel, "Exemplo", Centre({80, 130}, {230, 230}), Look::kWhite, 36);
    carta.gradient = true;
    carta.colorBottom = Look::kSkyBottom;
    carta.Object().transform.SetLocalEuler({0, 0, -6});
    Widgets::Emoji(carta.Object(), "Figura", Centre({0, 0}, {170, 170}), jogo.comidas[0]);
    Motion::Bob(carta.Object(), 24, 2.4f);
    auto& prancha = Widgets::Panel(panel, "Palavra", Centre({330, -200}, {470, 150}), kMadeira.top, 60);
    prancha.gradient = true;
    prancha.colorBottom = kMadeira.bottom;
    Widgets::Label(prancha.Object(), "Texto", LayoutRect::Fill(), palavra, Look::kHeading, Look::kInk, true);
    Widgets::Emoji(prancha.Object(), "Dedo", LayoutRect::At({1, 0}, {-30, 20}, {120, 120}), "👆");
    Motion::PopIn(prancha.Object(), 0.3f);
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Lesson9Principal>(&jogo), &Lesson9Principal::chamaGame);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

void Parrot(SceneObject& game, Lesson9Principal& jogo) {
    SceneObject& papagaio = game.CreateChild("Papagaio");
    papagaio.rect = Centre(kPapagaio, {280, 280});
    auto& polly = papagaio.AddComponent<Game9Papagaio>();
    SceneObject& figura = Widgets::Emoji(papagaio, "Figura", Centre({0, 0}, {280, 280}), GameArt::Emoji(9)).Object();
    polly.figura = &figura;
    // A point in the play layer, which is also the card's parent, as the flight needs: (-820,
    // -250).
    polly.boca = kPapagaio + glm::vec2(60, 40);
    Motion::Bob(papagaio, 14, 2.2f);

    // The bubble is a child of the play layer, not of the parrot, so it keeps still while she
    // bobs.
    SceneObject& balao = Widgets::Panel(game, "Balao", Centre(kPapagaio + glm::vec2(30, 270), {400, 150}), Look::kWhite, 75).Object();
    polly.texto = &Widgets::Label(balao, "Texto", Centre({0, 0}, {360, 120}), "", Look::kHeading, Look::kSeaDeep, true);
    polly.texto->fit = true;
    polly.texto->maxLines = 1;
    polly.cruz = &Widgets::Emoji(balao, "Cruz", Centre({0, 0}, {110, 110}), "❌").Object();
    Motion::PopIn(balao, 0, 0.3f, 0.3f);
    balao.SetActive(false);
    polly.balao = &balao;
    jogo.papagaio = &polly;
}

// Lays the words out in two columns in content order, board k carrying word k. The panel has room
// for four rows, so more than eight words would run out of it.
void Boards(SceneObject& game, Lesson9Principal& jogo, const std::vector<std::string>& palavras) {
    // Two boards and a gap, plus a margin of 40 on each side: 2 * 470 + 40 + 80 = 1060 wide.
    const glm::vec2 size{2 * kPrancha.x + kPranchaGap.x + 80, 4 * kPrancha.y + 3 * kPranchaGap.y + 80};
    SceneObject& quadro = Soft(game, "Quadro", Centre(kQuadro, size), kVeu, 60).Object();
    const engine::Ref<Lesson9Principal> ref(&jogo);
    for (std::size_t k = 0; k < palavras.size(); ++k) {
        // Even k goes left and odd k right, at -255 or 255 from the panel's centre.
        const float x = (k % 2 == 0 ? -0.5f : 0.5f) * (kPrancha.x + kPranchaGap.x);
        // Integer division gives two boards the same row: k = 4 and k = 5 are both row 2, half a
        // row step below the centre.
        const float y = (1.5f - static_cast<float>(k / 2)) * (kPrancha.y + kPranchaGap.y);
        auto& button = Widgets::MakeButton(quadro, "Prancha" + std::to_string(k), Centre({x, y}, kPrancha), palavras[k],
                                           kMadeira, Look::kHeading);
        const int id = static_cast<int>(k);
        // The id is captured by value, so it stays with this board when chamaGame shuffles the
        // places. The reference is tested in case the controller is gone when a click comes.
        button.onClick.Add([ref, id](SceneObject&) {
            if (ref) ref->chamaCheca(id);
        });
        SceneObject& prancha = button.Object();
        prancha.AddComponent<Game9Prancha>();
        Motion::PopIn(prancha, 0.04f * static_cast<float>(k), 0.28f, 0.5f);
        // Added in order of k, since Marca uses the food id as the index of the board to mark.
        jogo.Pranchas.emplace_back(&prancha);
    }
    // Over the boards while a sound plays: they cannot be pressed, and the ear says why.
    auto& espera = Widgets::Panel(game, "FundoEspera", Centre(kQuadro, size), kEspera, 60);
    // Made with Panel because Soft would turn raycastTarget off and let clicks through to the
    // boards.
    espera.shadow = 0;
    Widgets::Emoji(espera.Object(), "Ouvir", Centre({0, 0}, {200, 200}), "👂");
    Motion::FadeIn(espera.Object(), 0, 0.2f);
    espera.Object().SetActive(false);
    jogo.FundoEspera = &espera.Object();
}

void Card(SceneObject& game, Lesson9Principal& jogo) {
    // The track runs from 700, above the card's top edge at the start (555), down to the grass at
    // -527: 1227 high, centred at 86.5.
    Soft(game, "Trilho", Centre({Lesson9Principal::kInicioX, (700 + kGrama) / 2}, {kCarta.x + 70, 700 - kGrama}), kVeu, 60);
    auto& carta = Widgets::Panel(game, "Carta", Centre({Lesson9Principal::kInicioX, Lesson9Principal::kInicioY}, kCarta),
                                 Look::kWhite, 40);
    carta.gradient = true;
    carta.colorBottom = Look::kSkyBottom;
    carta.raycastTarget = false;
    SceneObject& object = carta.Object();
    // Empty until IniciaRodada gives it the round's food.
    auto& figura = Widgets::Emoji(object, "Comidacarta", Centre({0, 0}, {170, 170}), "");
    figura.Object().AddComponent<engine::TextLabel>().enabled = false;  // names the picture
    // IniciaRodada replays this through Motion::Replay as each round starts.
    Motion::PopIn(object, 0, 0.3f, 0.6f);
    // Game9_carta finds its card by the object name "Carta", so the name given above must stay.
    jogo.cartaScirpt = &object.AddComponent<Game9_carta>();
    jogo.carta = &object;
    jogo.Comidacarta = &figura.Object();
}

void Counters(SceneObject& game, Game9Placar& placar) {
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {kQuadro.x - 280, kTopRow}, "🍽️");
    placar.rodada = &round.text;
    // Stored left to right, 130 apart. The last heart is centred at 965, so its right edge at 1020
    // stays within 1104.
    for (int k = 0; k < Game9Placar::kVidas; ++k) {
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({kQuadro.x + 200 + 130.0f * k, kTopRow}, {110, 110}),
                                     Game9Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.28f);
        placar.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame9Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game9Content content = Game9Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);
    Scenery(canvas);

    // The falling card reports to the object of this name, so renaming it would lose the report.
    SceneObject& script = scene.Create("Script");
    auto& tocador = script.AddComponent<engine::AudioPlayer>();
    Lesson9Principal& jogo = script.AddComponent<Lesson9Principal>();
    jogo.somAcerto = engine.Clips().Get("fx:right");
    jogo.somErro = engine.Clips().Get("fx:wrong");
    jogo.somCarta = engine.Clips().Get("fx:whoosh");
    // This list and the pictures are moved out of content, so later code must read them from jogo.
    // The words stay in content for Boards and Opening.
    jogo.audiosGame9 = std::move(content.audiosGame9);
    jogo.comidas = std::move(content.comidas);
    jogo.Tocador = &tocador;

    SceneObject& game = Layer(canvas, "canvasGame");
    auto& placar = game.AddComponent<Game9Placar>();
    placar.jogo = &jogo;
    Parrot(game, jogo);
    Boards(game, jogo, content.palavras);
    Counters(game, placar);
    Card(game, jogo);
    jogo.canvasGame = &game;
    // Needs jogo.comidas filled by now: until then it holds empty strings and the sample card
    // would be blank.
    jogo.canvasStart = &Opening(canvas, jogo, content.palavras[0]);

    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

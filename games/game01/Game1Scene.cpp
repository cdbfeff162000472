/*
 * Builds the whole scene of the word sequence and wires it to one Game1 component. The content is
 * loaded first and its lists are put into Game1, because the builders read pictures from there.
 * Each builder then adds its objects to a canvas layer and stores references to them in Game1 or
 * in the counters. From then on control comes from the buttons: the start button begins the first
 * round, and each card passes itself to the game to be judged.
 */
#include "games/game01/Game1Scene.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "frame/CardTurn.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game01/Game1.hpp"
#include "games/game01/Game1Card.hpp"
#include "games/game01/Game1Chip.hpp"
#include "games/game01/Game1Content.hpp"
#include "games/game01/Game1Placar.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

constexpr const char* kVerso = "❔";
constexpr int kColumns = 7;
constexpr glm::vec2 kCard{230, 230};
constexpr float kCardGap = 24;
// The longest round the content rule allows has five words. The word chips and the step marks both
// use this count, so a longer round would need it raised too.
constexpr int kChips = 5;
constexpr glm::vec2 kChip{290, 130};
constexpr float kChipGap = 16;
/// Everything stays within 2208 x 1164 around the centre, so 16:9 to 2:1 screens cut nothing off.
constexpr float kTopRow = 445;
constexpr float kBottomRow = -455;

using Widgets::Centre;

using Widgets::Layer;

/// Pops from `from` times its size each time it is shown, or replayed (Motion::Replay).
void AddPop(SceneObject& object, float from = 0.3f) { Motion::PopIn(object, 0, 0.28f, from); }

/// A card of the opening's fan: a face or, in the middle, the back.
void FanCard(SceneObject& parent, int k, const std::string& picture, bool back) {
    // Runs from -2 to 2 around the middle card. Card 0 lands at x -400 and y -202, turned by 14,
    // while card 2 stands upright at y -130, which makes the arc of the fan.
    const float tilt = static_cast<float>(k - 2);
    auto& card = Widgets::Panel(parent, "Leque" + std::to_string(k),
                                Centre({tilt * 200, -130 - 18 * tilt * tilt}, {190, 190}), back ? Look::kSea : Look::kWhite);
    card.gradient = true;
    card.colorBottom = back ? Look::kSeaDeep : Look::kSkyBottom;
    card.Object().transform.SetLocalEuler({0, 0, -7 * tilt});
    Widgets::Emoji(card.Object(), "Figura", Centre({0, 0}, {120, 120}), picture);
}

SceneObject& Opening(SceneObject& canvas, Game1& jogo) {
    SceneObject& start = Layer(canvas, "CanvasStart");
    SceneObject& panel = Widgets::Panel(start, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({0, 190}, {260, 260}), GameArt::Emoji(1));
    for (int k = 0; k < 5; ++k) {
        // Takes every third picture so that the faces differ: 0, 3, 9 and 12 of the fourteen, as
        // the middle card shows the back. The list must be filled by now, since the remainder
        // divides by its size.
        const std::size_t face = static_cast<std::size_t>(k * 3) % jogo.figuras.size();
        FanCard(panel, k, k == 2 ? jogo.verso : jogo.figuras[face], k == 2);
    }
    auto& button = Widgets::MakeButton(start, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game1>(&jogo), &Game1::BTNstart);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return start;
}

void WordRow(SceneObject& game, Game1& jogo) {
    for (int i = 0; i < kChips; ++i) {
        // Centres the row on x 0: with a step of 306 the five chips stand at -612, -306, 0, 306
        // and 612.
        const float x = (static_cast<float>(i) - (kChips - 1) * 0.5f) * (kChip.x + kChipGap);
        auto& chip = Widgets::Panel(game, "Palavra" + std::to_string(i), Centre({x, kTopRow}, kChip), Look::kCard, kChip.y / 2);
        chip.gradient = true;
        SceneObject& object = chip.Object();
        // The label sits on the chip object itself, where Game1 finds it to write the word.
        auto& label = object.AddComponent<engine::TextLabel>();
        label.fontSize = Look::kBody;
        label.bold = true;
        label.color = Look::kInk;
        AddPop(object);
        object.AddComponent<Game1Chip>();
        jogo.textosPainel.emplace_back(&object);
    }
}

void Board(SceneObject& game, Game1& jogo) {
    // Seven cards of 230 and six gaps of 24 make 1754; two rows make 484. The table behind them is
    // a little larger, 1854 x 560.
    const float width = kColumns * kCard.x + (kColumns - 1) * kCardGap;
    const float height = 2 * kCard.y + kCardGap;
    auto& table = Widgets::Panel(game, "Mesa", Centre({0, -5}, {width + 100, height + 76}), {1, 1, 1, 0.3f}, 60);
    table.shadow = 0;
    const engine::Ref<Game1> ref(&jogo);
    const engine::SoundClip flip = engine::Engine::Get().Clips().Get("fx:flip");
    for (int i = 0; i < Game1::kCards; ++i) {
        // The remainder gives the column and the first seven cards form the upper row. Card 0 is
        // at (-762, 127) and card 7 right below it at (-762, -127).
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * (kCard.x + kCardGap);
        const float y = i < kColumns ? (kCard.y + kCardGap) / 2 : -(kCard.y + kCardGap) / 2;
        auto& button = Widgets::MakeButton(table.Object(), "Card" + std::to_string(i), Centre({x, y}, kCard), "");
        SceneObject& card = button.Object();
        // The handler holds a Ref, so a press after the game component is gone does nothing.
        button.onClick.Add([ref](SceneObject& owner) {
            if (ref) ref->chamaClicaChecaCard(owner);
        });
        // Must be on the same object as Game1Card, which looks for it there and otherwise swaps
        // the picture without a turn.
        card.AddComponent<CardTurn>().sound = flip;
        auto& view = card.AddComponent<Game1Card>();
        view.figura = &Widgets::Emoji(card, "Figura", Centre({0, 0}, {150, 150}), jogo.verso);
        SceneObject& badge = Widgets::Emoji(card, "Certo", LayoutRect::At({1, 1}, {-30, -30}, {76, 76}), "✅").Object();
        // The pop belongs to the badge and plays whenever it is shown, so Game1Card only has to
        // activate it.
        AddPop(badge, 0);
        badge.SetActive(false);
        view.certo = &badge;
        // Added in index order, because Game1 gives Cards[i] the word palavras[i].
        jogo.Cards.emplace_back(&card);
    }
}

void Counters(SceneObject& game, Game1& jogo) {
    auto& placar = game.AddComponent<Game1Placar>();
    placar.jogo = &jogo;
    for (int k = 0; k < kChips; ++k) {
        // The steps share the row of the word chips, as they appear only once the words are
        // hidden. All start hidden at the centre, and Game1Placar spreads out those a round needs.
        auto& passo = Widgets::Emoji(game, "Passo" + std::to_string(k), Centre({0, kTopRow}, {100, 100}), Game1Placar::kPasso);
        AddPop(passo.Object(), 0.5f);
        passo.Object().SetActive(false);
        placar.passos.emplace_back(&passo);
    }
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {-760, kBottomRow}, "🏁");
    placar.rodada = &round.text;
    auto& vez = Widgets::Emoji(game, "Vez", Centre({0, kBottomRow}, {130, 130}), Game1Placar::kOuvir);
    AddPop(vez.Object(), 0.6f);
    placar.vez = &vez;
    for (int k = 0; k < Game1::kVidas; ++k) {
        // The hearts stand at x 630, 760 and 890, one for each wrong press up to the one that ends
        // the game.
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({630.0f + 130 * k, kBottomRow}, {110, 110}),
                                     Game1Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.28f);
        placar.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame1Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loaded before any object is created, so a faulty content file throws while the scene is
    // still untouched.
    Game1Content content = Game1Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    auto& orelha = controle.AddComponent<engine::AudioPlayer>();
    Game1& jogo = controle.AddComponent<Game1>();
    // Exactly the rounds of this game, already in playing order; Game1 indexes them by its round
    // number.
    jogo.infos = content.Sorteia();
    jogo.palavras = std::move(content.palavras);
    jogo.figuras = std::move(content.figuras);
    jogo.CertoErradoAudios = {engine.Clips().Get("fx:right"), engine.Clips().Get("fx:wrong")};
    jogo.verso = kVerso;
    jogo.orelha = &orelha;

    // Needs verso and figuras set above, for the fan of cards.
    jogo.CanvasStart = &Opening(canvas, jogo);
    SceneObject& game = Layer(canvas, "CanvasGame");
    WordRow(game, jogo);
    Board(game, jogo);
    Counters(game, jogo);
    jogo.CanvasGame = &game;

    // A clone is added, so the template itself stays available; without a template of that name
    // the scene simply goes without.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

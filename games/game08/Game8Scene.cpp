/*
 * Builds the scene of the odd-one-out game and its follow-up, in which words are dropped on a
 * sentence. The content is loaded first and its lists move into the controller; the layers are
 * then built under one canvas. Each builder function makes objects and hands references to them to
 * the controller, which runs the rounds, and to the board, which refreshes the counters. Input
 * travels the other way: buttons and dropped words call the controller through a checked
 * reference. The lists in both are filled in loop order, so an index means the same piece, word or
 * heart everywhere.
 */
#include "games/game08/Game8Scene.hpp"

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game08/Game8Content.hpp"
#include "games/game08/Game8Marca.hpp"
#include "games/game08/Game8Placar.hpp"
#include "games/game08/Game8_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// A hidden label on `object` that the board keeps naming `figura`'s picture.
void Nome(Game8Placar& placar, SceneObject& object, engine::Picture& figura) {
    auto& nome = object.AddComponent<engine::TextLabel>();
    // Disabled so that it is not shown to the player; its text can still be kept up to date and
    // read.
    nome.enabled = false;
    placar.nomes.emplace_back(&figura, &nome);
}

// The layouts below assume two rows of kColumns: tray heights count two rows, and a piece's row is
// chosen by i < kColumns. More pieces would pile up on the second row.
constexpr int kPecas = 8;
constexpr int kColumns = 4;
constexpr glm::vec2 kPeca{230, 230};
constexpr float kPecaGap = 30;
constexpr glm::vec2 kPalavra{400, 124};
constexpr float kPalavraGap = 24;
/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 470;
constexpr float kBoardY = 100;
// Middle of the first row of words; the second lies 124 + 24 = 148 lower, at -448.
constexpr float kWordsY = -300;
constexpr engine::Color kTray{1, 1, 1, 0.3f};

using Widgets::Centre;

using Widgets::Layer;

engine::Picture& Tray(SceneObject& parent, const char* name, const LayoutRect& rect) {
    auto& tray = Widgets::Panel(parent, name, rect, kTray, 60);
    tray.shadow = 0;
    return tray;
}

// Reads pictures 0 and 1 of ListaImg for its example, so the controller must already hold the
// content.
SceneObject& Opening(SceneObject& canvas, Game8_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({0, 190}, {260, 260}), GameArt::Emoji(8));
    // A row of pieces of one picture, with one that does not belong.
    for (int k = 0; k < 4; ++k) {
        // The third of the four pieces is the stranger: it shows picture 1 while the others show
        // picture 0, and it is also sunny and tilted.
        const bool estranha = k == 2;
        auto& peca = Widgets::Panel(panel, "Exemplo" + std::to_string(k), Centre({(k - 1.5f) * 250, -150}, {210, 210}),
                                    estranha ? Look::kSunny.top : Look::kWhite);
        peca.gradient = true;
        peca.colorBottom = estranha ? Look::kSunny.bottom : Look::kSkyBottom;
        if (estranha) peca.Object().transform.SetLocalEuler({0, 0, -8});
        Widgets::Emoji(peca.Object(), "Figura", Centre({0, 0}, {140, 140}), jogo.ListaImg[estranha ? 1 : 0]);
        Motion::PopIn(peca.Object(), 0.25f + 0.08f * k);
    }
    auto& button = Widgets::MakeButton(inicio, "Inicio", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game8_Principal>(&jogo), &Game8_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

// The big picture and the pieces start with empty pictures; only their places, handlers and hidden
// names are set up here.
void Pieces(SceneObject& game, Game8_Principal& jogo, Game8Placar& placar) {
    SceneObject& box = Layer(game, "BoxImagens");
    auto& cena = Widgets::Panel(box, "Cena", Centre({-620, kBoardY}, {600, 600}), Look::kWhite, 70);
    cena.gradient = true;
    cena.colorBottom = Look::kSkyBottom;
    auto& figura = Widgets::Emoji(cena.Object(), "ImgPrincipal", Centre({0, 0}, {430, 430}), "");
    SceneObject& principal = figura.Object();
    Nome(placar, principal, figura);
    Motion::PopIn(principal, 0, 0.35f, 0.5f);
    jogo.ImgPrincipal = &principal;

    // 4 * 230 + 3 * 30 = 1010 wide and 2 * 230 + 30 = 490 high; the tray adds a margin of 40 on
    // each side.
    const float width = kColumns * kPeca.x + (kColumns - 1) * kPecaGap;
    const float height = 2 * kPeca.y + kPecaGap;
    SceneObject& mesa = Tray(box, "Mesa", Centre({390, kBoardY}, {width + 80, height + 80})).Object();
    const engine::Ref<Game8_Principal> ref(&jogo);
    for (int i = 0; i < kPecas; ++i) {
        // Offsets from the tray's middle, since the pieces are its children: columns at -390,
        // -130, 130 and 390, rows at 130 and -130. Piece 5 is in column 1 of the second row, at
        // (-130, -130).
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * (kPeca.x + kPecaGap);
        const float y = i < kColumns ? (kPeca.y + kPecaGap) / 2 : -(kPeca.y + kPecaGap) / 2;
        auto& button = Widgets::MakeButton(mesa, "Peca" + std::to_string(i), Centre({x, y}, kPeca), "", Look::kLight);
        SceneObject& peca = button.Object();
        // The reference and the index are captured by value because the handler runs long after
        // this function returns. The index must match the piece's place in ListaFormas, which is
        // appended to in this same loop.
        button.onClick.Add([ref, i](SceneObject&) {
            if (ref) ref->TestarAcerto(i);
        });
        Nome(placar, peca, Widgets::Emoji(peca, "Figura", Centre({0, 0}, {160, 160}), ""));
        Motion::PopIn(peca, 0.03f * static_cast<float>(i), 0.28f, 0.4f);
        peca.AddComponent<Game8Marca>();
        jogo.ListaFormas.emplace_back(&peca);
    }
    jogo.BoxImagens = &box;
}

void Sentence(SceneObject& game, Game8_Principal& jogo) {
    SceneObject& box = Layer(game, "BoxFrases");
    auto& frase = Widgets::Panel(box, "TxtFrase", Centre({0, kBoardY}, {1800, 440}), Look::kWhite, 70);
    frase.gradient = true;
    frase.colorBottom = Look::kSkyBottom;
    SceneObject& object = frase.Object();
    auto& texto = object.AddComponent<engine::TextLabel>();
    texto.fontSize = Look::kHeading;
    texto.bold = true;
    texto.color = Look::kInk;
    texto.fit = true;
    object.tag = "Colisor";
    // The sentence is the drop target: its area works together with the sensor bodies that Words
    // puts on the word buttons.
    object.AddComponent<engine::TriggerArea>();
    object.AddComponent<Game8Marca>();
    Motion::PopIn(object, 0, 0.3f, 0.8f);
    Widgets::Emoji(object, "Lapis", LayoutRect::At({0, 1}, {20, -10}, {130, 130}), "✍️");
    // Starts hidden because it covers the same part of the screen as the picture and the pieces,
    // around kBoardY.
    box.SetActive(false);
    jogo.TxtFrase = &object;
    jogo.BoxFrases = &box;
}

// The tray is sized for two rows of four, so kRodadas above eight would put words below it.
void Words(SceneObject& game, Game8_Principal& jogo, Game8Placar& placar) {
    SceneObject& palavras = Layer(game, "Palavras");
    const float width = kColumns * kPalavra.x + (kColumns - 1) * kPalavraGap;
    Tray(palavras, "Bandeja", Centre({0, kWordsY - (kPalavra.y + kPalavraGap) / 2}, {width + 70, 2 * kPalavra.y + kPalavraGap + 60}));
    const engine::Ref<Game8_Principal> ref(&jogo);
    for (int i = 0; i < Game8_Principal::kRodadas; ++i) {
        const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * (kPalavra.x + kPalavraGap);
        const float y = kWordsY - static_cast<float>(i / kColumns) * (kPalavra.y + kPalavraGap);
        auto& chip = Widgets::Panel(palavras, "Palavra" + std::to_string(i), Centre({x, y}, kPalavra), Look::kSunny.top,
                                    kPalavra.y / 2);
        chip.gradient = true;
        chip.colorBottom = Look::kSunny.bottom;
        SceneObject& botao = chip.Object();
        auto& texto = botao.AddComponent<engine::TextLabel>();
        texto.fontSize = Look::kBody;
        texto.bold = true;
        texto.color = Look::kInk;
        texto.fit = true;
        // A sensor reports overlaps without pushing or being pushed, so a word can be dragged over
        // the sentence and the other words.
        botao.AddComponent<engine::Body2D>().sensor = true;
        auto& drag = botao.AddComponent<DragAndDrop>();
        // Words cannot be dragged until this is switched on; the buttons carry no text yet either.
        drag.enabled = false;
        drag.EventoSoltar.Add([ref](SceneObject&) {
            if (ref) ref->TestarColisao();
        });
        Motion::PopIn(botao, 0, 0.3f, 0.5f);
        // The mark and its button are appended in the same pass, so vazios[i] always belongs to
        // ListaBotoes[i].
        placar.vazios.emplace_back(&Widgets::Emoji(botao, "Vazio", Centre({0, 0}, {80, 80}), "❔").Object());
        jogo.ListaBotoes.emplace_back(&botao);
    }
}

void Counters(SceneObject& game, Game8Placar& placar) {
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {0, kTopRow}, Game8Placar::kParte1, {320, 120});
    round.icon.Object().name = "Parte";
    placar.parte = &round.icon;
    Motion::PopIn(round.icon.Object(), 0, 0.28f, 0.4f);
    placar.rodada = &round.text;
    for (int k = 0; k < Game8_Principal::kErros; ++k) {
        // Hearts stand at x = 660, 790 and 920. The third ends at 975, within the 1104 allowed on
        // each side; a fourth would end at 1105.
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({660.0f + 130 * k, kTopRow}, {110, 110}),
                                     Game8Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.28f);
        placar.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame8Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loaded before anything is created, so a content error thrown here leaves the scene without
    // half-built objects.
    Game8Content content = Game8Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    Game8_Principal& jogo = controle.AddComponent<Game8_Principal>();
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    // The lists are moved, not copied: from here on they must be read from the controller, as
    // Opening does.
    jogo.ListaImg = std::move(content.ListaImg);
    jogo.Lista = std::move(content.Lista);

    SceneObject& game = Layer(canvas, "Jogo");
    auto& placar = game.AddComponent<Game8Placar>();
    placar.jogo = &jogo;
    Pieces(game, jogo, placar);
    Sentence(game, jogo);
    Words(game, jogo, placar);
    Counters(game, placar);
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // The template is optional; without it the scene simply has no such object. A clone is added
    // so that the template itself stays available.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

/*
 * Builds the slingshot game's screen as a tree of objects and wires it to its controller.
 * BuildGame12Scene loads the questions, creates the controller and the scoreboard, then calls one
 * helper for each part of the screen. The helpers hang their objects on the canvas or the playing
 * field and hand references back through the fields of Game12_Principal and Game12Placar. Cages
 * and stones are not placed here: they are handed over as templates. Order matters in places,
 * since the slingshot needs the aim marker to exist already.
 */
#include "games/game12/Game12Scene.hpp"

#include <array>
#include <cmath>
#include <memory>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/EditorPoints.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/MoverObjeto.hpp"
#include "frame/Widgets.hpp"
#include "games/game12/Game12Content.hpp"
#include "games/game12/Game12Elastico.hpp"
#include "games/game12/Game12Gaiola.hpp"
#include "games/game12/Game12Grade.hpp"
#include "games/game12/Game12Placar.hpp"
#include "games/game12/Game12_Alvo.hpp"
#include "games/game12/Game12_MoveEstilingue.hpp"
#include "games/game12/Game12_Pedra.hpp"
#include "games/game12/Game12_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre: the forest on the left, the
/// counters on the right, the grid of cages in the middle and the slingshot below it.
constexpr glm::vec2 kGradeAt{0, 175};
// Distance from centre to centre. Around kGradeAt it puts the columns at x -320, 0 and 320 and the
// rows at y 420, 175 and -70.
constexpr glm::vec2 kCelula{320, 245};
// Must stay below kCelula: 200 in cells of 320 by 245 leaves gaps of 120 across and 45 down for a
// stone to pass.
constexpr glm::vec2 kGaiola{200, 200};
// Where the grip lands. The fork's tips then stand at y -430 + 180 = -250, while the lowest cages
// end at -70 - 100 = -170, so the two stay 80 units apart.
constexpr glm::vec2 kEstilingueAt{0, -430};
/// The slingshot's rectangle and its pivot, the hand's grip, which it turns about. Its parts are placed
/// from the grip, in canvas units.
constexpr glm::vec2 kEstilingue{280, 340};
// The grip as a fraction of the rectangle: half way across and 115 units up from its bottom. The
// 340 repeats the height in kEstilingue, so change both together.
constexpr glm::vec2 kPegada{0.5f, 115.0f / 340.0f};
// Left tip first, the order Game12Elastico expects. The arms, the ties of the band and the knobs
// on the tips are all placed from these two points.
constexpr std::array<glm::vec2, 2> kPontas{{{-80, 180}, {80, 180}}};
// Used both for the pouch at rest and for the launch point, so that a stone leaves from where the
// loaded one is seen.
constexpr glm::vec2 kBolsa{0, 170};
constexpr float kPedra = 70;
/// The bird flies home this fast, in canvas units a second: from the farthest cage it is in the forest
/// in about four of its six seconds.
constexpr float kVoo = 400;
/// The flight: up over the grid, across the sky and down into the big tree.
constexpr std::array<glm::vec2, 3> kCaminho{{{-150, 600}, {-620, 540}, {-890, 320}}};
/// Where the birds that came home sit, in the order they come.
constexpr std::array<glm::vec2, kGame12Gaiolas> kPoleiros{{{-1000, 340},
                                                           {-900, 410},
                                                           {-795, 335},
                                                           {-950, 235},
                                                           {-835, 250},
                                                           {-690, 125},
                                                           {-865, -165},
                                                           {-745, -195},
                                                           {-1010, -60}}};
/// The birds of the nine cages.
const std::vector<std::string> kPassaros{"🐦", "🦜", "🦉", "🐤", "🕊️", "🦆", "🦩", "🦅", "🐧"};

constexpr engine::Color kCampo{0.56f, 0.84f, 0.42f, 1};
constexpr engine::Color kCampoFundo{0.33f, 0.66f, 0.29f, 1};
constexpr engine::Color kColina{0.66f, 0.89f, 0.52f, 1};
constexpr engine::Color kMadeira{0.66f, 0.43f, 0.23f, 1};
constexpr engine::Color kMadeiraFunda{0.46f, 0.28f, 0.13f, 1};
constexpr engine::Color kElastico{0.90f, 0.30f, 0.24f, 1};
constexpr engine::Color kCouro{0.38f, 0.22f, 0.12f, 1};
constexpr engine::Color kOuro{0.93f, 0.70f, 0.26f, 1};
constexpr engine::Color kOuroFundo{0.74f, 0.50f, 0.14f, 1};
constexpr engine::Color kGaiolaFundo{1.0f, 0.98f, 0.90f, 0.88f};
constexpr engine::Color kPonto{1, 1, 1, 0.85f};

using Widgets::Centre;
/// A part of the slingshot, placed from its grip.
LayoutRect FromGrip(glm::vec2 at, glm::vec2 size) { return LayoutRect::At(kPegada, at, size); }

using Widgets::Layer;

// A gradient panel for decoration: it casts no shadow and lets presses through. The shades that
// must block presses use Widgets::Panel directly instead.
engine::Picture& Gradient(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                          engine::Color bottom, float radius) {
    auto& panel = Widgets::GradientPanel(parent, name, rect, top, bottom, radius);
    panel.shadow = 0;
    panel.raycastTarget = false;
    return panel;
}

// Starts from an emoji picture with no emoji and gives it a plain coloured shape.
engine::Picture& Shape(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color color,
                       engine::Shape shape = engine::Shape::Rect) {
    auto& picture = Widgets::Emoji(parent, name, rect, "");
    picture.shape = shape;
    picture.color = color;
    return picture;
}

/// The meadow, the hills, the clouds and the forest where the birds go home, with its empty perches.
void Scenery(SceneObject& canvas, Game12Placar& placar) {
    SceneObject& cenario = Layer(canvas, "Cenario");
    // Each cloud is packed as x, y and side length.
    for (const auto& nuvem : {glm::vec3{-380, 590, 150}, glm::vec3{330, 560, 190}, glm::vec3{700, 600, 120}})
        Widgets::Emoji(cenario, "Nuvem", Centre({nuvem.x, nuvem.y}, {nuvem.z, nuvem.z}), "☁️");
    Shape(cenario, "Colina", Centre({-620, -330}, {1500, 640}), kColina, engine::Shape::Circle);
    Shape(cenario, "Colina2", Centre({760, -360}, {1300, 560}), kColina, engine::Shape::Circle);
    // From the horizon behind the cages down past the screen's bottom, whatever the screen's shape.
    Gradient(cenario, "Campo", LayoutRect{{0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -60}, {0, 3000}}, kCampo, kCampoFundo, 0);

    SceneObject& floresta = Layer(cenario, "Floresta");
    const struct {
        const char* emoji;
        glm::vec2 at;
        float side;
    } arvores[] = {{"🌲", {-1010, -120}, 360}, {"🌳", {-900, 220}, 460}, {"🌲", {-690, 60}, 260},
                   {"🌳", {-800, -250}, 340},  {"🌳", {960, -230}, 330},  {"🌷", {700, -470}, 100},
                   {"🌼", {840, -500}, 90},    {"🍄", {580, -520}, 80},   {"🌼", {-560, -500}, 90}};
    int k = 0;
    for (const auto& arvore : arvores)
        Widgets::Emoji(floresta, "Arvore" + std::to_string(k++), Centre(arvore.at, {arvore.side, arvore.side}), arvore.emoji);
    // One hidden bird for each perch, added in the order of kPoleiros, because the scoreboard
    // fills pousados from the front. The emoji is empty for now, as which bird comes home first
    // depends on the play.
    for (std::size_t p = 0; p < kPoleiros.size(); ++p) {
        auto& pousado = Widgets::Emoji(floresta, "Pousado" + std::to_string(p), Centre(kPoleiros[p], {90, 90}), "");
        Motion::PopIn(pousado.Object(), 0, 0.35f, 0.3f);
        pousado.Object().SetActive(false);
        placar.pousados.emplace_back(&pousado);
    }
}

/// A cage: bars over its bird, tagged "Colisor" with a trigger area of its whole rectangle.
std::shared_ptr<const SceneObject> CageTemplate() {
    // The cage is built under a local parent that is destroyed on return. What is handed out is a
    // clone owned by the shared pointer, so it does not depend on molde.
    SceneObject molde("Molde");
    molde.rect = LayoutRect::Fill();
    SceneObject& gaiola = molde.CreateChild("Gaiola");
    gaiola.rect = Centre({0, 0}, kGaiola);
    gaiola.tag = "Colisor";
    gaiola.AddComponent<engine::TriggerArea>();
    gaiola.AddComponent<Game12Gaiola>().passaros = kPassaros;
    auto& fundo = Widgets::Panel(gaiola, "Fundo", Centre({0, -4}, {186, 170}), kGaiolaFundo, 40);
    fundo.shadow = 8;
    // Left empty on purpose: Game12Gaiola looks this child up by the name "Figura" and puts the
    // cage's bird on it, so the name must not change.
    Widgets::Emoji(gaiola, "Figura", Centre({0, -6}, {124, 124}), "");
    // Five bars 36 units apart, at x -72, -36, 0, 36 and 72. The outer ones end at 76.5, inside
    // the backing's half width of 93. They are made after the bird so that they lie over it.
    for (int b = 0; b < 5; ++b)
        Shape(gaiola, "Grade" + std::to_string(b), Centre({(static_cast<float>(b) - 2) * 36, -4}, {9, 164}), kOuroFundo);
    Gradient(gaiola, "Topo", Centre({0, 85}, {200, 32}), kOuro, kOuroFundo, 17);
    // The base is 212 wide and the ring above reaches y 123, both beyond the cage's 200 by 200
    // rectangle. The trigger area follows the rectangle, so these parts are for the eye and do not
    // count as a hit.
    Gradient(gaiola, "Base", Centre({0, -91}, {212, 28}), kOuro, kOuroFundo, 15);
    Shape(gaiola, "Argola", Centre({0, 108}, {30, 30}), kOuroFundo, engine::Shape::Circle);
    Motion::PopIn(gaiola, 0, 0.3f, 0.5f);
    return std::shared_ptr<const SceneObject>(gaiola.Clone());
}

/// A stone: a dynamic sensor circle, checked for tunnelling at speed.
std::shared_ptr<const SceneObject> StoneTemplate() {
    // Same scheme as CageTemplate: built under a local parent, returned as a clone that outlives
    // it.
    SceneObject molde("Molde");
    molde.rect = LayoutRect::Fill();
    SceneObject& pedra = molde.CreateChild("Pedra");
    pedra.rect = Centre({0, 0}, {kPedra, kPedra});
    auto& body = pedra.AddComponent<engine::Body2D>();
    body.shape = engine::Body2D::Shape::Circle;
    // A sensor reports that it touches something without being pushed back, so the stone does not
    // bounce off a cage.
    body.sensor = true;
    body.bullet = true;
    pedra.AddComponent<Game12_Pedra>();
    Widgets::Emoji(pedra, "Figura", Centre({0, 0}, {kPedra, kPedra}), "🪨");
    return std::shared_ptr<const SceneObject>(pedra.Clone());
}

/// The field's edges, just beyond each side of the screen: a stone that hits no cage ends there.
void Edges(SceneObject& campo) {
    // Each edge is anchored to its side of the screen, so it follows any screen shape. The top one
    // is centred 200 units out and 240 thick, covering 80 to 320 units beyond the side; a stone of
    // radius 35 is therefore fully out of sight before it touches. The length of 8000 makes
    // neighbouring edges cross, leaving no gap at the corners.
    const struct {
        const char* name;
        glm::vec2 anchor;
        glm::vec2 at;
        glm::vec2 size;
    } bordas[] = {{"BordaCima", {0.5f, 1}, {0, 200}, {8000, 240}},
                  {"BordaBaixo", {0.5f, 0}, {0, -200}, {8000, 240}},
                  {"BordaEsquerda", {0, 0.5f}, {-200, 0}, {240, 8000}},
                  {"BordaDireita", {1, 0.5f}, {200, 0}, {240, 8000}}};
    for (const auto& borda : bordas) {
        SceneObject& edge = campo.CreateChild(borda.name);
        edge.rect = LayoutRect::At(borda.anchor, borda.at, borda.size);
        // A different tag from the cages' "Colisor", so that a miss can be told from a hit.
        edge.tag = "ColisorFinal";
        edge.AddComponent<engine::TriggerArea>();
    }
}

/// The grid of cages, the bird that flies home from it and the bird's path.
void Cages(SceneObject& campo, Game12_Principal& jogo) {
    SceneObject& caixa = campo.CreateChild("BoxGaiolas");
    caixa.rect = Centre(kGradeAt, {3 * kCelula.x, 3 * kCelula.y});
    auto& grade = caixa.AddComponent<Game12Grade>();
    grade.colunas = 3;
    grade.celula = kCelula;

    SceneObject& caminho = campo.CreateChild("CaminhoPassaro");
    caminho.rect = LayoutRect::Fill();
    // The points are created in flight order, and before TakeChildren is called, since it can take
    // no child that is not there yet.
    for (std::size_t p = 0; p < kCaminho.size(); ++p)
        caminho.CreateChild("Ponto" + std::to_string(p)).rect = Centre(kCaminho[p], {10, 10});
    auto& pontos = caminho.AddComponent<EditorPoints>();
    pontos.TakeChildren();
    caminho.SetActive(false);

    // A child of the same box as the cages, so the grid would give it a cell if it were active
    // while the grid is still arranging. It starts hidden and takes none.
    SceneObject& passaro = caixa.CreateChild("Passaro");
    passaro.rect = Centre({0, 0}, {150, 150});
    Widgets::Emoji(passaro, "Figura", Centre({0, 0}, {150, 150}), "");
    auto& voo = passaro.AddComponent<MoverObjeto>();
    // The mover keeps a pointer to the path's component, so the path object has to stay in the
    // scene even though it is inactive.
    voo.scriptPoints = &pontos;
    voo.Velocidade = kVoo;
    voo.VaiParar = true;
    passaro.SetActive(false);

    jogo.PrefabGaiola = CageTemplate();
    jogo.Passaro = &passaro;
    jogo.CaminhoPassaro = &caminho;
}

/// The slingshot: a wooden fork on its handle with a red band and a leather pouch, turned about the
/// grip; its launch point AlvoEstilingue sits at the pouch, with the dotted aim line ahead of it.
void Slingshot(SceneObject& campo, Game12_Principal& jogo, SceneObject& mira, engine::Engine& engine) {
    SceneObject& estilingue = campo.CreateChild("Estilingue");
    // The pivot is the grip, so kEstilingueAt places the grip rather than the middle, and a turn
    // swings the fork around it.
    estilingue.rect = LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, kPegada, kEstilingueAt, kEstilingue};
    estilingue.AddComponent<Game12_MoveEstilingue>().Alvo = mira.GetComponent<engine::Picture>();
    estilingue.AddComponent<engine::AudioPlayer>();

    Gradient(estilingue, "Cabo", FromGrip({0, -35}, {60, 150}), kMadeira, kMadeiraFunda, 31);
    for (std::size_t lado = 0; lado < kPontas.size(); ++lado) {
        const glm::vec2 ponta = kPontas[lado];
        const glm::vec2 base{0, 35};
        // From the joint to the tip. For the left arm this is (-80, 145), about 166 long. The 40
        // added below lets the arm run 20 units past each end, where the knot and the tip's knob
        // cover it.
        const glm::vec2 d = ponta - base;
        auto& braco = Gradient(estilingue, lado == 0 ? "BracoEsquerdo" : "BracoDireito",
                               FromGrip((base + ponta) * 0.5f, {54, glm::length(d) + 40}), kMadeira, kMadeiraFunda, 27);
        // The panel stands upright, so its turn is measured from straight up, counter-clockwise
        // positive. The left arm gets about 29 degrees and the right one about -29.
        braco.Object().transform.SetLocalEuler({0, 0, glm::degrees(std::atan2(-d.x, d.y))});
    }
    Shape(estilingue, "No", FromGrip({0, 35}, {76, 76}), kMadeira, engine::Shape::Circle);

    auto& elastico = estilingue.AddComponent<Game12Elastico>();
    elastico.jogo = &jogo;
    elastico.pontas = kPontas;
    elastico.repouso = kBolsa;
    elastico.somTiro = engine.Clips().Get("fx:whoosh");
    for (std::size_t lado = 0; lado < kPontas.size(); ++lado) {
        // The position and size here are just a start: Game12Elastico stretches the strips between
        // the tips and the pouch. The index must match kPontas, or the strips would cross.
        elastico.tiras[lado] = &Shape(estilingue, "Tira" + std::to_string(lado), FromGrip(kPontas[lado], {14, 14}),
                                      kElastico).Object();
    }
    for (std::size_t lado = 0; lado < kPontas.size(); ++lado)
        Shape(estilingue, "Ponta" + std::to_string(lado), FromGrip(kPontas[lado], {46, 46}), kMadeiraFunda,
              engine::Shape::Circle);
    auto& bolsa = Gradient(estilingue, "Bolsa", FromGrip(kBolsa, {76, 34}), kCouro, kCouro, 17);
    elastico.bolsa = &bolsa.Object();
    // A child of the pouch, so the waiting stone is drawn back together with it.
    elastico.pedra = &Widgets::Emoji(bolsa.Object(), "Carga", Centre({0, 14}, {62, 62}), "🪨").Object();

    // A child of the slingshot, so the launch point and the dots hanging from it turn with the
    // aim.
    SceneObject& alvo = estilingue.CreateChild("AlvoEstilingue");
    alvo.rect = FromGrip(kBolsa, {20, 20});
    SceneObject& pontilhado = alvo.CreateChild("Pontilhado");
    pontilhado.rect = Centre({0, 0}, {20, 20});
    // Dots at 100, 172, 244, 316 and 388 units ahead of the launch point, shrinking from 26 to 14
    // so that the line fades with distance.
    for (int p = 0; p < 5; ++p) {
        const float side = 26 - 3 * static_cast<float>(p);
        Shape(pontilhado, "Ponto" + std::to_string(p), Centre({0, 100 + 72 * static_cast<float>(p)}, {side, side}), kPonto,
              engine::Shape::Circle);
    }
    elastico.pontilhado = &pontilhado;

    jogo.AlvoEstilingue = &alvo;
    jogo.PrefabPedra = StoneTemplate();
}

/// The aim marker that follows the finger; the slingshot fades it while the finger is below it.
SceneObject& Marker(SceneObject& canvas) {
    // Starts at y -430 + 340 = -90, straight above the slingshot.
    auto& mira = Widgets::Emoji(canvas, "Mira", Centre({0, kEstilingueAt.y + 340}, {130, 130}), "🎯");
    mira.Object().AddComponent<Game12_Alvo>();
    return mira.Object();
}

void Counters(SceneObject& canvas, Game12Placar& placar) {
    auto& texto = Widgets::Counter(canvas, "Rodada", {880, 470}, "🐦", {320, 120}, Look::kHeading, Look::kInk).text;
    Motion::PopIn(texto.Object(), 0, 0.3f, 0.7f);
    placar.rodada = &texto;
    // The hearts start at x 760, 120 apart. Three would sit at 760, 880 and 1000, centred under
    // the counter and ending at 1055; a fourth would end at 1175, outside the 1104 units that
    // every screen is sure to show.
    for (int k = 0; k < Game12_Principal::kErros; ++k) {
        auto& heart = Widgets::Emoji(canvas, "Vida" + std::to_string(k), Centre({760.0f + 120 * k, 330}, {110, 110}),
                                     Game12Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

void Question(SceneObject& canvas, Game12_Principal& jogo, Game12Placar& placar) {
    SceneObject& pergunta = Layer(canvas, "CanvasPergunta");
    // The shade catches every press, so that only the answers can be pressed while a question is open.
    Widgets::Panel(pergunta, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& cartao = Widgets::Panel(pergunta, "Cartao", Centre({0, 10}, {1640, 820})).Object();
    Motion::PopIn(cartao, 0, 0.3f, 0.8f);
    auto& bolha = Gradient(cartao, "Bolha", Centre({-570, 120}, {340, 340}), kColina, kCampoFundo, 170);
    bolha.shape = engine::Shape::Circle;
    auto& figura = Widgets::Emoji(bolha.Object(), "Figura", Centre({0, 0}, {240, 240}), "");
    Motion::PopIn(figura.Object(), 0.1f, 0.35f, 0.4f);
    placar.figura = &figura;
    auto& texto = Widgets::Label(cartao, "TxtPergunta", Centre({190, 130}, {1080, 400}), "", 72, Look::kInk, true);
    // A long question may shrink from 72 down to 44 and take up to three lines.
    texto.fit = true;
    texto.minFontSize = 44;
    texto.maxLines = 3;
    jogo.TxtPergunta = &texto;
    // The tick is a first value; the scoreboard shows a tick or a cross here while an answer is
    // judged.
    auto& selo = Widgets::Emoji(cartao, "Selo", LayoutRect::At({1, 1}, {-70, -70}, {130, 130}), Game12Placar::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    selo.Object().SetActive(false);
    placar.selo = &selo;

    // The handlers hold references that they test before use, so a press does nothing once the
    // controller or the scoreboard is gone.
    const engine::Ref<Game12_Principal> ref(&jogo);
    const engine::Ref<Game12Placar> view(&placar);
    for (std::size_t i = 0; i < jogo.BotoesResp.size(); ++i) {
        // Laid out for three answers: x -520, 0 and 520. Buttons 480 wide leave gaps of 40 and end
        // at 760, inside the card's half width of 820. Another number of answers needs a new
        // spacing.
        const float x = (static_cast<float>(i) - 1) * 520;
        auto& button = Widgets::MakeButton(cartao, "Resposta" + std::to_string(i), Centre({x, -240}, {480, 190}), "",
                                           Look::kSunny, Look::kButton);
        const int id = static_cast<int>(i);
        // Added before the scoreboard's handler and to be kept so: Julgou marks a press that
        // TestarAcerto has already dealt with.
        button.onClick.Add([ref, id](SceneObject&) {
            if (ref) ref->TestarAcerto(id);
        });
        button.onClick.Add([view](SceneObject& owner) {
            if (view) view->Julgou(owner);
        });
        SceneObject& object = button.Object();
        // Relies on MakeButton giving the button a child named "Label" that carries the text;
        // neither lookup is tested.
        object.FindChild("Label")->GetComponent<engine::TextLabel>()->maxLines = 2;
        jogo.BotoesResp[i] = &object;
        // The delay grows with the index, 0.08, 0.15 and 0.22 s, so the answers appear one after
        // another from the left.
        Motion::PopIn(object, 0.08f + 0.07f * static_cast<float>(i), 0.3f, 0.5f);
    }
    // Hidden last, once all its parts are built and wired; the controller gets the layer to open
    // it.
    pergunta.SetActive(false);
    jogo.CanvasPergunta = &pergunta;
}

SceneObject& Opening(SceneObject& canvas, Game12_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 100}, {1500, 640})).Object();
    auto& ceu = Gradient(panel, "Ceu", Centre({0, 0}, {1400, 560}), Look::kSkyTop, kCampo, 50);
    SceneObject& quadro = ceu.Object();
    Widgets::Emoji(quadro, "Arvore0", Centre({-500, -20}, {380, 380}), "🌳");
    Widgets::Emoji(quadro, "Arvore1", Centre({510, -60}, {300, 300}), "🌲");
    Widgets::Emoji(quadro, "Figura", Centre({0, -30}, {250, 250}), GameArt::Emoji(12));
    // Shows the second to fourth birds of kPassaros at x -230, 0 and 230; the first one already
    // stands beside the counter.
    for (std::size_t k = 0; k < 3; ++k) {
        const float x = (static_cast<float>(k) - 1) * 230;
        auto& ave = Widgets::Emoji(quadro, "Exemplo" + std::to_string(k), Centre({x, 200}, {110, 110}), kPassaros[k + 1]);
        Motion::PopIn(ave.Object(), 0.25f + 0.1f * static_cast<float>(k));
    }
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -400}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game12_Principal>(&jogo), &Game12_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

}  // namespace

void BuildGame12Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loaded before any object is created, so a content error leaves no half-built screen behind.
    Game12Content content = Game12Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);
    if (auto* fundo = canvas.FindChild("Fundo")->GetComponent<engine::Picture>()) fundo->colorBottom = Look::kSkyBottom;

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game12_Principal>();
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    // Moved, not copied: content.Lista must not be read after this.
    jogo.Lista = std::move(content.Lista);
    // Found by name, so the event system must already be in the scene at this point.
    jogo.EvntSyst = scene.Root().FindChild("EventSystem");
    auto& placar = controle.AddComponent<Game12Placar>();
    placar.jogo = &jogo;
    placar.somAbre = engine.Clips().Get("fx:pop");
    placar.somPouso = engine.Clips().Get("fx:pop");

    // The marker is made before the slingshot, which takes its picture. The question and the
    // opening come after the playing field and the counters, so that their shades lie over both.
    Scenery(canvas, placar);
    SceneObject& campo = Layer(canvas, "CanvasGame");
    Edges(campo);
    Cages(campo, jogo);
    SceneObject& mira = Marker(canvas);
    Slingshot(campo, jogo, mira, engine);
    jogo.ImgAlvo = &mira;
    Counters(canvas, placar);
    Question(canvas, jogo, placar);
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // The back button is optional: without a "Voltar" template the screen is built without it. A
    // clone is added, so the template stays usable for other scenes.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

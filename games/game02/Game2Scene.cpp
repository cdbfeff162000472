/*
 * Assembles the balloon cannon's screen: questions are loaded first, then backdrop, controller,
 * play layer and opening panel are created and wired together. The controller, Game2_Principal, is
 * the hub: the helpers hand it the balloons, cannon and replay button, while Game2Placar gets the
 * counters, hearts and burst, plus a reference to the controller to follow. Sibling order is
 * drawing order, so the sequence of the builder calls decides what covers what. Nothing here runs
 * the rounds; the start button, bound to the controller's Inicio, sets them going.
 */
#include "games/game02/Game2Scene.hpp"

#include <array>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game02/Game2Balanco.hpp"
#include "games/game02/Game2Content.hpp"
#include "games/game02/Game2Mira.hpp"
#include "games/game02/Game2Placar.hpp"
#include "games/game02/Game2_Alvo.hpp"
#include "games/game02/Game2_Bexiga.hpp"
#include "games/game02/Game2_MoveCanhao.hpp"
#include "games/game02/Game2_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 480;
// Three balloons 320 wide with centres 600 apart stand at x = -600, 0 and 600, leaving gaps of 280
// between them and reaching 760 from the middle.
constexpr glm::vec2 kBalao{320, 370};
constexpr float kBalaoX = 600;
constexpr float kBalaoY = 215;
/// Canvas units a balloon sinks per physics step of 0.02 s: 25 a second, about ten seconds to the hedge.
constexpr float kVelocidade = 0.5f;
// Height of the hedge's centre. The hedge is 70 thick, so its top is at -215; a balloon's
// rectangle starts with its bottom at 215 - 185 = 30, which leaves 245 units to sink, or 490
// physics steps of 0.5.
constexpr float kSebeY = -250;
constexpr glm::vec2 kCanhaoAt{0, -430};
// With the axis 60 up, 260 - 60 = 200 units of barrel lie beyond it, the same distance at which
// the controller releases a ball. Changing the length or kEixo moves the muzzle away from that
// point.
constexpr glm::vec2 kCano{130, 260};
/// The barrel turns about a point this far up from its bottom.
constexpr float kEixo = 60;
constexpr float kBala = 80;
// Dots are measured from the barrel's axis: the first is at 260, the last at 260 + 6 x 95 = 830.
// With the cannon upright that is y = -430 + 830 = 400, the top of a balloon at its starting
// height.
constexpr int kPontosDaMira = 7;
constexpr float kMiraPasso = 95;

/// The balloons' colours, light enough for dark text.
constexpr std::array<Look::ButtonColors, 3> kCores{{
    {{1.00f, 0.72f, 0.80f, 1}, {0.96f, 0.48f, 0.62f, 1}, Look::kInk},
    Look::kSunny,
    {{0.64f, 0.93f, 0.82f, 1}, {0.30f, 0.78f, 0.66f, 1}, Look::kInk},
}};
// The iron and wood pairs are shared by the real cannon and the small one on the opening card, so
// a change here keeps the two alike.
constexpr engine::Color kFerro{0.30f, 0.36f, 0.48f, 1};
constexpr engine::Color kFerroEscuro{0.16f, 0.20f, 0.29f, 1};
constexpr engine::Color kMadeira{0.80f, 0.52f, 0.30f, 1};
constexpr engine::Color kMadeiraEscura{0.62f, 0.36f, 0.18f, 1};
constexpr engine::Color kFolha{0.42f, 0.78f, 0.40f, 1};
constexpr engine::Color kFolhaEscura{0.24f, 0.60f, 0.30f, 1};

using Widgets::Centre;

using Widgets::Layer;

/// A shape that catches no press, so a press on it aims.
engine::Picture& Forma(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                       engine::Color bottom, engine::Shape shape = engine::Shape::Circle, float radius = 0) {
    // Starts from a panel and overrides its look. The shadow is switched off here, so a caller
    // that wants one sets it on the returned picture, as the balloon's skin and the cannon's base
    // do.
    auto& forma = Widgets::Panel(parent, name, rect, top, radius);
    forma.shape = shape;
    forma.gradient = true;
    forma.colorBottom = bottom;
    forma.shadow = 0;
    forma.raycastTarget = false;
    return forma;
}

/// A drawn balloon in `rect` of `parent`, swaying in the wind, with its answer label `label`.
SceneObject& Bexiga(SceneObject& parent, const std::string& name, const LayoutRect& rect, const Look::ButtonColors& cores,
                    const std::string& label, int k) {
    SceneObject& balao = parent.CreateChild(name);
    balao.rect = rect;
    // The sway moves this inner object while sinking and collisions belong to the outer one, so
    // the two movements never write to the same position and the hit area does not drift with the
    // wind.
    SceneObject& corpo = balao.CreateChild("Corpo");
    corpo.rect = LayoutRect::Fill();
    auto& balanco = corpo.AddComponent<Game2Balanco>();
    // Each balloon gets its own rhythm, so they do not sway in step: periods of 2.4, 2.75 and 3.1
    // seconds, starting 0, 0.7 and 1.4 seconds in.
    balanco.periodo = 2.4f + 0.35f * static_cast<float>(k);
    balanco.fase = 0.7f * static_cast<float>(k);
    Forma(corpo, "Fio", LayoutRect::At({0.5f, 0}, {0, -70}, {6, 150}), Look::kInkSoft, Look::kInkSoft, engine::Shape::RoundRect, 3);
    auto& no = Forma(corpo, "No", LayoutRect::At({0.5f, 0}, {0, 4}, {44, 44}), cores.bottom, cores.bottom,
                     engine::Shape::RoundRect, 8);
    no.Object().transform.SetLocalEuler({0, 0, 45});
    // The skin is 28 shorter than the balloon and raised by 14, so its top stays flush and the
    // free strip is at the bottom, where the knot shows. Made after string and knot, it covers
    // their upper ends.
    auto& pele = Forma(corpo, "Pele", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 14}, {0, -28}}, cores.top, cores.bottom);
    pele.shadow = Look::kShadow;
    auto& brilho = Forma(pele.Object(), "Brilho", LayoutRect::At({0.25f, 0.78f}, {0, 0}, {56, 92}), {1, 1, 1, 0.55f},
                         {1, 1, 1, 0.15f});
    brilho.Object().transform.SetLocalEuler({0, 0, 28});
    // The label starts empty; whoever builds the balloon, or the game later, fills it in. Its
    // margins keep the text off the round edge: on a 320 x 370 balloon the skin is 342 high,
    // leaving 250 x 232 for at most three lines.
    auto& texto = Widgets::Label(pele.Object(), label, LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-70, -110}}, "",
                                 Look::kBody, cores.text, true);
    texto.fit = true;
    texto.maxLines = 3;
    texto.minFontSize = Look::kMinText;
    return balao;
}

// Builds the ball as a pattern outside any scene; the controller holds it as PrefabBalaCanhao. The
// tag is what a balloon checks on contact, and the sensor body reports the overlap without pushing
// the balloon. It catches no press, so a flying ball cannot get in the way of aiming.
std::shared_ptr<const SceneObject> Bala() {
    auto bala = std::make_shared<SceneObject>("Bala");
    bala->tag = Game2_Principal::kTagBala;
    bala->rect = Centre({0, 0}, {kBala, kBala});
    auto& picture = bala->AddComponent<engine::Picture>();
    picture.shape = engine::Shape::Circle;
    picture.color = {0.38f, 0.42f, 0.54f, 1};
    picture.gradient = true;
    picture.colorBottom = kFerroEscuro;
    picture.shadow = 8;
    picture.raycastTarget = false;
    auto& corpo = bala->AddComponent<engine::Body2D>();
    corpo.shape = engine::Body2D::Shape::Circle;
    corpo.sensor = true;
    corpo.bullet = true;
    return bala;
}

void Cenario(SceneObject& canvas) {
    SceneObject& cenario = Layer(canvas, "Cenario");
    // Each entry is a cloud's centre (x, y) and, as z, the side of its square.
    const std::array<glm::vec3, 4> nuvens{{{-860, 300, 210}, {880, 330, 180}, {-330, 40, 130}, {420, -20, 150}}};
    for (std::size_t k = 0; k < nuvens.size(); ++k) {
        auto& nuvem = Widgets::Emoji(cenario, "Nuvem" + std::to_string(k), Centre({nuvens[k].x, nuvens[k].y}, {nuvens[k].z, nuvens[k].z}),
                                     "☁️");
        nuvem.raycastTarget = false;
        nuvem.color.a = 0.85f;
        Motion::Bob(nuvem.Object(), 12, 5.5f + static_cast<float>(k), 0.6f * static_cast<float>(k));
    }
    // Stepping by 2 visits only -1 and 1, the left and right sides.
    for (int lado = -1; lado <= 1; lado += 2) {
        auto& tenda = Widgets::Emoji(cenario, lado < 0 ? "TendaEsquerda" : "TendaDireita", Centre({lado * 930.0f, -80}, {260, 260}), "🎪");
        tenda.raycastTarget = false;
    }
}

// The hedge is both scenery and finish line. Its anchors span the full width of the layer, so a
// sinking balloon meets it at any x; the tag and the trigger area let that contact decide the
// round.
void Sebe(SceneObject& game) {
    auto& sebe = Forma(game, "ColisorFinal", LayoutRect{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, kSebeY}, {0, 70}}, kFolha, kFolhaEscura, engine::Shape::RoundRect, 35);
    SceneObject& object = sebe.Object();
    object.tag = Game2_Principal::kTagFinal;
    object.AddComponent<engine::TriggerArea>();
    const char* flores[] = {"🌼", "🌷", "🌸"};
    // Thirteen flowers run from (0 - 6) x 170 = -1020 to 1020, cycling through the three pictures.
    for (int k = 0; k < 13; ++k) {
        auto& flor = Widgets::Emoji(object, "Flor" + std::to_string(k), Centre({(k - 6) * 170.0f, 22}, {70, 70}), flores[k % 3]);
        flor.raycastTarget = false;
    }
}

void Baloes(SceneObject& game, Game2_Principal& jogo) {
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(i - 1) * kBalaoX;
        SceneObject& balao = Bexiga(game, "Balao" + std::to_string(i), Centre({x, kBalaoY}, kBalao),
                                    kCores[static_cast<std::size_t>(i)], "Resposta" + std::to_string(i), i);
        // The body sits on the outer object, which does the sinking. As a sensor it notices balls
        // and the hedge but is not stopped or deflected by them.
        auto& corpo = balao.AddComponent<engine::Body2D>();
        corpo.shape = engine::Body2D::Shape::Circle;
        corpo.sensor = true;
        balao.AddComponent<Game2_Bexiga>().VelocidadeBalao = kVelocidade;
        Motion::PopIn(balao, 0.06f * static_cast<float>(i), 0.3f, 0.5f);
        // Added in order, so element i of Baloes is the balloon whose label is named "Resposta"
        // plus i.
        jogo.Baloes.emplace_back(&balao);
    }
}

void Canhao(SceneObject& game, Game2_Principal& jogo, engine::Picture& alvo) {
    SceneObject& cano = game.CreateChild("Canhao");
    // The pivot is a fraction of the height: 60 / 260, about 0.23. kCanhaoAt therefore places the
    // turning point, not the barrel's centre, and the aim angle is measured from there.
    cano.rect = LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, kEixo / kCano.y}, kCanhaoAt, kCano};
    auto& ferro = cano.AddComponent<engine::Picture>();
    ferro.shape = engine::Shape::RoundRect;
    ferro.radius = 52;
    ferro.color = kFerro;
    ferro.gradient = true;
    ferro.colorBottom = kFerroEscuro;
    ferro.shadow = Look::kShadow;
    ferro.raycastTarget = false;
    Forma(cano, "Boca", LayoutRect::At({0.5f, 1}, {0, -16}, {kCano.x + 30, 52}), Look::kSunny.top, Look::kSunny.bottom,
          engine::Shape::RoundRect, 26);
    Forma(cano, "Faixa", LayoutRect::At({0.5f, 0.5f}, {0, 10}, {kCano.x + 6, 30}), Look::kSunny.top, Look::kSunny.bottom,
          engine::Shape::RoundRect, 15);
    auto& movimento = cano.AddComponent<Game2_MoveCanhao>();
    movimento.Alvo = &alvo.Object();

    SceneObject& linha = cano.CreateChild("Mira");
    // A rectangle of no size placed on the barrel's axis: as a child it turns with the cannon, and
    // the dots' heights are distances from the turning point.
    linha.rect = LayoutRect{{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, kEixo}, {0, 0}};
    auto& mira = linha.AddComponent<Game2Mira>();
    mira.alvo = &alvo;
    for (int k = 0; k < kPontosDaMira; ++k) {
        // The dots shrink with distance, from 30 for the first to 30 - 2.5 x 6 = 15 for the last.
        const float lado = 30 - 2.5f * static_cast<float>(k);
        auto& ponto = Forma(linha, "Ponto" + std::to_string(k), Centre({0, 260 + kMiraPasso * static_cast<float>(k)}, {lado, lado}),
                            Look::kWhite, Look::kWhite);
        // Dots start hidden, as no press is down yet; Game2Mira shows them through the list filled
        // here.
        ponto.enabled = false;
        mira.pontos.emplace_back(&ponto);
    }

    // The base belongs to the play layer and not to the barrel, so it stays still while the barrel
    // turns. Being made after the barrel, it covers the barrel's lower end and its axis.
    auto& base = Forma(game, "Base", Centre(kCanhaoAt + glm::vec2(0, -45), {300, 140}), kMadeira, kMadeiraEscura,
                       engine::Shape::RoundRect, 50);
    base.shadow = Look::kShadow;
    for (int lado = -1; lado <= 1; lado += 2) {
        auto& roda = Forma(base.Object(), lado < 0 ? "RodaEsquerda" : "RodaDireita", Centre({lado * 100.0f, -40}, {120, 120}),
                           kFerro, kFerroEscuro);
        roda.shadow = 6;
        Forma(roda.Object(), "Eixo", Centre({0, 0}, {40, 40}), Look::kSunny.top, Look::kSunny.bottom);
    }
    jogo.Canhao = &cano;
}

void Contadores(SceneObject& game, Game2_Principal& jogo, Game2Placar& placar) {
    const Widgets::CounterParts rodada = Widgets::Counter(game, "Rodada", {-620, kTopRow}, "🏁");
    placar.rodada = &rodada.text;
    const Widgets::CounterParts acertos = Widgets::Counter(game, "Pontos", {-300, kTopRow}, "⭐", {240, 120});
    placar.pontos = &acertos.text;
    // The number of hearts follows the misses that end the game, so both change together. With
    // four they stand at x = 560, 685, 810 and 935.
    for (int k = 0; k < Game2_Principal::kErros; ++k) {
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({560.0f + 125 * k, kTopRow}, {110, 110}),
                                     Game2Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.28f);
        placar.vidas.emplace_back(&heart);
    }
    auto& ouvir = Widgets::MakeButton(game, "BotaoRestart", Centre({-760, -440}, {190, 170}), "", Look::kCalm, Look::kButton, "🔊");
    Widgets::Bind(ouvir, engine::Ref<Game2_Principal>(&jogo), &Game2_Principal::RepeteSom);
    // The controller needs the button itself to make it interactable only while the player may
    // shoot.
    jogo.BotaoRestart = &ouvir;
}

void Estouro(SceneObject& game, Game2Placar& placar) {
    SceneObject& estouro = game.CreateChild("Estouro");
    estouro.rect = Centre({0, 0}, {300, 300});
    auto& pop = Widgets::Emoji(estouro, "Pop", Centre({0, 0}, {300, 300}), "💥");
    pop.raycastTarget = false;
    Motion::PopIn(pop.Object(), 0, 0.25f, 0.3f);
    Motion::FadeIn(pop.Object(), 0, 0.1f);
    auto& selo = Widgets::Emoji(estouro, "Selo", Centre({0, 0}, {170, 170}), Game2Placar::kCerto);
    selo.raycastTarget = false;
    Motion::PopIn(selo.Object(), 0.12f, 0.3f, 0.2f);
    // Hidden until a round is decided. The children keep the names "Pop" and "Selo", which
    // Game2Placar relies on, and the tick is only the starting mark.
    estouro.SetActive(false);
    placar.estouro = &estouro;
}

SceneObject& Abertura(SceneObject& canvas, Game2_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({-620, 270}, {160, 160}), GameArt::Emoji(2));
    Widgets::Emoji(panel, "Ouvido", Centre({620, 270}, {150, 150}), "👂");
    const char* exemplos[] = {"Yes, I do.", "Yes, I am.", "Yes, I have."};
    for (int k = 0; k < 3; ++k) {
        // These balloons have no physics body and no Game2_Bexiga, so they sway but never sink or
        // count as an answer.
        SceneObject& balao = Bexiga(panel, "Exemplo" + std::to_string(k), Centre({(k - 1) * 400.0f, 150}, {250, 290}),
                                    kCores[static_cast<std::size_t>(k)], "Texto", k);
        balao.GetComponentInChildren<engine::TextLabel>()->text = exemplos[k];
        Motion::PopIn(balao, 0.2f + 0.1f * static_cast<float>(k));
    }
    // The cannon aims at the first balloon, its target on the balloon's edge.
    auto& alvo = Widgets::Emoji(panel, "AlvoExemplo", Centre({-300, 30}, {100, 100}), "🎯");
    Motion::PopIn(alvo.Object(), 0.55f, 0.3f, 0.3f);
    // The pivot is 0.2 of the height, 38 units above the foot. Turning 40 degrees
    // counter-clockwise about it leans the barrel left, towards the first example; the base made
    // next hides the foot.
    auto& canhao = Forma(panel, "CanhaoExemplo", LayoutRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.2f}, {0, -250}, {100, 190}},
                         kFerro, kFerroEscuro, engine::Shape::RoundRect, 40);
    canhao.Object().transform.SetLocalEuler({0, 0, 40});
    Forma(panel, "BaseExemplo", Centre({0, -280}, {220, 100}), kMadeira, kMadeiraEscura, engine::Shape::RoundRect, 40);
    // The button is a child of the layer, not of the card, so it has its own entrance and is not
    // scaled with the card.
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game2_Principal>(&jogo), &Game2_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

}  // namespace

void BuildGame2Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loading comes before any object is made, so a ContentError stops the build with the scene
    // still untouched.
    Game2Content content = Game2Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);
    Cenario(canvas);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    Game2_Principal& jogo = controle.AddComponent<Game2_Principal>();
    // The controller takes the questions over; content.ListaGame must not be read after this. The
    // question order and the balloons' places are taken in the controller's OnCreate, so this list
    // and Baloes must both be filled by then.
    jogo.ListaGame = std::move(content.ListaGame);
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    jogo.AudioBalao = engine.Clips().Get("fx:pop");
    jogo.PrefabBalaCanhao = Bala();

    SceneObject& game = Layer(canvas, "CanvasGame");
    auto& placar = game.AddComponent<Game2Placar>();
    placar.jogo = &jogo;
    placar.somCerto = engine.Clips().Get("fx:right");
    // The target, the hedge and the cannon with its line of aim first, so that they lie under the
    // balloons and never hide an answer.
    auto& alvo = Widgets::Emoji(game, "Alvo", Centre({0, 60}, {130, 130}), "🎯");
    alvo.raycastTarget = false;
    alvo.Object().AddComponent<Game2_Alvo>();
    Sebe(game);
    // Found by name, so it has to come after Sebe and the name must match the one given there.
    placar.fundo = game.FindChild("ColisorFinal");
    Canhao(game, jogo, alvo);
    Baloes(game, jogo);
    Contadores(game, jogo, placar);
    Estouro(game, placar);
    // Made after the play layer so that it lies over it; the controller keeps the reference as its
    // CanvasInicio.
    jogo.CanvasInicio = &Abertura(canvas, jogo);

    // The scene gets its own clone, leaving the shared template unchanged. Without a "Voltar"
    // template the scene is built without that object.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

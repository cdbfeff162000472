/*
 * Lays out a pool table and connects its parts to the rules. The geometry comes first: the answer
 * balls stand on the lines from the cue ball to the corner pockets, so their places, the pockets
 * and the felt's size depend on each other. The builders pass the cue's controller and the table's
 * view along and leave in them references to what they make, and the content fills the
 * controller's sentences. During play, dropping the handle calls Soltou and the tip's contact with
 * the cue ball calls Golpeia.
 */
#include "games/game04/Game4Scene.hpp"

#include <array>
#include <string>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game04/Game4Content.hpp"
#include "games/game04/Game4Mesa.hpp"
#include "games/game04/Game4Ponta.hpp"
#include "games/game04/Game4_Bola.hpp"
#include "games/game04/Game4_Taco.hpp"

using engine::Body2D;
using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre; the back button keeps the
/// top left corner.
constexpr float kTopRow = 440;
// At x = 65 the card reaches from -535 to 665, and the first heart begins at 687.5. From y = 340
// to 540 it also clears the table's rail, whose top is at 310.
constexpr glm::vec2 kCartao{1200, 200};
/// The round's counter between the back button and the sentence, clear of both.
constexpr float kRodadaX = -734;
constexpr float kCartaoX = 65;
/// The felt, centred under the sentence, and the wooden rail around it.
constexpr glm::vec2 kMesaAt{0, -115};
// Around y = -115 the felt reaches from -480 to 250, and the rail of 60 takes it to -540 and 310,
// within the 552 units available above and below the centre.
constexpr glm::vec2 kFeltro{1840, 730};
constexpr float kBorda = 60;
constexpr float kBuraco = 130;
/// The balls sit on the lines from the cue ball, in the middle, to the four corner pockets, so a ball
/// struck full rolls straight on into its pocket.
constexpr float kDistancia = 480;
constexpr float kBolaDiametro = 140;
constexpr float kBranca = 120;
// 50 wider than the cue ball, so a ring of 25 shows around it while the handle rests there.
constexpr float kFantasma = 170;
/// The handle's body is wider than its picture: a drop near a ball, or on its word, chooses it.
constexpr float kFantasmaCorpo = 220;
constexpr glm::vec2 kEtiqueta{380, 84};
// From the ball's centre to its tag's centre: half the ball is 70 and half the tag 42, so 10 units
// stay free between them.
constexpr float kEtiquetaAfasta = 122;
/// The cue: its tip 6 units behind the cue ball, its stick 620 long.
constexpr float kPonta = kBranca / 2 + 6;
constexpr float kVara = 620;

constexpr float kAmortecimento = 0.8f;
constexpr float kRestituicao = 0.8f;

constexpr engine::Color kMadeira{0.62f, 0.38f, 0.20f, 1};
constexpr engine::Color kMadeiraEscura{0.42f, 0.24f, 0.12f, 1};
constexpr engine::Color kFeltroCor{0.16f, 0.62f, 0.40f, 1};
constexpr engine::Color kFeltroFundo{0.07f, 0.46f, 0.30f, 1};
constexpr engine::Color kBuracoCor{0.07f, 0.08f, 0.10f, 1};
constexpr engine::Color kBrilho{1.00f, 0.93f, 0.45f, 0.95f};
// Indexed by answer, like the balls, their words and their pockets.
constexpr std::array<engine::Color, Game4_Taco::kRespostas> kCores{{{1.00f, 0.78f, 0.16f, 1},
                                                                     {0.22f, 0.48f, 0.96f, 1},
                                                                     {0.93f, 0.27f, 0.27f, 1},
                                                                     {0.58f, 0.32f, 0.86f, 1}}};

using Widgets::Centre;

using Widgets::Layer;

// Discs ignore the pointer, so shines, marks and pockets can't catch a drag meant for the handle;
// the handle turns that back on for itself.
engine::Picture& Disco(SceneObject& parent, const std::string& name, glm::vec2 at, float diameter, engine::Color color,
                       engine::Shape shape = engine::Shape::Circle) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = Centre(at, {diameter, diameter});
    auto& picture = object.AddComponent<engine::Picture>();
    picture.shape = shape;
    picture.color = color;
    picture.raycastTarget = false;
    return picture;
}

/// A ball's shine, up and to the left.
void Reflexo(SceneObject& ball, float diameter) {
    Disco(ball, "Reflexo", {-diameter * 0.2f, diameter * 0.22f}, diameter * 0.42f, {1, 1, 1, 0.55f}, engine::Shape::SoftEllipse);
}

engine::Picture& Esfera(SceneObject& parent, const std::string& name, glm::vec2 at, float diameter, engine::Color top,
                        engine::Color bottom) {
    auto& ball = Disco(parent, name, at, diameter, top);
    ball.gradient = true;
    ball.colorBottom = bottom;
    ball.shadow = 10;
    return ball;
}

// Darkens by the same factor in each channel, which keeps the hue, and makes the result opaque:
// yellow {1.00, 0.78, 0.16} gives about {0.62, 0.48, 0.10}.
engine::Color Sombra(engine::Color color) { return {color.r * 0.62f, color.g * 0.62f, color.b * 0.62f, 1}; }

void Frase(SceneObject& jogo, Game4_Taco& taco, Game4Mesa& mesa) {
    auto& cartao = Widgets::Panel(jogo, "Frase", Centre({kCartaoX, kTopRow}, kCartao));
    cartao.gradient = true;
    SceneObject& object = cartao.Object();
    // The text is 200 narrower than the card and shifted 40 to the left, so it runs from -540 to
    // 460 inside the card. The tick or cross covers 465 to 575, so a long sentence never lies
    // under it.
    auto& text = Widgets::Label(object, "Pergunta", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, 0}, {-200, -30}}, "",
                                Look::kBody, Look::kInk, true);
    text.fit = true;
    text.minFontSize = Look::kMinText;
    text.maxLines = 2;
    taco._Pergunta = &text;
    auto& selo = Widgets::Emoji(object, "Selo", LayoutRect::At({1, 0.5f}, {-80, 0}, {110, 110}), Game4Mesa::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    // Built with its entrance but hidden, since there is no verdict before the first answer.
    selo.Object().SetActive(false);
    Motion::PopIn(object, 0, 0.3f, 0.9f);
    mesa.cartao = &cartao;
    mesa.selo = &selo;
}

void Contadores(SceneObject& jogo, Game4Mesa& mesa) {
    const Widgets::CounterParts round = Widgets::Counter(jogo, "Rodada", {kRodadaX, kTopRow}, "🎱");
    mesa.rodada = &round.text;
    for (int k = 0; k < Game4_Taco::kErros; ++k) {
        // Hearts are 105 wide and 115 apart, so 10 units lie between neighbours. They are added
        // from left to right, the order the view expects in vidas.
        auto& heart = Widgets::Emoji(jogo, "Vida" + std::to_string(k), Centre({740.0f + 115 * k, kTopRow}, {105, 105}),
                                     Game4Mesa::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        mesa.vidas.emplace_back(&heart);
    }
}

/// The wooden rail with its sights, and the felt, whose centre is the table's origin.
SceneObject& Mesa(SceneObject& jogo) {
    auto& borda = Widgets::Panel(jogo, "Borda", Centre(kMesaAt, kFeltro + glm::vec2(2 * kBorda)), kMadeira, 70);
    borda.gradient = true;
    borda.colorBottom = kMadeiraEscura;
    // The sights stand at eighths of the felt, 230 units apart, at 230, 460 and 690 on either
    // side. The middle is left out because a pocket is there. Their y of 395 is the centre line of
    // the rail, which lies between 365 and 425.
    for (int i = -3; i <= 3; ++i) {
        if (i == 0) continue;
        const float x = static_cast<float>(i) * kFeltro.x / 8;
        for (const float y : {1.0f, -1.0f})
            Disco(borda.Object(), "Marca", {x, y * (kFeltro.y + kBorda) / 2}, 16, {1, 0.95f, 0.85f, 0.9f});
    }
    auto& feltro = Widgets::Panel(jogo, "Mesa", Centre(kMesaAt, kFeltro), kFeltroCor, 24);
    feltro.gradient = true;
    feltro.colorBottom = kFeltroFundo;
    feltro.shadow = 0;
    feltro.raycastTarget = false;
    SceneObject& mesa = feltro.Object();
    // The light starts as a round disc and is then flattened to 1300 x 560 to suit the long table.
    Disco(mesa, "Luz", {0, 40}, 1300, {1, 1, 1, 0.16f}, engine::Shape::SoftEllipse).Object().rect->sizeDelta.y = 560;
    const glm::vec2 half = kFeltro * 0.5f;
    // Pockets are numbered from left to right, the upper row 0 to 2 and the lower row 3 to 5; the
    // answer balls aim at the corners 0, 2, 3 and 5.
    int n = 0;
    for (const float y : {half.y, -half.y})
        for (const float x : {-half.x, 0.0f, half.x}) Disco(mesa, "Buraco" + std::to_string(n++), {x, y}, kBuraco, kBuracoCor);
    // The cushions: the cue ball bounces off them; the answer balls, which only overlap, roll over them
    // into the pockets.
    const glm::vec2 cushions[4][2] = {{{0, half.y + 25}, {kFeltro.x, 50}},
                                      {{0, -half.y - 25}, {kFeltro.x, 50}},
                                      {{-half.x - 25, 0}, {50, kFeltro.y}},
                                      {{half.x + 25, 0}, {50, kFeltro.y}}};
    // Each cushion is 50 thick and its centre lies 25 outside the felt, so its inner face is
    // exactly on the felt's edge. They have a body and no picture; what the player sees is the
    // rail.
    for (int i = 0; i < 4; ++i) {
        SceneObject& cushion = mesa.CreateChild("Tabela" + std::to_string(i));
        cushion.rect = Centre(cushions[i][0], cushions[i][1]);
        auto& body = cushion.AddComponent<Body2D>();
        body.type = Body2D::Type::Static;
    }
    return mesa;
}

/// The four answer balls with their words' tags; returns the labels of the words.
std::array<engine::Ref<engine::TextLabel>, Game4_Taco::kRespostas> Bolas(SceneObject& mesa, Game4Mesa& view) {
    std::array<engine::Ref<engine::TextLabel>, Game4_Taco::kRespostas> labels;
    auto& brilho = Disco(mesa, "Brilho", {0, 0}, kBolaDiametro * 2, kBrilho, engine::Shape::SoftEllipse);
    // The glow's picture is switched off rather than its object, because no ball is chosen yet.
    brilho.enabled = false;
    view.brilho = &brilho;
    const glm::vec2 half = kFeltro * 0.5f;
    // The unit vector from the centre to the upper right corner. With half = (920, 365), whose
    // length is about 990, it is about (0.93, 0.37), so that ball stands near (446, 177). The
    // signs in lados mirror it to the other three corners: 0 upper left, 1 upper right, 2 lower
    // left, 3 lower right.
    const glm::vec2 rumo = half / glm::length(half);
    const glm::vec2 lados[Game4_Taco::kRespostas] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < Game4_Taco::kRespostas; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const glm::vec2 lado = lados[i];
        auto& ball = Esfera(mesa, "Bola" + std::to_string(i), lado * rumo * kDistancia, kBolaDiametro, kCores[at],
                            Sombra(kCores[at]));
        SceneObject& object = ball.Object();
        // The word's tag first, so that the ball's text is its word.
        auto& etiqueta =
            Widgets::Panel(object, "Resposta" + std::to_string(i), Centre({0, lado.y * kEtiquetaAfasta}, kEtiqueta), Look::kWhite, 42);
        etiqueta.shadow = 6;
        etiqueta.raycastTarget = false;
        auto& palavra = Widgets::Label(etiqueta.Object(), "Texto", LayoutRect::Fill(), "", 46, Look::kInk, true);
        palavra.fit = true;
        palavra.minFontSize = Look::kMinText;
        palavra.maxLines = 1;
        auto& numero = Disco(object, "Numero", {0, 0}, kBolaDiametro * 0.48f, Look::kWhite);
        Widgets::Label(numero.Object(), "Texto", LayoutRect::Fill(), std::to_string(i + 1), 40, Look::kInk, true);
        Reflexo(object, kBolaDiametro);

        auto& body = object.AddComponent<Body2D>();
        body.shape = Body2D::Shape::Circle;
        // The ball overlaps instead of colliding, so the cushions don't stop it on its way into
        // the pocket.
        body.sensor = true;
        body.linearDamping = kAmortecimento;
        auto& bola = object.AddComponent<Game4_Bola>();
        // The corner on the same line as the ball: for ball 0, (-920, 365). Changing the felt's
        // size moves the ball's direction and its pocket together, as both come from half.
        bola.SeuBuraco = lado * half;
        bola.MeuTexto = &palavra;
        // The label is stored under the ball's own index, so answer i of the controller is always
        // the word on ball i.
        labels[at] = &palavra;
        // Each ball enters 0.06 s after the one before it, the first after 0.1 s and the last
        // after 0.28 s.
        Motion::PopIn(object, 0.1f + 0.06f * static_cast<float>(i), 0.3f, 0.6f);
        view.bolas.emplace_back(&object);
    }
    return labels;
}

SceneObject& BolaBranca(SceneObject& mesa) {
    auto& ball = Esfera(mesa, "Bola", {0, 0}, kBranca, Look::kWhite, {0.84f, 0.87f, 0.92f, 1});
    SceneObject& object = ball.Object();
    Reflexo(object, kBranca);
    // Unlike the answer balls this body is solid, which is what makes it bounce off the cushions.
    // It shares their damping, so both kinds of ball slow down at the same rate.
    auto& body = object.AddComponent<Body2D>();
    body.shape = Body2D::Shape::Circle;
    body.linearDamping = kAmortecimento;
    body.restitution = kRestituicao;
    // Asks for continuous collision checks, so that a hard shot can't jump over a thin cushion
    // between two physics steps.
    body.bullet = true;
    return object;
}

// The cue's object sits at the table's centre, where the cue ball starts, and its parts lie to the
// left of that point. Turning the object therefore swings the stick around the ball with the tip
// still facing it.
Game4_Taco& Taco(SceneObject& mesa, const engine::ClipLibrary& clips) {
    SceneObject& taco = mesa.CreateChild("Taco");
    taco.rect = Centre({0, 0}, {40, 40});
    // `from` is the distance behind the object's centre at which a part begins; the rectangle's
    // centre is half a length further back. The rounding of half the thickness gives round ends.
    auto pau = [&](const char* name, float from, float length, float thickness, engine::Color top, engine::Color bottom) {
        auto& part = Widgets::Panel(taco, name, Centre({-(from + length / 2), 0}, {length, thickness}), top, thickness / 2);
        part.gradient = true;
        part.colorBottom = bottom;
        part.shadow = 6;
        part.raycastTarget = false;
    };
    // The stick runs from 66 to 686 behind the centre. The grip covers its last 230 units, from
    // 456 on, and the coloured tip its first 18; both come later so that they lie over the stick.
    pau("Vara", kPonta, kVara, 24, {0.98f, 0.86f, 0.62f, 1}, {0.86f, 0.68f, 0.42f, 1});
    pau("Cabo", kPonta + kVara - 230, 230, 32, {0.48f, 0.22f, 0.14f, 1}, {0.30f, 0.13f, 0.08f, 1});
    pau("Ponteira", kPonta, 18, 24, {0.35f, 0.62f, 0.95f, 1}, {0.22f, 0.45f, 0.80f, 1});
    SceneObject& ponta = taco.CreateChild("Ponta");
    // The body is 40 wide around the point 66 units back, so it reaches to 46 and already overlaps
    // the cue ball, whose edge is at 60. Contact alone is thus no shot: Golpeia decides whether
    // the cue is striking.
    ponta.rect = Centre({-kPonta, 0}, {40, 40});
    auto& body = ponta.AddComponent<Body2D>();
    body.shape = Body2D::Shape::Circle;
    body.sensor = true;

    taco.AddComponent<engine::AudioPlayer>().clip = clips.Get("fx:click");
    auto& controle = taco.AddComponent<Game4_Taco>();
    controle.Taco = &taco;
    controle.SomTacada = clips.Get("fx:tick");
    controle.SomBuraco = clips.Get("fx:pop");
    // Added last because it needs the controller, which is created after the tip's body.
    ponta.AddComponent<Game4Ponta>().taco = &controle;
    return controle;
}

SceneObject& Fantasma(SceneObject& mesa, Game4_Taco& taco) {
    auto& ghost = Disco(mesa, "Fantasma", {0, 0}, kFantasma, {1, 1, 1, 0.38f});
    // The disc helper switched the pointer off; without this the handle could not be grabbed.
    ghost.raycastTarget = true;
    SceneObject& object = ghost.Object();
    auto& body = object.AddComponent<Body2D>();
    body.shape = Body2D::Shape::Circle;
    body.sensor = true;
    // Given apart from the picture's size of 170, so the reach of a drop can be tuned without
    // changing what is drawn.
    body.size = {kFantasmaCorpo, kFantasmaCorpo};
    auto& drag = object.AddComponent<DragAndDrop>();
    const engine::Ref<Game4_Taco> ref(&taco);
    // Captures a reference that is tested before use, so a drop after the controller has gone does
    // nothing.
    drag.EventoSoltar.Add([ref](SceneObject&) {
        if (ref) ref->Soltou();
    });
    return object;
}

/// A hand under the cue ball until the first shot.
void Dica(SceneObject& mesa, DragAndDrop& drag, Game4_Taco& taco) {
    auto& hand = Widgets::Emoji(mesa, "Dica", Centre({70, -135}, {110, 110}), "👆");
    Motion::Bob(hand.Object(), 16, 1.6f);
    const engine::Ref<Game4_Taco> ref(&taco);
    const engine::Ref<SceneObject> dica(&hand.Object());
    // A second listener on the same drop, added after the handle's own. The hand goes once Soltado
    // is set, so a drop that leaves it unset keeps the hint on the table.
    drag.EventoSoltar.Add([ref, dica](SceneObject&) {
        if (ref && dica && ref->Soltado) ref->Tira(*dica);
    });
}

}  // namespace

void BuildGame4Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    const Game4Content content = Game4Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);
    // A second audio player, apart from the one on the cue, handed to the controller as Orelha.
    auto& orelha = scene.Create("Orelha").AddComponent<engine::AudioPlayer>();

    SceneObject& jogo = Layer(canvas, "Jogo");
    auto& view = jogo.AddComponent<Game4Mesa>();
    SceneObject& mesa = Mesa(jogo);
    // Drawn in this order: the glow and the answer balls, the cue ball, the cue, the handle over them.
    const auto labels = Bolas(mesa, view);
    SceneObject& bola = BolaBranca(mesa);
    Game4_Taco& taco = Taco(mesa, engine.Clips());
    SceneObject& fantasma = Fantasma(mesa, taco);
    Dica(mesa, *fantasma.GetComponent<DragAndDrop>(), taco);

    taco.Fantasma = &fantasma;
    taco.Bola = &bola;
    // Ball order: the content's words are shown through these labels, and each ball reads its own
    // word from the same label.
    taco._Respostas = labels;
    taco.Orelha = &orelha;
    // The order matters: the right sound first, the wrong one second.
    taco.CertErrado = {engine.Clips().Get("fx:right"), engine.Clips().Get("fx:wrong")};
    content.Fill(taco);
    view.taco = &taco;
    // The card and the counters come after the table because they fill in fields of the controller
    // and of the view, which must exist by then.
    Frase(jogo, taco, view);
    Contadores(jogo, view);

    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

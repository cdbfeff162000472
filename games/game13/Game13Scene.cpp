/*
 * Assembles the zombie game's whole scene in one call: it loads the questions, makes the
 * controller Game13_Principal, then has one builder per region create its objects. The builders
 * work outward from the background to the opening card, and each leaves in the controller, or in a
 * view component such as Game13Placar or Game13Resposta, references to the objects that must
 * change during play. Layout comes from the shared constants below, in canvas units from the
 * centre with y upward, so moving one of them moves several pieces together. When the build ends
 * only the garden, the opening card and the back button are shown; the field, gun, question and
 * countdown layers are built and then hidden until the controller needs them.
 */
#include "games/game13/Game13Scene.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/ui/Button.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game13/Game13Abertura.hpp"
#include "games/game13/Game13Content.hpp"
#include "games/game13/Game13Mira.hpp"
#include "games/game13/Game13Placar.hpp"
#include "games/game13/Game13Pote.hpp"
#include "games/game13/Game13Resposta.hpp"
#include "games/game13/Game13Zumbi.hpp"
#include "games/game13/Game13_Colisor.hpp"
#include "games/game13/Game13_Move.hpp"
#include "games/game13/Game13_Principal.hpp"
#include "games/game13/Game13_Tiro.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre. From the top: the counters,
/// the conveyor (its machine and funnel below the back button and the hearts), the zombie's path over
/// the grass, the gun's rail.
constexpr float kTopRow = 490;
// The belt is 46 high, so its top is at 185 + 23 = 208. A pot centred at kPoteY reaches down to
// 275 - 75 = 200, which sinks it 8 units into the belt so that it looks set on it. Move these two
// together with kPote.
constexpr float kEsteiraY = 185;
constexpr float kPoteY = 275;
constexpr float kPote = 150;
// The height of the zombie's feet; the zombie, the grass, the house, the fence and the finish line
// are all placed relative to it.
constexpr float kChao = -210;
constexpr glm::vec2 kZumbi{220, 300};
constexpr float kZumbiX = 950;
constexpr float kChegadaX = -880;
// The rail is 190 high, so it ends at -445 - 95 = -540, just inside the lower limit of -552 that
// half of 1104 gives. The counters fit the same way at the top: 490 + 55 = 545.
constexpr float kTrilhoY = -445;
/// Pots come out of the machine on the left and go into the funnel on the right.
constexpr float kEntradaX = -1010;
// The end area is 60 wide and so begins at x 1030. A pot 150 wide touches it when its centre is at
// 955, by which time most of it is behind the funnel, whose left side is at 910.
constexpr float kLimiteX = 1060;

constexpr float kVelocidadePote = 2.5f;
constexpr float kVelocidadeZumbi = 0.7f;

constexpr engine::Color kCeu{0.55f, 0.78f, 0.98f, 1};
constexpr engine::Color kCeuBaixo{0.86f, 0.93f, 1.00f, 1};
constexpr engine::Color kGrama{0.55f, 0.84f, 0.42f, 1};
constexpr engine::Color kGramaFunda{0.32f, 0.66f, 0.30f, 1};
constexpr engine::Color kCorreia{0.38f, 0.40f, 0.50f, 1};
constexpr engine::Color kCorreiaFunda{0.22f, 0.24f, 0.32f, 1};
constexpr engine::Color kRolo{0.72f, 0.75f, 0.82f, 1};
constexpr engine::Color kMaquina{0.62f, 0.48f, 0.90f, 1};
constexpr engine::Color kMaquinaFunda{0.45f, 0.30f, 0.75f, 1};
constexpr engine::Color kTrilho{1, 1, 1, 0.35f};
constexpr engine::Color kSombra{0.10f, 0.25f, 0.10f, 0.35f};
constexpr engine::Color kBrilho{1, 1, 1, 0.45f};
constexpr engine::Color kRoda{0.25f, 0.27f, 0.35f, 1};
constexpr engine::Color kTanque{0.55f, 0.85f, 1.00f, 1};

// Pots start out painted in this one by PotDrawing and are repainted by Game13Pote::Veste, which
// also records the texture's name in the pot.
const Game13Textura kVerde{"Game13_p_verde", {0.62f, 0.90f, 0.46f, 1}, {0.28f, 0.68f, 0.30f, 1}, {0.20f, 0.52f, 0.26f, 1}};
const Game13Textura kRosaPote{"Game13_p_rosa", {1.00f, 0.66f, 0.84f, 1}, {0.93f, 0.36f, 0.62f, 1}, {0.78f, 0.24f, 0.52f, 1}};
// Each bubble colour goes with the pot texture of the same tint; the two lists given to the
// controller keep that pairing by index.
constexpr engine::Color kBolhaVerde{0.72f, 1.00f, 0.62f, 1};
constexpr engine::Color kBolhaRosa{1.00f, 0.74f, 0.92f, 1};

using Widgets::Centre;

using Widgets::Layer;

/// A flat or gradient shape that casts no shadow and catches no finger.
engine::Picture& Shape(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                       engine::Color bottom, float radius, engine::Shape shape = engine::Shape::RoundRect) {
    auto& picture = Widgets::Panel(parent, name, rect, top, radius);
    picture.shadow = 0;
    picture.shape = shape;
    // Equal colours give a flat fill, so a caller that wants no gradient passes the same colour
    // twice.
    picture.gradient = !(top == bottom);
    picture.colorBottom = bottom;
    // Panel is the base here, but a shape must let presses through to what lies under it. A caller
    // that needs its shape to catch them has to turn this back on, as Gun does for the carriage's
    // base.
    picture.raycastTarget = false;
    return picture;
}

// An emoji picture that presses pass through, `side` units square and centred on `at`. It returns
// the picture, so callers can tint it or reach its object to animate it.
engine::Picture& Decor(SceneObject& parent, const std::string& name, glm::vec2 at, float side, const std::string& emoji) {
    auto& picture = Widgets::Emoji(parent, name, Centre(at, {side, side}), emoji);
    picture.raycastTarget = false;
    return picture;
}

/// The garden behind everything: sky, sun and clouds, the grass the zombie walks on, the house it
/// walks to behind its fence.
void Scenery(SceneObject& canvas) {
    SceneObject& cenario = Layer(canvas, "Cenario");
    Decor(cenario, "Sol", {-640, 500}, 110, "🌤️");
    Decor(cenario, "Nuvem", {430, 505}, 110, "☁️");
    // The grass is 1000 high and its centre is 500 below kChao + 70, so its top edge is at -210 +
    // 70 = -140. The zombie's feet, at -210, are therefore well inside the green and not on its
    // edge.
    Shape(cenario, "Grama", Centre({0, kChao + 70 - 500}, {4000, 1000}), kGrama, kGramaFunda, 0, engine::Shape::Rect);
    Decor(cenario, "Casa", {kChegadaX - 135, kChao + 125}, 270, "🏡");
    for (int k = 0; k < 3; ++k)
        Shape(cenario, "Cerca" + std::to_string(k), Centre({kChegadaX - 10 + 22.0f * static_cast<float>(k), kChao + 55}, {14, 120}),
              Look::kWhite, {0.90f, 0.92f, 0.96f, 1}, 7);
    // The rail's centre, kChegadaX + 12 = -868, is that of the middle post. The posts stand at
    // -890, -868 and -846, so a rail 80 wide reaches past both outer ones.
    Shape(cenario, "Travessa", Centre({kChegadaX + 12, kChao + 75}, {80, 14}), Look::kWhite, Look::kWhite, 7);
    Decor(cenario, "Flor0", {kChegadaX + 60, kChao + 18}, 70, "🌷");
    Decor(cenario, "Flor1", {-200, kChao - 120}, 60, "🌼");
    Decor(cenario, "Flor2", {420, kChao - 150}, 64, "🌷");
    Decor(cenario, "Arbusto", {1010, kChao + 40}, 120, "🌳");
}

/// A pot's drawing in `imagem`: the bubbles of its brew (hidden), a body and rim painted by its
/// texture, a shine, and the star of the strong pot (hidden).
void PotDrawing(SceneObject& imagem, Game13Pote& vestido, std::vector<engine::Ref<SceneObject>>& bolhas) {
    // Each entry is x, y and diameter, relative to the pot's centre. The lowest bubble edge is at
    // 92 - 17 = 75, above the rim's top at 42 + 19 = 61.
    const glm::vec3 lugares[] = {{-38, 92, 34}, {8, 116, 26}, {42, 90, 30}};
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 b = lugares[k];
        auto& bolha = Shape(imagem, "Bolha" + std::to_string(k), Centre({b.x, b.y}, {b.z, b.z}), Look::kWhite, Look::kWhite,
                            b.z / 2, engine::Shape::Circle);
        bolha.Object().SetActive(false);
        // The bubbles go to the caller's list and not into `vestido`, because their owners differ:
        // the conveyor's pot keeps them in its Game13_Move, while the opening card only lights
        // them up once.
        bolhas.emplace_back(&bolha.Object());
    }
    // The colours here are a starting coat. Veste skips parts that are null, so it has to be
    // called after this drawing is made, or it would record the texture's name without painting
    // anything.
    vestido.corpo = &Shape(imagem, "Corpo", Centre({0, -18}, {130, 108}), kVerde.corpo, kVerde.corpoFundo, 50);
    vestido.borda = &Shape(imagem, "Borda", Centre({0, 42}, {158, 38}), kVerde.borda, kVerde.borda, 19);
    Shape(imagem, "Brilho", Centre({-36, -8}, {22, 52}), kBrilho, kBrilho, 11);
    SceneObject& estrela = Decor(imagem, "Estrela", {6, -22}, 58, "⭐").Object();
    estrela.SetActive(false);
    vestido.estrela = &estrela;
}

/// The pot copied onto the conveyor: a sensor body, its mover and sensor, and its drawing.
SceneObject& PotTemplate(SceneObject& esteira, const engine::SoundClip& vira) {
    SceneObject& pote = esteira.CreateChild("Pote");
    pote.rect = Centre({kEntradaX, kPoteY}, {kPote, kPote});
    pote.tag = "Colisor";
    auto& corpo = pote.AddComponent<engine::Body2D>();
    corpo.sensor = true;
    pote.AddComponent<engine::AudioPlayer>();
    auto& move = pote.AddComponent<Game13_Move>();
    move.Velocidade = kVelocidadePote;
    pote.AddComponent<Game13_Colisor>();
    auto& vestido = pote.AddComponent<Game13Pote>();
    vestido.somVira = vira;

    SceneObject& imagem = pote.CreateChild("Imagem");
    imagem.rect = LayoutRect::Fill();
    // PotDrawing fills in the body, rim and star but not this one. Without it Game13Pote::Caiu
    // would play its sound and return before animating the drop.
    vestido.imagem = &imagem;
    // The references set here point into the template. Game13Pote::RemapRefs redirects its own to
    // a copy's pieces, so any new reference added to that class must be remapped there too, or
    // copies would repaint the template.
    PotDrawing(imagem, vestido, move.ImgsBolhas);
    // The template stays in the scene tree as a hidden child of the belt, so it must be inactive
    // or it would show as a pot of its own.
    pote.SetActive(false);
    return pote;
}

/// The conveyor "BoxEsteira": its belt and rollers, the hidden pot template "Pote" and the end "Limite"
/// where pots go, then the machine and the funnel over its two ends.
void Conveyor(SceneObject& game, Game13_Principal& jogo, engine::Engine& engine) {
    SceneObject& esteira = Layer(game, "BoxEsteira");
    Shape(esteira, "Correia", Centre({0, kEsteiraY}, {2700, 46}), kCorreia, kCorreiaFunda, 23);
    // Seventeen rollers, "Rolo0" to "Rolo16", from x -1280 to 1280, within the belt's ends at
    // -1350 and 1350.
    for (int k = -8; k <= 8; ++k)
        Shape(esteira, "Rolo" + std::to_string(k + 8), Centre({160.0f * static_cast<float>(k), kEsteiraY}, {30, 30}), kRolo, kRolo, 15,
              engine::Shape::Circle);
    SceneObject& limite = esteira.CreateChild("Limite");
    limite.rect = Centre({kLimiteX, kPoteY}, {60, 300});
    limite.AddComponent<engine::TriggerArea>();
    // This points at an object the scene owns, unlike the shot's template, which the controller
    // holds through a shared pointer. "BoxEsteira" must therefore keep its "Pote" child for as
    // long as pots are copied.
    jogo.PrefabPote = &PotTemplate(esteira, engine.Clips().Get("fx:flip"));

    // Centred where pots appear: it covers x -1110 to -910, and a new pot covers -1085 to -935, so
    // pots emerge from behind it. It belongs to `game` and is made after the belt; keep that
    // order, or pots would pop up in plain sight.
    auto& maquina = Shape(game, "Maquina", Centre({-1010, kPoteY - 10}, {200, 260}), kMaquina, kMaquinaFunda, 40);
    Decor(maquina.Object(), "Icone", {0, 40}, 100, "🧪");
    auto& funil = Shape(game, "Funil", Centre({1010, kPoteY - 10}, {200, 260}), kMaquina, kMaquinaFunda, 40);
    Decor(funil.Object(), "Icone", {0, 40}, 100, "♻️");
}

/// The zombie "Zumbi": a friendly cartoon that walks from the right to the house, with its damage pips
/// over its head. A tap makes it giggle.
void Zombie(SceneObject& game, Game13_Principal& jogo, engine::Engine& engine) {
    SceneObject& zumbi = game.CreateChild("Zumbi");
    // The centre is raised by half the height, -210 + 150 = -60, which puts the bottom edge on the
    // ground line.
    zumbi.rect = Centre({kZumbiX, kChao + kZumbi.y / 2}, kZumbi);
    zumbi.tag = "Zombie";
    auto& corpo = zumbi.AddComponent<engine::Body2D>();
    corpo.sensor = true;
    auto& move = zumbi.AddComponent<Game13_Move>();
    move.Zumbi = true;
    move.Velocidade = kVelocidadeZumbi;
    auto& colisor = zumbi.AddComponent<Game13_Colisor>();
    colisor.Zumbi = true;
    zumbi.AddComponent<engine::AudioPlayer>();
    auto& aparencia = zumbi.AddComponent<Game13Zumbi>();
    aparencia.jogo = &jogo;
    aparencia.somCocegas = engine.Clips().Get("fx:pop");
    auto& button = zumbi.AddComponent<engine::Button>();
    // The handler holds a checked reference and not a bare pointer, so a tap does nothing if the
    // look component is gone.
    const engine::Ref<Game13Zumbi> ref(&aparencia);
    button.onClick.Add([ref](SceneObject&) {
        if (ref) ref->Cocegas();
    });

    Shape(zumbi, "Sombra", LayoutRect::At({0.5f, 0}, {0, 4}, {200, 44}), kSombra, kSombra, 0, engine::Shape::SoftEllipse);
    SceneObject& imagem = zumbi.CreateChild("Imagem");
    imagem.rect = LayoutRect{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {280, 280}};
    // Added directly and not through Decor, which would turn off its press target: the shadow and
    // the damage pips let presses through, so the tap that makes the zombie giggle needs this
    // picture.
    auto& figura = imagem.AddComponent<engine::Picture>();
    figura.emoji = "🧟";
    aparencia.imagem = &figura;
    auto& barra = Shape(zumbi, "Vidas", LayoutRect::At({0.5f, 1}, {0, 0}, {156, 52}), {1, 1, 1, 0.8f}, {1, 1, 1, 0.8f}, 26);
    for (int k = 0; k < Game13_Principal::kDanoMaximo; ++k) {
        // The offset k - 1 centres a row of three, at -46, 0 and 46, inside a bar 156 wide. If
        // kDanoMaximo changes, the offset and the bar's width have to change with it.
        auto& pip = Shape(barra.Object(), "Pip" + std::to_string(k), Centre({46.0f * static_cast<float>(k - 1), 0}, {34, 34}),
                          Game13Zumbi::kVida, Game13Zumbi::kVida, 17, engine::Shape::Circle);
        pip.gradient = false;
        aparencia.vidas.emplace_back(&pip);
    }
    jogo.Zumbi = &zumbi;
}

/// The finish line by the house and the field's top edge: both tagged "ColisorFinal".
void Limits(SceneObject& game) {
    SceneObject& chegada = game.CreateChild("Chegada");
    // The line spans y -260 to 140, more than the zombie's -210 to 90, so the zombie meets it at
    // its full height.
    chegada.rect = Centre({kChegadaX, kChao + 150}, {40, 400});
    chegada.tag = "ColisorFinal";
    chegada.AddComponent<engine::TriggerArea>();
    SceneObject& borda = game.CreateChild("Borda");
    // The lower edge is at 720 - 50 = 670, beyond the 552 that players are sure to see, so a drop
    // that misses leaves the visible field before it gets here. The width of 4000 covers every
    // place on the rail, which is 1900 wide.
    borda.rect = Centre({0, 720}, {4000, 100});
    borda.tag = "ColisorFinal";
    borda.AddComponent<engine::TriggerArea>();
}

// Puts the round counter in the middle of the top row and the hearts on the right, and gives both
// to a Game13Placar on the field itself, which refreshes them each step while the field is shown.
void Counters(SceneObject& game, Game13_Principal& jogo) {
    auto& placar = game.AddComponent<Game13Placar>();
    placar.jogo = &jogo;
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {0, kTopRow}, "❓", {300, 110});
    placar.rodada = &round.text;
    for (int k = 0; k < Game13_Principal::kErros; ++k) {
        // Hearts start at x 760, 125 apart. The third ends at 1010 + 52.5 = 1062.5, inside the
        // limit of 1104; a fourth would end at 1187.5, outside it.
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({760.0f + 125 * k, kTopRow}, {105, 105}),
                                     Game13Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

/// The shot: a water drop that flies up.
std::shared_ptr<const SceneObject> ShotTemplate() {
    // A throwaway parent, needed only because Decor creates its picture under one. The clone
    // returned below stands apart from it, so the original drop can go away with `molde` when the
    // function ends.
    SceneObject molde("Molde");
    molde.rect = LayoutRect::Fill();
    SceneObject& tiro = Decor(molde, "Tiro", {0, 0}, 64, "💧").Object();
    auto& corpo = tiro.AddComponent<engine::Body2D>();
    corpo.sensor = true;
    corpo.bullet = true;
    corpo.shape = engine::Body2D::Shape::Circle;
    tiro.AddComponent<Game13_Tiro>();
    return std::shared_ptr<const SceneObject>(tiro.Clone());
}

/// The rail "Trilho" and on it the gun carriage "Arma": a water tank on wheels with its barrel up and
/// the muzzle "Boca" at the barrel's end.
void Gun(SceneObject& hud, Game13_Principal& jogo) {
    // Made with Panel and not Shape because the rail itself has to catch the finger for
    // Game13Mira; the arrows on it are Decor, so a touch on one of them still reaches the rail.
    auto& trilho = Widgets::Panel(hud, "Trilho", Centre({0, kTrilhoY}, {1900, 190}), kTrilho, 95);
    trilho.shadow = 0;
    SceneObject& rail = trilho.Object();
    rail.AddComponent<Game13Mira>().jogo = &jogo;
    Decor(rail, "Esquerda", {-880, 0}, 90, "⬅️").color = {1, 1, 1, 0.7f};
    Decor(rail, "Direita", {880, 0}, 90, "➡️").color = {1, 1, 1, 0.7f};

    SceneObject& arma = rail.CreateChild("Arma");
    arma.rect = Centre({0, 0}, {230, 230});
    Shape(arma, "Cano", Centre({0, 50}, {64, 140}), Look::kSunny.top, Look::kSunny.bottom, 24);
    SceneObject& boca = arma.CreateChild("Boca");
    // The barrel's top: its centre at 50 plus half its height of 140 gives 120.
    boca.rect = Centre({0, 120}, {10, 10});
    auto& base = Shape(arma, "Base", Centre({0, -40}, {220, 96}), Look::kPrimary.top, Look::kPrimary.bottom, 40);
    // The base is the one piece of the carriage that catches presses; the barrel, tank, drop and
    // wheels are left as Shape and Decor made them.
    base.raycastTarget = true;
    auto& tanque = Shape(arma, "Tanque", Centre({0, -28}, {92, 92}), kTanque, Look::kSea, 46, engine::Shape::Circle);
    Decor(tanque.Object(), "Agua", {0, 0}, 58, "💧");
    for (int k = 0; k < 2; ++k)
        Shape(arma, "Roda" + std::to_string(k), Centre({k == 0 ? -70.0f : 70.0f, -92}, {56, 56}), kRoda, kRoda, 28,
              engine::Shape::Circle);
    // The names are easy to swap: ObjArma is the whole carriage, while Arma is only the muzzle
    // point at the end of the barrel.
    jogo.ObjArma = &arma;
    jogo.Arma = &boca;
}

// Builds the question layer: a card with the text, a verdict seal on its corner and three answer
// buttons. The controller gets the text, the buttons and the layer, to fill and show them;
// Game13Resposta gets the same buttons and the seal, to mark the result.
void Question(SceneObject& canvas, Game13_Principal& jogo, engine::Engine& engine) {
    SceneObject& pergunta = Layer(canvas, "CanvasPergunta");
    auto& resposta = pergunta.AddComponent<Game13Resposta>();
    resposta.jogo = &jogo;
    resposta.somCerto = engine.Clips().Get("fx:right");
    // The shade catches every press, so nothing on the field can be pressed while a question is open.
    Widgets::Panel(pergunta, "Sombra", LayoutRect::Fill(), {0.05f, 0.08f, 0.16f, 0.4f}, 0).shadow = 0;
    // The card covers y -30 to 530, so it stays on the upper part of the screen and leaves the
    // ground and the gun's rail below it uncovered.
    SceneObject& cartao = Widgets::Panel(pergunta, "Cartao", Centre({0, 250}, {1640, 560})).Object();
    Motion::PopIn(cartao, 0, 0.3f, 0.8f);
    auto& texto = Widgets::Label(cartao, "TxtPergunta", Centre({0, 110}, {1460, 230}), "", 68, Look::kInk, true);
    texto.fit = true;
    texto.minFontSize = 44;
    texto.maxLines = 2;
    jogo.TxtPergunta = &texto;
    auto& selo = Widgets::Emoji(cartao, "Selo", LayoutRect::At({1, 1}, {-60, -60}, {120, 120}), Game13Resposta::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    selo.Object().SetActive(false);
    resposta.selo = &selo;

    const engine::Ref<Game13_Principal> ref(&jogo);
    const engine::Ref<Game13Resposta> view(&resposta);
    for (int i = 0; i < 3; ++i) {
        // Centres at -520, 0 and 520. Buttons 480 wide leave gaps of 40, and the outer edges at
        // 760 stay within the card's half width of 820.
        const float x = static_cast<float>(i - 1) * 520;
        auto& button = Widgets::MakeButton(cartao, "Resposta" + std::to_string(i), Centre({x, -150}, {480, 170}), "",
                                           Look::kSunny, Look::kButton);
        // The order matters: the controller judges the answer first, and the panel then marks the
        // buttons from that judgement. Both references are checked, so either side may be gone.
        button.onClick.Add([ref, view, i](SceneObject&) {
            if (ref) ref->TestarAcerto(i);
            if (view) view->Julgou(i);
        });
        SceneObject& object = button.Object();
        object.FindChild("Label")->GetComponent<engine::TextLabel>()->maxLines = 1;
        // Both arrays use the same index as TestarAcerto and Julgou, so button i has to be element
        // i in each.
        jogo.BotoesResp[static_cast<std::size_t>(i)] = &object;
        resposta.respostas[static_cast<std::size_t>(i)] = &object;
        // The buttons pop in one after another, with delays of 0.08, 0.15 and 0.22 seconds.
        Motion::PopIn(object, 0.08f + 0.07f * static_cast<float>(i), 0.3f, 0.5f);
    }
    pergunta.SetActive(false);
    jogo.CanvasPergunta = &pergunta;
}

/// The 6 s opening: the zombie strolls in and a countdown starts the game.
SceneObject& Animation(SceneObject& canvas, engine::Engine& engine) {
    SceneObject& animacao = Layer(canvas, "CanvasAnimacao");
    animacao.AddComponent<engine::AudioPlayer>();
    auto& abertura = animacao.AddComponent<Game13Abertura>();
    // The countdown's default wait of 2.5 s fits the motions below: the zombie's slide ends at 0.2
    // + 1.6 = 1.8 s, just as the splash starts to pop in, and "3" follows once both are done.
    // Lengthening either motion calls for a longer `espera`.
    abertura.somTick = engine.Clips().Get("fx:tick");
    SceneObject& cartao = Widgets::Panel(animacao, "Cartao", Centre({0, 40}, {1300, 680})).Object();
    Motion::PopIn(cartao, 0, 0.3f, 0.85f);
    SceneObject& zumbi = Decor(cartao, "Zumbi", {-250, -20}, 360, "🧟").Object();
    Motion::SlideIn(zumbi, {700, 0}, 0.2f, 1.6f);
    SceneObject& pote = Decor(cartao, "Pote", {-480, 200}, 120, "💦").Object();
    Motion::PopIn(pote, 1.8f, 0.35f, 0.2f);
    auto& contagem = Widgets::Label(cartao, "Contagem", Centre({330, -20}, {420, 420}), "3", 300, Look::kSeaDeep, true);
    Motion::PopIn(contagem.Object(), 0, 0.3f, 0.3f);
    abertura.contagem = &contagem;
    animacao.SetActive(false);
    return animacao;
}

// Builds the first layer the player sees, a shade, a card that tells a round in pictures, and the
// start button, which calls the controller's Inicio. Unlike the other overlays it is left active.
SceneObject& Opening(SceneObject& canvas, Game13_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    Widgets::Emoji(panel, "Figura", Centre({0, 130}, {300, 300}), GameArt::Emoji(13));
    // The story of a round: a drop hits a pot, the pot lands on the zombie, a question follows.
    SceneObject& gota = Widgets::Emoji(panel, "Gota", Centre({-420, -210}, {130, 130}), "💧").Object();
    for (int k = 0; k < 2; ++k) {
        SceneObject& pote = panel.CreateChild("Exemplo" + std::to_string(k));
        pote.rect = Centre({k == 0 ? -140.0f : 140.0f, -220}, {kPote, kPote});
        auto& vestido = pote.AddComponent<Game13Pote>();
        // These pots are only pictures, with no body, mover or template behind them, so a local
        // list is enough to show and tint their bubbles.
        std::vector<engine::Ref<SceneObject>> bolhas;
        PotDrawing(pote, vestido, bolhas);
        // The left pot is the strong one, pink with its star; the right one is the plain green
        // pot. The example has to match the order and meaning of the textures the controller gets.
        vestido.Veste(k == 0 ? kRosaPote : kVerde, k == 0);
        for (const auto& bolha : bolhas) {
            bolha->SetActive(true);
            bolha->GetComponent<engine::Picture>()->color = k == 0 ? kBolhaRosa : kBolhaVerde;
        }
        Motion::PopIn(pote, 0.33f + 0.08f * static_cast<float>(k));
    }
    SceneObject& pergunta = Widgets::Emoji(panel, "Pergunta", Centre({420, -210}, {130, 130}), "❓").Object();
    // The four pictures appear from left to right, 0.08 s apart: the drop at 0.25, the pots at
    // 0.33 and 0.41, the question mark at 0.49.
    Motion::PopIn(gota, 0.25f);
    Motion::PopIn(pergunta, 0.49f);
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game13_Principal>(&jogo), &Game13_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

}  // namespace

// Loads the content, creates the controller, then builds the layers. The controller has to exist
// before the layers because their builders store references in it and bind buttons to it.
void BuildGame13Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game13Content content = Game13Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    Widgets::Backdrop(canvas, kCeu, kCeuBaixo);
    Widgets::AddDispatcher(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game13_Principal>();
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    jogo.SomTiro = engine.Clips().Get("fx:whoosh");
    jogo.SomZumbi = engine.Clips().Get("fx:pop");
    jogo.somSuspense = content.suspense;
    // The list is moved out, not copied, so `content` must not be asked for its questions after
    // this line.
    jogo.Lista = std::move(content.Lista);
    // Green is first and pink second in both this list and the next one; adding or reordering a
    // texture means doing the same to its bubble colour.
    jogo.ImgsPote = {kVerde, kRosaPote};
    jogo.CoresBolhas = {kBolhaVerde, kBolhaRosa};
    jogo.PrefabTiro = ShotTemplate();

    // The layers are created from back to front: garden, field, gun, question, countdown, opening.
    // The question's shade has to come after the field and the gun to cover them.
    Scenery(canvas);
    SceneObject& game = Layer(canvas, "CanvasGame");
    Conveyor(game, jogo, engine);
    Limits(game);
    Zombie(game, jogo, engine);
    Counters(game, jogo);
    // Hidden only after all the field's parts are in place; the gun's layer is hidden separately,
    // so the controller has to show both for play.
    game.SetActive(false);
    jogo.CanvasGame = &game;

    SceneObject& hud = Layer(canvas, "CanvasHud");
    Gun(hud, jogo);
    hud.SetActive(false);
    jogo.CanvasHud = &hud;

    Question(canvas, jogo, engine);
    jogo.CanvasAnimacao = &Animation(canvas, engine);
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // The back button is a copy of a shared template. If none is registered under this name, the
    // scene is built without one.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

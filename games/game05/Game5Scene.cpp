/*
 * Builds the aquarium's object tree and hands its pieces to the components that run the game. The
 * records go into the controller first, because the tank, the shelves and the start screen are
 * filled from its Lista, and building the tank writes the paths and animals back into those
 * records. The question panel comes before the counters because it carries the Game5Placar that
 * the shelves, hearts and round counter are wired to. Children created later are drawn in front,
 * so creation order is also the layering: game, then question, then start screen.
 */
#include "games/game05/Game5Scene.hpp"

#include <array>
#include <memory>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game05/Game5Content.hpp"
#include "games/game05/Game5Nado.hpp"
#include "games/game05/Game5Placar.hpp"
#include "games/game05/Game5Prateleira.hpp"
#include "games/game05/Game5_Animacao.hpp"
#include "games/game05/Game5_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kTopRow = 470;
constexpr glm::vec2 kTanqueAt{0, -40};
constexpr glm::vec2 kTanque{1180, 800};
// A tray is 2 * 222 + 30 = 474 wide, so at 850 it runs from 613 to 1087: clear of the tank's edge
// at 590 and inside the limit of 1104.
constexpr float kPrateleiraX = 850;
constexpr glm::vec2 kBotao{200, 200};
// Centre to centre, so buttons of 200 stand 22 apart.
constexpr float kCelula = 222;
constexpr float kPeixe = 140;
constexpr engine::Color kAgua{0.40f, 0.82f, 0.97f, 1};
constexpr engine::Color kAguaFunda{0.05f, 0.38f, 0.66f, 1};
constexpr engine::Color kBolha{0.92f, 0.98f, 1.00f, 0.75f};
constexpr engine::Color kTray{1, 1, 1, 0.3f};

/// Where the animal of each place lives in the tank, from the tank's centre: three rows of three, and
/// place 7, which comes with no path, on the sand.
constexpr std::array<glm::vec2, kGame5MaisFiguras> kLugares{{{-370, 220},
                                                              {370, 220},
                                                              {0, 20},
                                                              {-370, 20},
                                                              {370, 20},
                                                              {0, 220},
                                                              {-370, -170},
                                                              {170, -330},
                                                              {370, -170},
                                                              {0, -170}}};
/// The bubbles of a path, from the animal's place: offset and size.
constexpr std::array<glm::vec3, 3> kBolhas{{{62, 82, 20}, {80, 112, 26}, {92, 146, 32}}};

using Widgets::Centre;

using Widgets::Layer;

/// The frames of an animal swimming: full width, then a little narrower, as a tail beats.
std::vector<Game5_Animacao::Imagem> Batida(const std::string& emoji, float side) {
    // Only the width changes: a side of 140 alternates between 140 x 140 and 126 x 140. Both
    // frames name the same emoji, so the picture stays and just its size beats.
    return {{emoji, {side, side}}, {emoji, {side * 0.9f, side}}};
}

// The start screen. It reads jogo.Lista, so the records must already be in the controller. Its
// button runs Inicio, which hides this layer again through CanvasInicio.
SceneObject& Opening(SceneObject& canvas, Game5_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    auto& tanque = Widgets::GradientPanel(panel, "Aquario", Centre({0, 40}, {1100, 520}), kAgua, kAguaFunda, 60);
    tanque.shadow = 0;
    SceneObject& agua = tanque.Object();
    Widgets::Emoji(agua, "Figura", Centre({0, 50}, {260, 260}), GameArt::Emoji(5));
    // A few of the animals on their way in.
    for (std::size_t k = 0; k < 4 && k < jogo.Lista.size(); ++k) {
        // Four animals centred on the tank: -390, -130, 130 and 390. With fewer records the row
        // would start at the same left end and not be centred.
        const float x = (static_cast<float>(k) - 1.5f) * 260;
        auto& animal = Widgets::Emoji(agua, "Exemplo" + std::to_string(k), Centre({x, -180}, {110, 110}), jogo.Lista[k].Img);
        Motion::PopIn(animal.Object(), 0.25f + 0.08f * static_cast<float>(k));
    }
    // A child of the layer and not of the card, so it stands below the card (whose lower edge is
    // at -310) and pops in on its own, a little later.
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game5_Principal>(&jogo), &Game5_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

/// The picture button copied onto the shelves: a light button with the animal on "Figura" and a tick
/// "Certo", shown once the picture is answered right.
std::shared_ptr<const SceneObject> PictureTemplate() {
    // A scratch parent, needed because MakeButton builds under an object. It is destroyed on
    // return along with the original button; the clone is what the controller keeps and copies
    // from.
    SceneObject molde("Molde");
    molde.rect = LayoutRect::Fill();
    auto& button = Widgets::MakeButton(molde, "Figura", Centre({0, 0}, kBotao), "", Look::kLight);
    SceneObject& botao = button.Object();
    // Empty here because the animal differs from copy to copy. This child has the same name as the
    // button that holds it, so a search for "Figura" has to start from the button.
    Widgets::Emoji(botao, "Figura", Centre({0, 0}, {150, 150}), "");
    Widgets::Emoji(botao, "Certo", LayoutRect::At({1, 1}, {-30, -30}, {80, 80}), "✅").Object().SetActive(false);
    Motion::PopIn(botao, 0, 0.3f, 0.5f);
    return std::shared_ptr<const SceneObject>(botao.Clone());
}

/// A shelf of picture buttons with its tray behind it, for `count` buttons in two columns.
SceneObject& Shelf(SceneObject& game, const char* name, const char* tray, float x, int count) {
    // Rounds up, so an odd last button still gets a row: 4 buttons take 2 rows, 5 or 6 take 3.
    const int rows = (count + 1) / 2;
    // The tray is the shelf's sibling, not its child: Game5Prateleira would otherwise lay it out
    // in the grid as one more button. It is created first so that it lies behind, and it is 15
    // units larger on each side.
    auto& bandeja = Widgets::Panel(game, tray, Centre({x, kTanqueAt.y}, {2 * kCelula + 30, rows * kCelula + 30}), kTray, 60);
    bandeja.shadow = 0;
    SceneObject& shelf = game.CreateChild(name);
    shelf.rect = Centre({x, kTanqueAt.y}, {2 * kCelula, rows * kCelula});
    auto& prateleira = shelf.AddComponent<Game5Prateleira>();
    // Must agree with the two columns assumed in `rows` and in the widths above, or the buttons
    // would run off the tray.
    prateleira.colunas = 2;
    prateleira.celula = {kCelula, kCelula};
    return shelf;
}

/// The bubbles that lead the animal of `place` in.
SceneObject& Path(SceneObject& tanque, int place) {
    SceneObject& caminho = tanque.CreateChild("Caminho" + std::to_string(place));
    // The same rectangle as the animal's, so the offsets in kBolhas count from the animal's
    // centre. `place` indexes kLugares and must stay below kGame5MaisFiguras, which the content
    // rules ensure.
    caminho.rect = Centre(kLugares[static_cast<std::size_t>(place)], {kPeixe, kPeixe});
    for (std::size_t k = 0; k < kBolhas.size(); ++k) {
        const glm::vec3 bolha = kBolhas[k];
        auto& circle = Widgets::Emoji(caminho, "Bolha" + std::to_string(k), Centre({bolha.x, bolha.y}, {bolha.z, bolha.z}), "");
        circle.shape = engine::Shape::Circle;
        circle.color = kBolha;
        // Each bubble breathes, out of step with the next.
        auto& animacao = circle.Object().AddComponent<Game5_Animacao>();
        // The frames have no emoji, which keeps the circle and changes just its size: the first
        // bubble goes 20, 25, 22 and round again.
        animacao.Imgs = {{"", {bolha.z, bolha.z}}, {"", {bolha.z * 1.25f, bolha.z * 1.25f}}, {"", {bolha.z * 1.1f, bolha.z * 1.1f}}};
        // Starts bubble k at frame k. There are as many frames as bubbles, so the index is within
        // Imgs; adding bubbles means adding frames or wrapping this.
        animacao.cont = static_cast<int>(k);
    }
    Motion::FadeIn(caminho, 0.1f, 0.4f);
    // Hidden until the record's question is answered right; the controller reaches it through
    // Caminho.
    caminho.SetActive(false);
    return caminho;
}

/// The animal of `place`, swimming about its place (or walking on the sand).
SceneObject& Animal(SceneObject& tanque, int place, const std::string& emoji) {
    SceneObject& peixe = tanque.CreateChild("Peixe" + std::to_string(place));
    peixe.rect = Centre(kLugares[static_cast<std::size_t>(place)], {kPeixe, kPeixe});
    // Two objects for two motions: the outer one keeps the place and pops in, the inner one swims
    // and beats its tail.
    auto& figura = Widgets::Emoji(peixe, "Figura", Centre({0, 0}, {kPeixe, kPeixe}), emoji);
    figura.Object().AddComponent<Game5_Animacao>().Imgs = Batida(emoji, kPeixe);
    auto& nado = figura.Object().AddComponent<Game5Nado>();
    // Spreads the animals so that they do not move in step. Places 0, 3 and 6 share a period of 5
    // s but start at phases 0, 1.11 and 2.22.
    nado.fase = 0.37f * static_cast<float>(place);
    nado.segundos = 5.0f + static_cast<float>(place % 3);
    // This place lies at height -330, the middle of the sand strip (-385 to -275), so the vertical
    // swing is set to 0 to keep the animal on it.
    if (place == Game5_Principal::kSemCaminho) {
        nado.largura = 130;  // a crab walks sideways, facing the glass
        nado.altura = 0;
        nado.segundos = 9;
    }
    Motion::PopIn(peixe, 0, 0.45f, 0.2f);
    peixe.SetActive(false);
    return peixe;
}

/// The tank: water, sand and plants, then the paths and animals of the records.
void Tank(SceneObject& game, Game5_Principal& jogo) {
    auto& agua = Widgets::GradientPanel(game, "Aquario", Centre(kTanqueAt, kTanque), kAgua, kAguaFunda, 60);
    SceneObject& tanque = agua.Object();
    auto& brilho = Widgets::Panel(tanque, "Brilho", LayoutRect::At({0.5f, 1}, {0, -34}, {kTanque.x - 80, 28}),
                                  {1, 1, 1, 0.35f}, 14);
    brilho.shadow = 0;
    brilho.raycastTarget = false;
    auto& areia = Widgets::GradientPanel(tanque, "Areia", LayoutRect::At({0.5f, 0}, {0, 70}, {kTanque.x - 40, 110}), Look::kSand,
                           Look::kSandDeep, 50);
    areia.shadow = 0;
    const struct {
        const char* name;
        const char* emoji;
        glm::vec2 at;
        float side;
    } plantas[] = {{"Coral", "🪸", {-500, -270}, 150}, {"Alga", "🌿", {505, -250}, 170}, {"Alga2", "🌿", {-130, -300}, 110},
                   {"Concha", "🐚", {330, -345}, 80},  {"Pedra", "🪨", {-330, -345}, 90}};
    for (const auto& planta : plantas) Widgets::Emoji(tanque, planta.name, Centre(planta.at, {planta.side, planta.side}), planta.emoji);

    // The paths get a loop of their own before the animals, so that bubbles lie behind any animal
    // swimming past. The record at kSemCaminho keeps an empty Caminho.
    for (auto& info : jogo.Lista) {
        if (info.ID != Game5_Principal::kSemCaminho) info.Caminho = &Path(tanque, info.ID);
    }
    for (auto& info : jogo.Lista) info.ObjPeixe = &Animal(tanque, info.ID, info.Img);
}

// The question panel. Its texts start empty and are filled when a picture opens it; here the
// controller and the Game5Placar on the panel receive references to the parts they change.
void Question(SceneObject& canvas, Game5_Principal& jogo, engine::Engine& engine) {
    SceneObject& pergunta = Layer(canvas, "CanvasPergunta");
    auto& placar = pergunta.AddComponent<Game5Placar>();
    placar.jogo = &jogo;
    placar.somPeixe = engine.Clips().Get("fx:pop");
    // The shade catches every press, so the pictures cannot be pressed while a question is open.
    Widgets::Panel(pergunta, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& cartao = Widgets::Panel(pergunta, "Cartao", Centre({0, 20}, {1640, 820})).Object();
    Motion::PopIn(cartao, 0, 0.3f, 0.8f);
    auto& bolha = Widgets::GradientPanel(cartao, "Bolha", Centre({-560, 120}, {380, 380}), kAgua, kAguaFunda, 190);
    bolha.shape = engine::Shape::Circle;
    auto& figura = Widgets::Emoji(bolha.Object(), "Figura", Centre({0, 0}, {270, 270}), "");
    Motion::PopIn(figura.Object(), 0.1f, 0.35f, 0.4f);
    placar.figura = &figura;
    auto& texto = Widgets::Label(cartao, "TxtPergunta", Centre({200, 120}, {1080, 400}), "", 68, Look::kInk, true);
    // Long sentences shrink from 68 towards 44 to fit in three lines; the floor keeps them
    // readable.
    texto.fit = true;
    texto.minFontSize = 44;
    texto.maxLines = 3;
    jogo.TxtPergunta = &texto;
    auto& selo = Widgets::Emoji(cartao, "Selo", LayoutRect::At({1, 1}, {-70, -70}, {130, 130}), Game5Placar::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    selo.Object().SetActive(false);
    placar.selo = &selo;

    const engine::Ref<Game5_Principal> ref(&jogo);
    const engine::Ref<Game5Placar> view(&placar);
    for (std::size_t i = 0; i < jogo.TxtBotoesResp.size(); ++i) {
        // Gives -510, 0 and 510; buttons 460 wide leave gaps of 50 and stay within the card's half
        // width of 820.
        const float x = (static_cast<float>(i) - 1) * 510;
        auto& button = Widgets::MakeButton(cartao, "Resposta" + std::to_string(i), Centre({x, -250}, {460, 170}), "",
                                           Look::kSunny, Look::kButton);
        // Two listeners share the press: the controller judges the answer, then the display is
        // given the same button. Keep this order. The checks make a press do nothing once its
        // component is gone.
        button.onClick.Add([ref](SceneObject& owner) {
            if (ref) ref->TestarAcerto(owner);
        });
        button.onClick.Add([view](SceneObject& owner) {
            if (view) view->Julgou(owner);
        });
        SceneObject& object = button.Object();
        auto* label = object.FindChild("Label")->GetComponent<engine::TextLabel>();
        label->maxLines = 1;
        // The label and the button object go in at the same index, so the controller's answer i
        // and the display's answer i are one button.
        jogo.TxtBotoesResp[i] = label;
        placar.respostas[i] = &object;
        Motion::PopIn(object, 0.08f + 0.07f * static_cast<float>(i), 0.3f, 0.5f);
    }
    pergunta.SetActive(false);
    jogo.CanvasPergunta = &pergunta;
}

// Fills the display that Question created, so it must run after it. The hearts are stored left to
// right, at 660, 790 and 920.
void Counters(SceneObject& game, Game5Placar& placar) {
    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {0, kTopRow}, "🐟", {320, 120});
    placar.rodada = &round.text;
    for (int k = 0; k < Game5_Principal::kErros; ++k) {
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({660.0f + 130 * k, kTopRow}, {110, 110}),
                                     Game5Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame5Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game5Content content = Game5Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game5_Principal>();
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    // content.Lista is spent after this move; everything below reads jogo.Lista. OnCreate shuffles
    // as many places as Lista has records, so they must be here before the controller starts.
    jogo.Lista = std::move(content.Lista);
    jogo.PrefabBtn = PictureTemplate();

    SceneObject& game = Layer(canvas, "Jogo");
    Tank(game, jogo);
    const int count = static_cast<int>(jogo.Lista.size());
    // Splits as the controller does: 10 records give 4 and 6, 8 give 4 and 4. The minimum keeps
    // the second count from going negative.
    const int first = std::min(count, Game5_Principal::kPrimeiraPrateleira);
    SceneObject& esquerda = Shelf(game, "BoxBotoes2", "Estante2", -kPrateleiraX, first);
    SceneObject& direita = Shelf(game, "BoxBotoes", "Estante", kPrateleiraX, count - first);
    Question(canvas, jogo, engine);
    auto& placar = *jogo.CanvasPergunta->GetComponent<Game5Placar>();
    // Left shelf first, as the controller fills "BoxBotoes2" with the first pictures of SortNum.
    placar.prateleiras = {&esquerda, &direita};
    Counters(game, placar);
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // The back button is a shared template, so the scene gets its own clone; without a template
    // the scene simply has none.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

/*
 * Builds the object tree of the sentence unscrambling game and connects it to its controller,
 * Game11_Principal. The helpers create the monkeys, the answer line, the tile template, the
 * buttons and the counters, and store in the controller the objects it has to change later. Player
 * input goes back the other way, through handlers that call the controller's methods. The
 * controller must therefore exist before the helpers run, and the opening layer comes last, with a
 * start button that calls Inicio.
 */
#include "games/game11/Game11Scene.hpp"

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/DragAndDrop.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game11/Game11Content.hpp"
#include "games/game11/Game11Grade.hpp"
#include "games/game11/Game11Linha.hpp"
#include "games/game11/Game11Placar.hpp"
#include "games/game11/Game11_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

// The monkeys' resting picture. The cheer ends on the same one after 8 x 0.1 = 0.8 s, while the
// sulk ends on a different picture after 0.7 s.
constexpr const char* kParado = "🐒";
/// Frames of the cheer and of the sulk, 0.1 s each.
const InfoAnimMacaco kAlegre{"Alegre", {"🐵", "🙊", "🐵", "🙉", "🐵", "🙈", "🐵", "🐒"}};
const InfoAnimMacaco kTriste{"Triste", {"🙈", "🙈", "🙉", "🙈", "🙊", "🙈", "🙈"}};

constexpr int kMacacos = 3;
constexpr glm::vec2 kTile{330, Look::kMinTouch};
/// Everything a player needs stays within 2208 x 1104 around the centre.
constexpr float kMonkeyRow = 400;
// The rows leave little room between them. The answer line, 220 high, covers y 40 to 260, with the
// branch starting at 283 above it, and the tile area, 330 high, covers -345 to -15 below it.
constexpr float kLineRow = 150;
constexpr float kTileRow = -180;
constexpr float kButtonRow = -455;
constexpr engine::Color kGalho{0.55f, 0.36f, 0.20f, 1};
constexpr engine::Color kGalhoEscuro{0.42f, 0.26f, 0.13f, 1};
constexpr Look::ButtonColors kTileColors{{1.00f, 0.95f, 0.72f, 1}, {1.00f, 0.84f, 0.45f, 1}, Look::kInk};

using Widgets::Centre;

using Widgets::Layer;

// Adds an emoji that takes no pointer input, so it cannot block a click or a drag meant for
// something behind it.
engine::Picture& Decor(SceneObject& parent, const std::string& name, glm::vec2 at, float side, const std::string& emoji) {
    auto& picture = Widgets::Emoji(parent, name, Centre(at, {side, side}), emoji);
    picture.raycastTarget = false;
    return picture;
}

// Lays a white veil of 60 percent over the screen, so the board shows through faintly, with a card
// of sample tiles and the start button on top. The caller keeps the returned layer in
// CanvasInicio, which is how the controller can reach it, as Inicio is not passed the panel.
SceneObject& Opening(SceneObject& canvas, Game11_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    auto& veil = inicio.AddComponent<engine::Picture>();
    veil.color = {1, 1, 1, 0.6f};
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 20}, {1500, 900})).Object();
    const char* monkeys[] = {"🙈", "🐒", "🙉", "🙊"};
    for (int k = 0; k < 4; ++k) {
        // Subtracting 1.5 centres four items around 0, here at x = -390, -130, 130 and 390. The
        // second monkey is drawn larger than the others.
        auto& monkey = Decor(panel, "Macaco" + std::to_string(k), {(k - 1.5f) * 260, 240}, k == 1 ? 260 : 200, monkeys[k]);
        Motion::Bob(monkey.Object(), 16, 1.6f, 0.2f * static_cast<float>(k));
    }
    const char* words[] = {"going", "I", "am", "to"};
    for (int k = 0; k < 4; ++k) {
        // The sample tiles stand 300 apart and are 260 wide, so 40 units remain between them for
        // the tilt of 5 degrees, which alternates from tile to tile.
        auto& tile = Widgets::Panel(panel, "Exemplo" + std::to_string(k), Centre({(k - 1.5f) * 300, -30}, {260, 120}),
                                    kTileColors.top, 60);
        tile.gradient = true;
        tile.colorBottom = kTileColors.bottom;
        tile.Object().transform.SetLocalEuler({0, 0, (k % 2 ? 5.0f : -5.0f)});
        Widgets::Label(tile.Object(), "Texto", LayoutRect::Fill(), words[k], Look::kBody, Look::kInk, true);
    }
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -300}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game11_Principal>(&jogo), &Game11_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

/// The branch with the monkeys, under two palms.
void Monkeys(SceneObject& game, Game11_Principal& jogo) {
    // The palms and leaves are decoration; only the monkeys below are handed to the controller.
    Decor(game, "Palmeira0", {-800, 330}, 300, "🌴");
    Decor(game, "Palmeira1", {800, 330}, 300, "🌴");
    // The branch is centred 95 units under the monkeys' row, half of their 190-unit side, so their
    // lower edges rest on its middle line.
    auto& galho = Widgets::Panel(game, "Galho", Centre({0, kMonkeyRow - 95}, {1000, 44}), kGalho, 22);
    galho.gradient = true;
    galho.colorBottom = kGalhoEscuro;
    Decor(galho.Object(), "Folha0", {-520, 10}, 90, "🍃");
    Decor(galho.Object(), "Folha1", {520, 10}, 90, "🍃");
    SceneObject& box = game.CreateChild("BoxMacaco");
    box.rect = Centre({0, kMonkeyRow}, {800, 200});
    for (int k = 0; k < kMacacos; ++k) {
        // The three monkeys stand at x = -260, 0 and 260, and ListaMacacos holds them in that
        // order, left to right.
        auto& macaco = Decor(box, "Macaco" + std::to_string(k), {(k - 1.0f) * 260, 0}, 190, kParado);
        Motion::PopIn(macaco.Object(), 0, 0.25f, 0.8f);
        jogo.ListaMacacos.emplace_back(&macaco.Object());
    }
}

/// The answer line: the drop area for the tiles, with the sentence built on it.
void AnswerLine(SceneObject& game, Game11_Principal& jogo) {
    auto& fundo = Widgets::Panel(game, "Resposta", Centre({0, kLineRow}, {1900, 220}), Look::kCard, 60);
    SceneObject& line = fundo.Object();
    // The tag and the trigger area mark this card as the place to drop on. The tile template
    // carries the counterpart, a sensor body, and both halves are needed for a drop to be noticed.
    line.tag = "Colisor";
    line.AddComponent<engine::TriggerArea>();
    Motion::PopIn(line, 0, 0.25f, 0.96f);
    Decor(line, "Dica", {-870, 0}, 100, "✍️");
    // The text is 1900 - 360 = 1540 wide and so covers x -770 to 770. That keeps it clear of the
    // pencil, which ends at -820, and of the tick or cross, which starts at 810.
    auto& texto = Widgets::Label(line, "TxtResp", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-360, -40}}, "",
                                 Look::kHeading, Look::kInk, true);
    texto.fit = true;
    texto.maxLines = 1;
    Motion::PopIn(texto.Object(), 0, 0.2f, 0.9f);
    auto& selo = Decor(line, "Selo", {870, 0}, 120, Game11Linha::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.3f, 0.2f);
    selo.Object().SetActive(false);
    auto& view = line.AddComponent<Game11Linha>();
    view.fundo = &fundo;
    view.texto = &texto;
    view.selo = &selo;
    // The controller and the line's view hold the same label, so a change to the sentence made
    // through one is seen by the other without a call between them.
    jogo.TxtResp = &texto;
    jogo.Linha = &view;
}

/// The tile template, inactive: dropped on the answer line it calls VerificaColisao, and tapped it is
/// placed too.
SceneObject& Tile(SceneObject& game, Game11_Principal& jogo, engine::AudioPlayer& orelha) {
    // A radius of half the height gives the tile fully round ends.
    auto& fundo = Widgets::Panel(game, "Botao", Centre({0, kTileRow}, kTile), kTileColors.top, kTile.y / 2);
    fundo.gradient = true;
    fundo.colorBottom = kTileColors.bottom;
    SceneObject& tile = fundo.Object();
    auto& label = Widgets::Label(tile, "Texto", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-36, -20}}, "",
                                 Look::kHeading, Look::kInk, true);
    label.fit = true;
    label.maxLines = 1;
    // As a sensor the body can report that it overlaps the answer line without pushing or being
    // pushed.
    tile.AddComponent<engine::Body2D>().sensor = true;
    auto& drag = tile.AddComponent<DragAndDrop>();
    const engine::Ref<Game11_Principal> ref(&jogo);
    // The handler passes no tile on, so VerificaColisao has to find out by itself which tile was
    // dropped and where. It is added before the sound's handler.
    drag.EventoSoltar.Add([ref](SceneObject&) {
        if (ref) ref->VerificaColisao();
    });
    const engine::Ref<engine::AudioPlayer> ouvido(&orelha);
    // The clip is fetched once and captured by value, which spares a lookup by name at each drop.
    // The same clip serves as the press sound, so dragging and tapping sound alike.
    const engine::SoundClip pop = engine::Engine::Get().Clips().Get("fx:pop");
    drag.EventoSoltar.Add([ouvido, pop](SceneObject&) {
        if (ouvido) ouvido->PlayOneShot(pop);
    });
    auto& tap = tile.AddComponent<engine::Button>();
    tap.pressSound = pop;
    // Unlike a drop, a tap names its tile: the handler uses the object it is called with and never
    // the template, so it holds nothing that belongs to one particular tile.
    tap.onClick.Add([ref](SceneObject& owner) {
        if (ref) ref->Coloca(owner);
    });
    Motion::FadeIn(tile, 0, 0.25f);
    // The template itself is not a tile to play with. It hangs under the game layer and not under
    // BoxBotoes, so it stays out of the grid as well.
    tile.SetActive(false);
    return tile;
}

// Creates the four buttons and binds each to a method of the controller. The lower row runs from
// undo at x -460 to check at 570, between the round counter and the hearts.
void Controls(SceneObject& game, Game11_Principal& jogo) {
    const engine::Ref<Game11_Principal> ref(&jogo);
    auto& repeat = Widgets::MakeButton(game, "Repeat", Centre({-560, kMonkeyRow}, {170, 170}), "", Look::kSunny,
                                       Look::kButton, "🔊");
    Widgets::Bind(repeat, ref, &Game11_Principal::RepeteSom);
    Motion::Bob(repeat.Object(), 10, 1.8f);
    auto& undo = Widgets::MakeButton(game, "Undo", Centre({-330, kButtonRow}, {260, Look::kMinTouch + 4}), "", Look::kLight,
                                     Look::kButton, "↩️");
    Widgets::Bind(undo, ref, &Game11_Principal::Undo);
    // Undo and check start disabled because the answer line is still empty. Clear stays enabled
    // from the start.
    undo.interactable = false;
    auto& clear = Widgets::MakeButton(game, "Clear", Centre({-30, kButtonRow}, {260, Look::kMinTouch + 4}), "", Look::kLight,
                                      Look::kButton, "🔄");
    Widgets::Bind(clear, ref, &Game11_Principal::Limpar);
    auto& check = Widgets::MakeButton(game, "Check", Centre({360, kButtonRow}, {420, Look::kMinTouch + 4}), "", Look::kCalm,
                                      Look::kButton, "✔️");
    Widgets::Bind(check, ref, &Game11_Principal::CliqueCheck);
    check.interactable = false;
    // Only these two buttons are handed over, as they are the ones that begin disabled and have to
    // be switched on later.
    jogo.BtnUndo = &undo;
    jogo.BtnCheck = &check;
}

// Adds the view that shows the round and the hearts, and gives it the controller to read from.
void Counters(SceneObject& game, Game11_Principal& jogo) {
    auto& placar = game.AddComponent<Game11Placar>();
    placar.jogo = &jogo;
    placar.rodada = &Widgets::Counter(game, "Rodada", {-790, kButtonRow}, "🍌").text;
    for (int k = 0; k < Game11Placar::kVidas; ++k) {
        // The hearts stand at x = 720, 845 and 970; the last ends at 1025, inside the limit of
        // 1104.
        auto& heart = Decor(game, "Vida" + std::to_string(k), {720.0f + 125 * k, kButtonRow}, 110, Game11Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
}

}  // namespace

void BuildGame11Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    Game11Content content = Game11Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    auto& orelha = controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game11_Principal>();
    jogo.Lista = std::move(content.Lista);
    // The cheer is at place 0 and the sulk at place 1.
    jogo.ListaAnimMacaco = {kAlegre, kTriste};
    jogo.ImgParado = kParado;
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    // The dispatcher is looked up by name, and the controller's reference is left untouched when
    // the scene has none.
    if (SceneObject* dispatcher = scene.Root().FindChild("EventSystem")) jogo.EventSyst = dispatcher;

    SceneObject& game = Layer(canvas, "Jogo");
    Monkeys(game, jogo);
    AnswerLine(game, jogo);
    SceneObject& box = game.CreateChild("BoxBotoes");
    // At 1900 units wide the area takes five tiles to a row: 5 x 330 + 4 x 24 = 1746 fits, while
    // six would need 2100. The ten tiles a question may have at most therefore make two rows.
    box.rect = Centre({0, kTileRow}, {1900, 330});
    box.AddComponent<Game11Grade>();
    jogo.PrefabBotao = &Tile(game, jogo, orelha);
    Controls(game, jogo);
    Counters(game, jogo);
    jogo.CanvasInicio = &Opening(canvas, jogo);

    // Adds a copy of the shared template, which stays as it is for other scenes.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

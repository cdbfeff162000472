/*
 * Assembles the game world once, top to bottom, and leaves the running to the components it
 * attaches. The player is made first because the edges, scenery, barriers, spawner and camera are
 * handed that object. The screen follows, beginning with the view that shows the camera's picture,
 * and then the controller, which has to exist before the buttons and panels that bind to it.
 * Helpers build one piece each and either return it or store its pointer in a controller field, so
 * the controller reaches widgets through those fields. Button callbacks hold a Ref to the
 * controller and test it before the call.
 */
#include "world/GameScene.hpp"

#include <array>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/platform/Animator.hpp"
#include "engine/ui/Joystick.hpp"
#include "engine/view3d/View3D.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"
#include "world/Anda.hpp"
#include "world/CameraSegue.hpp"
#include "world/ControleObjetos.hpp"
#include "world/ControleGame.hpp"
#include "world/InfoTouches.hpp"
#include "world/LimitesDaPraia.hpp"
#include "world/MostraBarra.hpp"
#include "world/Patinador.hpp"
#include "world/Praia.hpp"
#include "world/SomeDepois.hpp"

using engine::LayoutRect;
using engine::Ref;
using engine::SceneObject;

namespace {

using Texts = std::array<const char*, 3>;
// Picks the entry for the current language. An `IDIOMA` outside 0 to 2 falls back to entry 0, the
// English text, so the index cannot leave the array. The returned pointer is to a string literal,
// so it stays valid after the temporary array at the call is gone.
const char* In(const Texts& texts) {
    return texts[Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? static_cast<std::size_t>(Estaticos3D::IDIOMA) : 0];
}

// The order is a contract: 0 and 1 are sound on and off, 2 and 3 are pause and resume. The buttons
// below index it by state, and the controller receives the same four in the same order.
constexpr std::array<const char*, 4> kTxtures{"🔊", "🔇", "⏸️", "▶️"};
/// The skater's height and the width of its face, in metres.
constexpr float kAltura = 1.4f;
constexpr float kRosto = 0.5f;

/// The character on its skates: a body that sways and two skates that glide in turn.
SceneObject& Personagem(engine::Scene& scene) {
    SceneObject& player = scene.Create("Player");
    player.tag = "Player";
    // Starts on the middle line of the course, x = 255, which lies 14 metres from either edge that
    // `LimitesDaPraia` is given (241 and 269).
    player.transform.localPosition = {Praia::kCurso, 0, 0};
    auto& body = player.AddComponent<engine::Body2D>();
    body.plane = engine::Plane::Ground;
    body.shape = engine::Body2D::Shape::Circle;
    body.size = {1.1f, 1.1f};
    auto& anda = player.AddComponent<Anda>();
    anda.Quem = &player;

    // Only the exact value "F" under the logged player's key gives the girl's pictures; any other
    // string gives the boy's.
    const bool menina = engine::Engine::Get().Store().GetString(StoredKeys::Sexo(Estaticos3D::Logado)) == "F";
    // The pictures hang under a child, so the sway and glide that `Patinador` writes each frame
    // move only them and never the player object that carries the body.
    SceneObject& pose = player.CreateChild("Pose");
    auto& animator = pose.AddComponent<engine::Animator>();
    auto& patinador = pose.AddComponent<Patinador>();
    // `Patinador::Step` returns at once while this is empty, so without it the figure would stand
    // still and the face would never be lifted to the head.
    patinador.animator = &animator;
    SceneObject& corpo = pose.CreateChild("Corpo");
    // A child: a standing figure of a child's height with the tutorial's boy or girl for a face, bigger
    // than the figure's own head, as a child's is beside its body. A hair nearer the camera than the
    // body, so it is drawn over it.
    auto& figure = corpo.AddComponent<engine::Billboard>();
    figure.emoji = menina ? "🧍‍♀️" : "🧍‍♂️";
    figure.size = {kAltura, kAltura};
    // The face follows this billboard: `Patinador` updates `cabeca` only inside its check for
    // `corpo`, and copies the sideways shift and the lift from it.
    patinador.corpo = &figure;
    SceneObject& cabeca = pose.CreateChild("Cabeca");
    cabeca.transform.localPosition = {0, 0, -0.05f};
    auto& rosto = cabeca.AddComponent<engine::Billboard>();
    rosto.emoji = menina ? "👧" : "👦";
    rosto.size = {kRosto, kRosto};
    rosto.shadow = false;
    patinador.cabeca = &rosto;
    // Gives 1.4 * 0.9 - 0.5 * 0.55 = 0.985 metres. `Patinador` adds it to the body's lift, which
    // bobs between 0.16 and 0.22, so the face's lift runs from 1.145 to 1.205. It is derived from
    // both sizes so that changing either keeps the face near the top of the figure.
    patinador.alturaDaCabeca = kAltura * 0.9f - kRosto * 0.55f;
    for (int side = 0; side < 2; ++side) {
        SceneObject& skate = pose.CreateChild(side == 0 ? "PatinEsquerdo" : "PatinDireito");
        // The 0.26 offset to each side lasts, because `Patinador` writes only the z of the skates.
        skate.transform.localPosition = {side == 0 ? -0.26f : 0.26f, 0, 0};
        auto& billboard = skate.AddComponent<engine::Billboard>();
        billboard.emoji = "🛼";
        billboard.size = {0.55f, 0.5f};
        billboard.shadow = false;
        // One picture serves both feet; the right one is flipped to make a pair.
        billboard.mirrored = side == 1;
        (side == 0 ? patinador.patinEsquerdo : patinador.patinDireito) = &skate;
    }
    return player;
}

// Makes the camera and has it follow the player. The caller needs the returned object for the
// `WorldView` that shows the world on the canvas.
SceneObject& Camera(engine::Scene& scene, SceneObject& player) {
    SceneObject& camera = scene.Create("Camera");
    camera.AddComponent<engine::Camera3D>();
    camera.AddComponent<CameraSegue>().alvo = &player;
    return camera;
}

/// A need bar: its icon, its track and the fill named `name`, whose "Valor" holds the value as its scale.
SceneObject& Barra(SceneObject& panel, int index, const char* icon, engine::Color fill) {
    // Rows are 100 units apart: index 0, 1 and 2 give y = -70, -170 and -270, which fits the 340
    // high panel. A fourth row would need a taller one.
    const float y = -70.f - 100.f * static_cast<float>(index);
    Widgets::Emoji(panel, std::string("Icone") + std::to_string(index), LayoutRect::At({0, 1}, {70, y}, {84, 84}), icon);
    Widgets::Panel(panel, std::string("Trilho") + std::to_string(index), LayoutRect::At({0, 1}, {350, y}, {440, 56}),
                   {0.86f, 0.90f, 0.95f, 1}, 28)
        .shadow = 0;
    // Has the same rectangle as the track and is made after it, so it covers the track when full
    // and uncovers it from the right as `MostraBarra` shortens the fill.
    SceneObject& bar = Widgets::Panel(panel, "Barra" + std::to_string(index), LayoutRect::At({0, 1}, {350, y}, {440, 56}),
                                      fill, 28)
                           .Object();
    bar.GetComponent<engine::Picture>()->shadow = 0;
    bar.GetComponent<engine::Picture>()->gradient = true;
    // The lower colour is the fill darkened to 82 percent, so a new bar needs only one colour.
    bar.GetComponent<engine::Picture>()->colorBottom = {fill.r * 0.82f, fill.g * 0.82f, fill.b * 0.82f, 1};
    SceneObject& valor = bar.CreateChild("Valor");
    // Has no size because it is never seen: only its scale matters, as the number that
    // `MostraBarra` reads.
    valor.rect = LayoutRect::At({0, 0.5f}, {0, 0}, {0, 0});
    auto& shown = bar.AddComponent<MostraBarra>();
    shown.valor = &valor;
    shown.texto = &Widgets::Label(bar, "Texto", LayoutRect::Fill(), "", Look::kSmall, Look::kInk, true);
    // The value object is returned, not the visible bar: this is what goes into `controle.Barras`,
    // so scaling it changes the number without stretching the picture or its text.
    return valor;
}

/// A square button at the top right; its picture (the "Icon" child) is returned, or null without one.
engine::Picture* IconButton(SceneObject& canvas, const std::string& name, float x, const char* icon,
                            engine::Button*& button) {
    // Hands the button back through the reference parameter, since the return value is taken by
    // the picture. Callers reuse one pointer variable, so they must attach their callback before
    // the next call overwrites it.
    button = &Widgets::MakeButton(canvas, name, LayoutRect::At({1, 1}, {x, -110}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "", Look::kLight,
                                  Look::kButton, icon);
    // The picture is looked up by the child's name, so this depends on `MakeButton` calling it
    // "Icon". The menu button passes no icon and ignores the result.
    SceneObject* picture = button->Object().FindChild("Icon");
    return picture ? picture->GetComponent<engine::Picture>() : nullptr;
}

// Builds the pause menu over a full-screen shade and gives it to the controller, hidden. Its four
// buttons come from one table, and each one's action is chosen by its position in that table.
void MenuDoMundo(SceneObject& canvas, ControleGame& controle, const Ref<ControleGame>& ref) {
    SceneObject& menu = canvas.CreateChild("Menu");
    menu.rect = LayoutRect::Fill();
    menu.AddComponent<engine::Picture>().color = Look::kShade;
    SceneObject& box = Widgets::Panel(menu, "Caixa", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {900, 900})).Object();
    Motion::PopIn(box, 0, 0.25f, 0.85f);
    Widgets::Label(box, "Titulo", LayoutRect::At({0.5f, 1}, {0, -90}, {800, 110}), In({"Paused", "Pausa", "Pausa"}),
                   Look::kHeading, Look::kSeaDeep, true);
    struct Entry {
        const char* name;
        Texts text;
        const char* icon;
        Look::ButtonColors colors;
    };
    // The order is tied to the index tests in the loop below: 0 closes the menu, 1 and 2 open a
    // scene, 3 leaves. Moving or inserting an entry means changing those tests too.
    const std::array<Entry, 4> entries{{
        {"Resume", {"Resume", "Continuar", "Continuar"}, "▶️", Look::kCalm},
        {"Help", {"Help", "Ajuda", "Ayuda"}, "❓", Look::kSunny},
        {"Suporte", {"Support", "Suporte", "Soporte"}, "💬", Look::kLight},
        {"Quit", {"Quit", "Sair", "Salir"}, "🚪", Look::kDanger},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Buttons are 180 units apart, measured from the top of the box: entries 0 to 3 land at y
        // = -250, -430, -610 and -790, inside its height of 900.
        auto& button = Widgets::MakeButton(box, entries[i].name,
                                           LayoutRect::At({0.5f, 1}, {0, -250.f - 180.f * static_cast<float>(i)}, {640, Look::kMinTouch + 4}),
                                           In(entries[i].text), entries[i].colors, Look::kButton, entries[i].icon);
        if (i == 0) {
            Widgets::Bind(button, ref, &ControleGame::FechaMenu);
            button.back = true;
        }
        if (i == 3) Widgets::Bind(button, ref, &ControleGame::Sai);
        if (i == 1 || i == 2) {
            // For these two entries the table's `name` is also the scene name handed to
            // `AbreCenaAd`, so renaming the button changes which scene is asked for. The string is
            // captured by value, because the table is gone by the time of a click.
            const std::string scene = entries[i].name;
            button.onClick.Add([ref, scene](SceneObject&) {
                if (ref) ref->AbreCenaAd(scene);
            });
        }
    }
    // Hidden only after all its children are in place; the pointer stored next is how the
    // controller reaches it.
    menu.SetActive(false);
    controle.Menu = &menu;
}

/// The kiosk's access panel, bottom right while the character is in a kiosk's area.
void PainelDoQuiosque(SceneObject& canvas, ControleGame& controle, const Ref<ControleGame>& ref) {
    SceneObject& panel = Widgets::Panel(canvas, "PLoja", LayoutRect::At({1, 0}, {-330, 190}, {560, 300}), Look::kCard, 50)
                             .Object();
    Motion::PopIn(panel, 0, 0.25f, 0.7f);
    Widgets::Emoji(panel, "Quiosque", LayoutRect::At({0.5f, 1}, {-170, -80}, {110, 110}), "🛖");
    Widgets::Label(panel, "Titulo", LayoutRect::At({0.5f, 1}, {60, -80}, {330, 100}), In({"Kiosk", "Quiosque", "Quiosco"}),
                   Look::kHeading, Look::kSeaDeep, true)
        .fit = true;
    auto& access = Widgets::MakeButton(panel, "Access", LayoutRect::At({0.5f, 0}, {0, 95}, {480, Look::kMinTouch + 4}), "Access",
                                       Look::kPrimary, Look::kButton, "🛒");
    Widgets::Bind(access, ref, &ControleGame::ClicouLoja);
    // Starts hidden, since the panel belongs on the screen only while the character is at a kiosk.
    panel.SetActive(false);
    controle.PLoja = &panel;
}

/// The shop window: its items, the chosen item's line, the money, buy and close.
void Loja(SceneObject& canvas, ControleGame& controle, const Ref<ControleGame>& ref) {
    // Each entry is name, price and `tipo`, where 1 refills thirst and 2 hunger: {"Pizza", 8, 2}
    // costs 8 and is food. The position counts as well: the pictures, the button colours and the
    // index given to `ClicouItem` all follow this order.
    const ItemLoja itens[] = {{"Water", 3, 1}, {"Orange juice", 5, 1}, {"Coconut water", 6, 1},
                              {"Sandwich", 6, 2}, {"Banana", 3, 2}, {"Pizza", 8, 2}};
    // Runs parallel to `itens`, so an item added or moved there needs the same change here, and in
    // the loop's count of 6.
    const char* const pictures[] = {"💧", "🧃", "🥥", "🥪", "🍌", "🍕"};
    SceneObject& shop = canvas.CreateChild("Loja");
    shop.rect = LayoutRect::Fill();
    shop.AddComponent<engine::Picture>().color = Look::kShade;
    SceneObject& box = Widgets::Panel(shop, "Janela", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {1500, 1000})).Object();
    Motion::PopIn(box, 0, 0.25f, 0.85f);
    Widgets::Label(box, "Titulo", LayoutRect::At({0.5f, 1}, {-200, -85}, {900, 110}),
                   In({"Kiosk: drinks and food", "Quiosque: bebidas e comida", "Quiosco: bebidas y comida"}), Look::kHeading,
                   Look::kSeaDeep, true)
        .fit = true;
    SceneObject& wallet = Widgets::Panel(box, "Carteira", LayoutRect::At({1, 1}, {-355, -85}, {300, 110}), Look::kSand, 55).Object();
    Widgets::Emoji(wallet, "Nota", LayoutRect::At({0, 0.5f}, {55, 0}, {70, 70}), "💵");
    auto& money = Widgets::Label(wallet, "GranaLoja", LayoutRect::At({0, 0.5f}, {180, 0}, {190, 100}), "", Look::kBody,
                                 Look::kInk, true);
    money.fit = true;
    money.maxLines = 1;
    controle.GranaLoja = &money;
    // The chosen item (what Buy buys: the first until another is pressed) stands in a glow with a tick,
    // made before the items so that it lies under them.
    const auto itemAt = [](int i) {
        // Lays the items out in rows of three around the centre of the box. Item 4, for example,
        // is column 1 of row 1: x = -450 + 450 = 0, y = 180 - 260 = -80.
        return glm::vec2{-450.f + 450.f * static_cast<float>(i % 3), 180.f - 260.f * static_cast<float>(i / 3)};
    };
    const glm::vec2 itemSize{400, 240};
    // The glow is 36 units larger than an item both ways, so 18 show on each side. It starts
    // behind item 0.
    SceneObject& chosen = Widgets::Panel(box, "Escolhido", LayoutRect::At({0.5f, 0.5f}, itemAt(0), itemSize + 36.f),
                                         Look::kCalm.top, 60)
                              .Object();
    // The glow sticks out past the items, and this keeps that rim from taking touches.
    chosen.GetComponent<engine::Picture>()->raycastTarget = false;
    Widgets::Emoji(chosen, "Marca", LayoutRect::At({1, 1}, {-12, -12}, {80, 80}), "✅");
    // The item callbacks outlive this function, so they keep a Ref and test it instead of holding
    // the local reference.
    const Ref<SceneObject> chosenRef(&chosen);
    for (int i = 0; i < 6; ++i) {
        // Filled in the same pass as the buttons, so that the index a button reports matches the
        // item's place in the list.
        controle.ItensDaLoja.push_back(itens[i]);
        const glm::vec2 at = itemAt(i);
        // The colour tells drinks from food by position, so the drinks have to stay the first
        // three entries.
        auto& item = Widgets::MakeButton(box, "Item" + std::to_string(i), LayoutRect::At({0.5f, 0.5f}, at, itemSize), "",
                                         i < 3 ? Look::kLight : Look::kSunny);
        Widgets::Emoji(item.Object(), "Figura", LayoutRect::At({0.5f, 1}, {0, -75}, {110, 110}), pictures[i]);
        auto& name = Widgets::Label(item.Object(), "Nome", LayoutRect::At({0.5f, 0}, {0, 75}, {370, 60}),
                                    std::string(itens[i].Nome) + "  $" + std::to_string(itens[i].Preco), Look::kSmall,
                                    Look::kInk, true);
        name.fit = true;
        name.maxLines = 1;
        // `i` and `at` are copied into the callback, because both change or vanish as the loop
        // goes on. The glow can take `at` directly, since it has the same centre anchor as the
        // item.
        item.onClick.Add([ref, i, chosenRef, at](SceneObject&) {
            if (ref) ref->ClicouItem(i);
            if (chosenRef) chosenRef->rect->anchoredPosition = at;
        });
    }
    auto& line = Widgets::Label(box, "textoLoja", LayoutRect::At({0.5f, 0}, {-250, 175}, {900, 90}),
                                In({"Choose something.", "Escolha algo.", "Elige algo."}), Look::kBody, Look::kInk, true);
    line.fit = true;
    line.maxLines = 1;
    controle.textoLoja = &line;
    auto& broke = Widgets::Label(box, "MsgSemGrama", LayoutRect::At({0.5f, 0}, {-250, 95}, {900, 70}),
                                 In({"Not enough money. Play a game to earn more!", "Dinheiro insuficiente. Jogue para ganhar mais!",
                                     "No tienes suficiente dinero. ¡Juega para ganar más!"}),
                                 Look::kSmall, Look::kDangerInk, true);
    broke.fit = true;
    broke.maxLines = 1;
    // The object, not the label, is switched off and stored, so the controller shows the message
    // by activating it.
    broke.Object().SetActive(false);
    controle.MsgSemGrama = &broke.Object();
    auto& buy = Widgets::MakeButton(box, "Comprar", LayoutRect::At({0.5f, 0}, {450, 135}, {420, Look::kMinTouch + 4}),
                                    In({"Buy", "Comprar", "Comprar"}), Look::kCalm, Look::kButton, "🛒");
    Widgets::Bind(buy, ref, &ControleGame::ClicouComprarItem);
    auto& close = Widgets::MakeButton(box, "FecharLoja", LayoutRect::At({1, 1}, {-20, -20}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "", Look::kDanger,
                                      Look::kButton, "✖️");
    // With the pivot in its top right corner, the offset of -20, -20 measures from that corner, so
    // the button stays 20 units inside the window's edges whatever its size.
    close.Object().rect->pivot = {1, 1};
    close.back = true;
    Widgets::Bind(close, ref, &ControleGame::FechaALoja);
    shop.SetActive(false);
    controle.Loja = &shop;
}

}  // namespace

// The order of the steps matters: the player comes before whatever refers to it, the controller
// before the widgets bound to it, and the canvas children from back to front, as later ones lie
// over earlier ones.
void BuildGameScene(engine::Scene& scene) {
    Praia::Chao(scene);
    SceneObject& player = Personagem(scene);
    auto& edges = scene.Create("Bordas").AddComponent<LimitesDaPraia>();
    edges.personagem = &player;
    edges.xMin = Praia::kBordaMar;
    edges.xMax = Praia::kBordaDuna;
    Praia::Paisagem(scene, player);
    Praia::Barreiras(scene, player);
    auto& spawner = scene.Create("Obstaculos").AddComponent<ControleObjetos>();
    spawner.Objetos = Praia::Obstaculos();
    // One entry, for level 0: with the spawner's base of 4, new obstacles stop appearing once 2 +
    // 4 = 6 are in the scene.
    spawner.QtdePorNivel = {2};
    spawner.Personagem = &player;
    SceneObject& camera = Camera(scene, player);

    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas");
    // The first child of the canvas, so the need bars, buttons and windows made later lie over the
    // 3D picture.
    SceneObject& view = canvas.CreateChild("Vista");
    view.rect = LayoutRect::Fill();
    view.AddComponent<engine::WorldView>().camera = &camera;
    Widgets::AddDispatcher(scene);

    SceneObject& controleObject = scene.Create("Controle");
    auto& controle = controleObject.AddComponent<ControleGame>();
    // Callbacks copy this Ref, so a click that comes after the controller is gone does nothing.
    const Ref<ControleGame> ref(&controle);
    for (std::size_t i = 0; i < 4; ++i) controle.txtures[i] = kTxtures[i];

    // The needs, top left: energy, thirst, hunger, and the money under them.
    SceneObject& panel = Widgets::Panel(canvas, "Necessidades", LayoutRect::At({0, 1}, {330, -190}, {600, 340}),
                                        {1, 1, 1, 0.88f}, 40)
                             .Object();
    // The slots are fixed: 0 energy, 1 thirst, 2 hunger. The second argument is the row on the
    // panel and is kept equal to the slot.
    controle.Barras[0] = &Barra(panel, 0, "⚡", {1.00f, 0.80f, 0.22f, 1});
    controle.Barras[1] = &Barra(panel, 1, "🥤", {0.30f, 0.72f, 0.98f, 1});
    controle.Barras[2] = &Barra(panel, 2, "🍔", {0.98f, 0.55f, 0.30f, 1});
    SceneObject& money = Widgets::Panel(canvas, "Dinheiro", LayoutRect::At({0, 1}, {230, -420}, {400, 110}), Look::kCard, 55)
                             .Object();
    Widgets::Emoji(money, "Nota", LayoutRect::At({0, 0.5f}, {70, 0}, {80, 80}), "💵");
    auto& grana = Widgets::Label(money, "TxtGrana", LayoutRect::At({0, 0.5f}, {240, 0}, {260, 100}), "", Look::kHeading,
                                 Look::kInk, true);
    grana.fit = true;
    grana.maxLines = 1;
    controle.TxtGrana = &grana;

    // The warning shown while thirst or hunger is empty, under the money, clear of the welcome card.
    SceneObject& warning = Widgets::Panel(canvas, "Efeito1", LayoutRect::At({0, 1}, {130, -550}, {200, 110}),
                                          {1.0f, 0.45f, 0.50f, 1}, 60)
                               .Object();
    Widgets::Emoji(warning, "Alerta", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {84, 84}), "⚠️");
    // The bobbing is attached before the warning is hidden, so showing it later takes only
    // activating the object.
    Motion::Bob(warning, 14, 0.9f);
    warning.SetActive(false);
    controle.Efeito1 = &warning;

    // The welcome card, at the top in the middle, until the player has had time to read it.
    SceneObject& welcome = Widgets::Panel(canvas, "Boasvindas", LayoutRect::At({0.5f, 1}, {16, -250}, {940, 420}),
                                          {1, 1, 1, 0.92f}, 44)
                               .Object();
    // The card lies over the view for its first seconds, and this lets touches through it.
    welcome.GetComponent<engine::Picture>()->raycastTarget = false;
    welcome.AddComponent<SomeDepois>().segundos = 14;
    Motion::SlideIn(welcome, {0, 300}, 0.3f);
    auto& info = Widgets::Label(welcome, "Info", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {870, 380}), "", Look::kSmall,
                                Look::kInk);
    info.fit = true;
    info.minFontSize = Look::kMinText;
    controle.Info = &info;

    // Pause, sound and menu, top right.
    engine::Button* button = nullptr;
    // The first picture is taken from the shared state, so a world built while paused opens with
    // the resume sign (index 3) and not the pause sign (index 2).
    const Ref<engine::Picture> pausaRef(IconButton(canvas, "BtnPausa", -450, kTxtures[Estaticos3D::Pausa ? 3 : 2], button));
    // Passes the button's own picture along so that the controller can change it, which is why
    // both Refs must still be alive.
    button->onClick.Add([ref, pausaRef](SceneObject&) {
        if (ref && pausaRef) ref->PausaJogo(*pausaRef.get());
    });
    // Same scheme for sound: index 1 when it is already muted, otherwise 0. `button` now points to
    // this new button, the pause callback being attached already.
    const Ref<engine::Picture> somRef(IconButton(canvas, "BtnSom", -280, kTxtures[Estaticos3D::SOMPAUSADO ? 1 : 0], button));
    button->onClick.Add([ref, somRef](SceneObject&) {
        if (ref && somRef) ref->PausaSom(*somRef.get());
    });
    IconButton(canvas, "BtnMenu", -110, "", button);
    // The lines sit at y = 30, 0 and -30, each 14 high, which leaves gaps of 16.
    for (int line = 0; line < 3; ++line)  // the usual three lines of a menu
        Widgets::Panel(button->Object(), "Linha" + std::to_string(line),
                       LayoutRect::At({0.5f, 0.5f}, {0, 30.f - 30.f * static_cast<float>(line)}, {76, 14}), Look::kInk, 7)
            .shadow = 0;
    Widgets::Bind(*button, ref, &ControleGame::AbreMenu);
    button->back = true;

    // The joystick, bottom left, as big as a thumb needs.
    SceneObject& base = canvas.CreateChild("Joystick");
    base.rect = LayoutRect::At({0, 0}, {290, 290}, {400, 400});
    auto& ring = base.AddComponent<engine::Picture>();
    ring.shape = engine::Shape::Circle;
    ring.color = {1, 1, 1, 0.35f};
    ring.shadow = Look::kShadow;
    SceneObject& knob = base.CreateChild("Pino");
    knob.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {190, 190});
    auto& knobPicture = knob.AddComponent<engine::Picture>();
    knobPicture.shape = engine::Shape::Circle;
    knobPicture.gradient = true;
    knobPicture.color = {1.00f, 0.70f, 0.32f, 1};
    knobPicture.colorBottom = {0.95f, 0.45f, 0.18f, 1};
    knobPicture.shadow = Look::kShadow;
    // The knob covers the middle of the ring, where a thumb lands first; letting touches pass
    // leaves them to the base, which carries the `Joystick`.
    knobPicture.raycastTarget = false;
    auto& joystick = base.AddComponent<engine::Joystick>();
    joystick.knob = &knob;
    joystick.reach = 150;
    // Links the joystick to the world: `InfoTouches` copies its movement into the shared state
    // each frame, so nothing else here needs a pointer to it.
    scene.Create("Touches").AddComponent<InfoTouches>().leftController = &joystick;

    // These three come last so that they lie over the need bars, buttons and joystick, with the
    // pause menu above the shop.
    PainelDoQuiosque(canvas, controle, ref);
    Loja(canvas, controle, ref);
    MenuDoMundo(canvas, controle, ref);
}

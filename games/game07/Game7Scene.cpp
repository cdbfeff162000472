/*
 * Puts together the whole costume maze screen in code: its opening card, friends row, counters,
 * hedge maze with pieces and ghosts, direction buttons and question panel. BuildGame7Scene loads
 * the content, fills the controller Game7_Principal, then runs the builders, which write the
 * objects they make into the controller, the Game7Placar and the Game7Painel. Presses travel the
 * other way, through handlers that call those components by reference. Order matters: the friends,
 * counters and answers are laid out from the controller's Lista and Tempo, and the direction
 * buttons need the avatar that the maze builder creates. Positions are offsets from the centre,
 * with y growing upwards.
 */
#include "games/game07/Game7Scene.hpp"

#include <array>
#include <string>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/platform/Animator.hpp"
#include "frame/EditorPoints.hpp"
#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "games/game07/Game7Content.hpp"
#include "games/game07/Game7Painel.hpp"
#include "games/game07/Game7Passo.hpp"
#include "games/game07/Game7Placar.hpp"
#include "games/game07/Game7Teclado.hpp"
#include "games/game07/Game7_MoverFantasma.hpp"
#include "games/game07/Game7_MovePlayer.hpp"
#include "games/game07/Game7_Principal.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Everything a player needs stays within 2208 x 1104 around the centre: the friends along the top with
/// the countdown at their right (both stay in view while a question is open), the maze below them, the
/// counters left of it and the direction buttons right of it.
constexpr float kCelula = kGame7Celula;
/// The hedge shown around the corridors, in place of the maze's outer walls.
constexpr float kBorda = 30;
// The board sits a little left of the centre and below it, which leaves room for the wide block of
// direction buttons on the right and the friends above.
constexpr glm::vec2 kTabuleiroAt{-60, -64};
// With buttons 170 high, the row's upper edge lies at 467 + 85 = 552, exactly half of the 1104
// that must stay in view. Raising either number pushes the friends out of it.
constexpr float kAmigosY = 467;
constexpr glm::vec2 kAmigo{Look::kMinTouch, 170};
// Ten friends, the most the content allows, have centres 9 * 160 = 1440 apart from first to last:
// from -760 to 680 once the row is shifted by kAmigosX. The countdown's left edge is at 930 - 165
// = 765.
constexpr float kAmigoPasso = 160;
/// The row leans left, clear of the countdown.
constexpr float kAmigosX = -40;
// Centre of the left column. Its widest part, the hearts, reaches -885 - 120 - 50 = -1055, inside
// the limit of -1104.
constexpr float kEsquerdaX = -885;
// Centre of the direction buttons. Their backing is 520 wide, so it ends at 830 + 260 = 1090, just
// inside the limit of 1104.
constexpr float kDireitaX = 830;
constexpr float kSeta = Look::kMinTouch + 4;
constexpr float kSetaPasso = 170;
constexpr float kSetasY = -90;
// Shares the friends' height so that the countdown ends their row. Its panel is 330 wide and
// reaches 930 + 165 = 1095, close to the 1104 limit.
constexpr glm::vec2 kRelogioAt{930, kAmigosY};
/// The avatar is pressed to start (an area a finger finds); its picture fits a cell.
constexpr float kToque = Look::kMinTouch + 4;
constexpr float kFigura = 80;
/// Distance per physics step: two and a half cells a second.
constexpr float kVelocidade = kCelula * 2.5f * 0.02f;
/// The trigger areas of what lies in a cell, smaller than the cell, so that the avatar meets them near
/// the cell's middle; the avatar's own is smaller still.
constexpr float kAlcance = 30;
constexpr float kCorpo = 20;
constexpr float kCorpoFantasma = 36;
/// How far beyond the board the borders lie: a direction is refused near a border (5.5 % of the
/// screen), never for a cell inside the maze.
constexpr float kAlemDaBorda = 150;

constexpr engine::Color kSebe{0.36f, 0.72f, 0.42f, 1};
constexpr engine::Color kSebeFunda{0.17f, 0.50f, 0.31f, 1};
constexpr engine::Color kCaminho{1.00f, 0.94f, 0.78f, 1};
constexpr engine::Color kFantasma{1, 1, 1, 0.92f};
constexpr engine::Color kSombraMaze{0.05f, 0.08f, 0.16f, 0.45f};

using Widgets::Centre;

using Widgets::Layer;

// Turns a cell into the position of its middle, measured from the middle of the maze. Rows count
// downwards while y grows upwards, hence the swapped subtraction for y. In a maze of 15 by 11,
// cell (0, 0) lies 7 cells left and 5 cells up, and cell (7, 5) at (0, 0). The result only fits
// children of an object centred on the maze.
glm::vec2 Centro(const Game7Labirinto& maze, glm::ivec2 cell) {
    return {(static_cast<float>(cell.x) - static_cast<float>(maze.Colunas() - 1) * 0.5f) * kCelula,
            (static_cast<float>(maze.Linhas() - 1) * 0.5f - static_cast<float>(cell.y)) * kCelula};
}

// Builds the card shown before the game, with a small picture of the maze, and returns its layer
// for the controller to keep as CanvasInicio. The button hangs on the layer, not on the card, and
// its press runs the controller's Inicio.
SceneObject& Opening(SceneObject& canvas, const Game7Content& content, Game7_Principal& jogo) {
    SceneObject& inicio = Layer(canvas, "CanvasInicio");
    Widgets::Panel(inicio, "Sombra", LayoutRect::Fill(), Look::kShade, 0).shadow = 0;
    SceneObject& panel = Widgets::Panel(inicio, "Cartao", Centre({0, 70}, {1500, 760})).Object();
    auto& sebe = Widgets::GradientPanel(panel, "Sebe", Centre({0, 40}, {1100, 520}), kSebe, kSebeFunda, 60);
    sebe.shadow = 0;
    SceneObject& jardim = sebe.Object();
    Widgets::Panel(jardim, "Trilha", Centre({0, -150}, {960, 90}), kCaminho, 45).shadow = 0;
    Widgets::Emoji(jardim, "Figura", Centre({0, 70}, {250, 250}), GameArt::Emoji(7));
    const std::array<const char*, 4> figuras{"🧒", "📦", "🎁", "👻"};
    for (std::size_t k = 0; k < figuras.size(); ++k) {
        // Spreads the four figures evenly about the middle of the path: -360, -120, 120 and 360.
        const float x = (static_cast<float>(k) - 1.5f) * 240;
        auto& figura = Widgets::Emoji(jardim, "Exemplo" + std::to_string(k), Centre({x, -150}, {100, 100}), figuras[k]);
        Motion::PopIn(figura.Object(), 0.25f + 0.08f * static_cast<float>(k));
    }
    // Two of the costumes on their way to their owners.
    for (std::size_t k = 0; k < 2 && k < content.Lista.size(); ++k) {
        // One costume on either side of the central figure, the first on the left.
        const float x = k == 0 ? -400.0f : 400.0f;
        auto& fantasia = Widgets::Emoji(jardim, "Fantasia" + std::to_string(k), Centre({x, 90}, {170, 170}), content.Lista[k].ImgCorpo);
        Motion::PopIn(fantasia.Object(), 0.4f + 0.1f * static_cast<float>(k));
    }
    // The card's lower edge is at 70 - 380 = -310 and the button's upper edge at -450 + 85 = -365,
    // so the button stands clear below the card.
    auto& button = Widgets::MakeButton(inicio, "Start", Centre({0, -450}, {560, 170}), "", Look::kPrimary, Look::kButton, "▶️");
    Widgets::Bind(button, engine::Ref<Game7_Principal>(&jogo), &Game7_Principal::Inicio);
    Motion::PopIn(panel, 0, 0.3f, 0.85f);
    Motion::PopIn(button.Object(), 0.15f);
    return inicio;
}

/// The row of friends: button i says friend i's line; a friend found shows its tick "Certo", a friend
/// talking its speaker "Falando". The heads and names come when the game starts.
void Friends(SceneObject& game, Game7_Principal& jogo, Game7Placar& placar) {
    const std::size_t count = jogo.Lista.size();
    const engine::Ref<Game7_Principal> ref(&jogo);
    const engine::Ref<Game7Placar> view(&placar);
    for (std::size_t i = 0; i < count; ++i) {
        // Centres the row on kAmigosX whatever the number of friends. With eight, the first is at
        // -40 - 3.5 * 160 = -600 and the last at 520.
        const float x = kAmigosX + (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kAmigoPasso;
        auto& button = Widgets::MakeButton(game, "Personagem" + std::to_string(i), Centre({x, kAmigosY}, kAmigo), "", Look::kLight);
        SceneObject& botao = button.Object();
        const int id = static_cast<int>(i);
        // The handler keeps its own copy of the id and a reference it tests before use, so it
        // depends on nothing local to this function.
        button.onClick.Add([ref, id](SceneObject&) {
            if (ref) ref->ChamaTocarSom(id);
        });
        // Added after the controller's handler because Falou marks the friend whose voice has just
        // started.
        button.onClick.Add([view, id](SceneObject&) {
            if (view) view->Falou(id);
        });
        Widgets::Emoji(botao, "Cabeca", Centre({0, 22}, {100, 100}), "");
        // Relies on MakeButton giving the button a child called "Label" that holds a TextLabel;
        // the result is used without a test.
        auto* nome = botao.FindChild("Label")->GetComponent<engine::TextLabel>();
        // Moves the name to a strip along the button's lower edge, under the head, with 8 units
        // free on either side.
        nome->Object().rect = LayoutRect::At({0.5f, 0}, {0, 30}, {kAmigo.x - 16, 50});
        nome->fontSize = Look::kSmall;
        nome->maxLines = 1;
        auto& certo = Widgets::Emoji(botao, "Certo", LayoutRect::At({1, 1}, {-16, -16}, {56, 56}), "✅");
        Motion::PopIn(certo.Object(), 0, 0.28f, 0);
        certo.Object().SetActive(false);
        auto& falando = Widgets::Emoji(botao, "Falando", LayoutRect::At({0, 1}, {16, -16}, {56, 56}), "🔊");
        Motion::PopIn(falando.Object(), 0, 0.28f, 0);
        falando.Object().SetActive(false);
        Motion::PopIn(botao, 0.05f * static_cast<float>(i), 0.3f, 0.6f);
        // Added in the order of Lista, so that index i here, the id sent by the press and record i
        // are the same friend.
        jogo.BotoesPersonagem.emplace_back(&botao);
    }
}

// Makes a thing that lies in a cell, a chest or a gift: a picture with a trigger area on the same
// object. Callers give the same name to all pieces of a kind.
SceneObject& Piece(SceneObject& maze, const std::string& name, glm::vec2 at, float side, const std::string& emoji, float reach) {
    auto& picture = Widgets::Emoji(maze, name, Centre(at, {kCelula, kCelula}), emoji);
    // Replaces the cell-sized rect given above. The picture's side and the trigger's reach are
    // separate: a chest is drawn 72 wide but its area is set to 30.
    picture.Object().rect->sizeDelta = {side, side};
    auto& area = picture.Object().AddComponent<engine::TriggerArea>();
    area.size = {reach, reach};
    return picture.Object();
}

// Lays one floor panel with a trigger area along each straight corridor. A cell where a row and a
// column meet belongs to both, so their panels overlap there and the floor has no gap at a turn.
void Corridors(SceneObject& maze, const Game7Labirinto& labirinto) {
    for (const auto& corredor : labirinto.Corredores()) {
        const glm::vec2 de = Centro(labirinto, corredor.de);
        const glm::vec2 ate = Centro(labirinto, corredor.ate);
        // The distance runs between the middles of the end cells, so one more cell covers both
        // outer halves: a corridor of three cells gives 2 + 1 = 3 cells by 1. The absolute value
        // is needed because a column runs downwards, which makes its y difference negative.
        const glm::vec2 size = glm::abs(ate - de) + glm::vec2(kCelula, kCelula);
        // The name carries the corridor's direction: "ColisoresSobeDesce" for a column,
        // "ColisoresIdaVolta" for a row.
        auto& chao = Widgets::Panel(maze, corredor.vertical ? "ColisoresSobeDesce" : "ColisoresIdaVolta",
                                    Centre((de + ate) * 0.5f, size), kCaminho, kCelula * 0.4f);
        chao.shadow = 0;
        chao.raycastTarget = false;
        chao.Object().AddComponent<engine::TriggerArea>();
    }
}

/// The four borders around the maze, which turn the avatar back (it never reaches them: the corridors
/// end first) and by which a direction too near the screen's edge is refused.
void Borders(SceneObject& maze, glm::vec2 size) {
    // Measured from the full maze, outer walls included, and not from the smaller hedge that is
    // drawn.
    const float far = kAlemDaBorda;
    const struct {
        const char* name;
        glm::vec2 at;
        glm::vec2 side;
    } bordas[] = {{"LimiteCenarioCima", {0, size.y / 2 + far}, {size.x, 20}},
                  {"LimiteCenarioBaixo", {0, -size.y / 2 - far}, {size.x, 20}},
                  {"LimiteCenarioDireita", {size.x / 2 + far, 0}, {20, size.y}},
                  {"LimiteCenarioEsquerda", {-size.x / 2 - far, 0}, {20, size.y}}};
    for (const auto& borda : bordas) {
        SceneObject& object = maze.CreateChild(borda.name);
        object.rect = Centre(borda.at, borda.side);
        object.AddComponent<engine::TriggerArea>();
    }
}

// Makes two siblings for each ghost: the path with its points, and the ghost that walks it. The
// points must stay outside the ghost, or they would move along with it.
void Ghosts(SceneObject& maze, const Game7Content& content) {
    for (std::size_t k = 0; k < content.Fantasmas.size(); ++k) {
        const Game7Content::Fantasma& ronda = content.Fantasmas[k];
        SceneObject& caminho = maze.CreateChild("Caminho" + std::to_string(k));
        // Filling the maze gives the path the same middle as the maze, so positions from Centro
        // hold for the points inside it too.
        caminho.rect = LayoutRect::Fill();
        for (std::size_t p = 0; p < ronda.caminho.size(); ++p)
            caminho.CreateChild("Ponto" + std::to_string(p)).rect = Centre(Centro(content.Labirinto, ronda.caminho[p]), {1, 1});
        auto& pontos = caminho.AddComponent<EditorPoints>();
        // Comes after the loop because it takes the children that exist when it is called.
        pontos.TakeChildren();

        SceneObject& fantasma = maze.CreateChild("Fantasma" + std::to_string(k));
        // The names are numbered, so the tag is the mark that all ghosts share.
        fantasma.tag = "Fantasma";
        // Starts on the first point of the round. Reading caminho[0] is sound because the content
        // rules ask for two or more cells.
        fantasma.rect = Centre(Centro(content.Labirinto, ronda.caminho[0]), {kCelula, kCelula});
        // The picture is a child so that its bobbing does not move the ghost's body off the path.
        auto& figura = Widgets::Emoji(fantasma, "Figura", Centre({0, 0}, {76, 76}), "👻");
        figura.color = kFantasma;
        // The last value grows by 0.3 with each ghost, so that they do not bob in step.
        Motion::Bob(figura.Object(), 8, 1.6f, 0.3f * static_cast<float>(k));
        auto& body = fantasma.AddComponent<engine::Body2D>();
        body.sensor = true;
        body.size = {kCorpoFantasma, kCorpoFantasma};
        auto& mover = fantasma.AddComponent<Game7_MoverFantasma>();
        mover.scriptPoints = &pontos;
        mover.Velocidade = static_cast<float>(ronda.Velocidade);
    }
}

// Makes the avatar on the start cell, standing still until it is pressed, and the hand that points
// at it. The controller gets the avatar and the Game7Placar gets the hand.
SceneObject& Avatar(SceneObject& maze, const Game7Content& content, Game7_Principal& jogo, Game7Placar& placar) {
    // Taking the first start cell without a test relies on Game7Content::Read, which refuses a
    // maze that does not have exactly one.
    const glm::vec2 at = Centro(content.Labirinto, content.Labirinto.Onde(kGame7Inicio).front());
    SceneObject& player = maze.CreateChild("Player");
    player.rect = Centre(at, {kToque, kToque});
    player.AddComponent<engine::Picture>().color = {1, 1, 1, 0};  // the area pressed to start
    auto& button = player.AddComponent<engine::Button>();
    button.pressSound = engine::Engine::Get().Clips().Get("fx:pop");
    Widgets::Bind(button, engine::Ref<Game7_Principal>(&jogo), &Game7_Principal::CliquePlayer);
    // Game7Passo finds this child by the name "Figura" to make it hop, so the name must stay.
    Widgets::Emoji(player, "Figura", Centre({0, 0}, {kFigura, kFigura}), "🧒");
    auto& body = player.AddComponent<engine::Body2D>();
    body.sensor = true;
    body.size = {kCorpo, kCorpo};
    // Game7Passo times its hops by this Animator's clock; it starts switched off.
    player.AddComponent<engine::Animator>().enabled = false;
    // A distance per physics step, unlike the ghosts' field of the same name, which takes canvas
    // units a second from the content file.
    player.AddComponent<Game7_MovePlayer>().Velocidade = kVelocidade;
    player.AddComponent<Game7Teclado>();
    player.AddComponent<Game7Passo>();
    jogo.Player = &player;

    // A child of the maze and not of the avatar, so it stays by the start cell. It sits 100 below
    // the cell's middle and points up at it.
    auto& dica = Widgets::Emoji(maze, "Dica", Centre(at + glm::vec2(0, -100), {90, 90}), "👆");
    Motion::Bob(dica.Object(), 16, 1.2f);
    placar.dica = &dica.Object();
    return player;
}

SceneObject& Maze(SceneObject& game, const Game7Content& content, Game7_Principal& jogo, Game7Placar& placar) {
    const Game7Labirinto& labirinto = content.Labirinto;
    const glm::vec2 size{static_cast<float>(labirinto.Colunas()) * kCelula, static_cast<float>(labirinto.Linhas()) * kCelula};
    // Takes the outer walls, one cell on each side, off the drawn board and puts 30 units of hedge
    // in their place. A maze of 15 by 11 cells is drawn 13 cells + 60 wide and 9 cells + 60 high.
    const glm::vec2 dentro = size - glm::vec2(2 * kCelula) + glm::vec2(2 * kBorda);
    auto& tabuleiro = Widgets::GradientPanel(game, "Tabuleiro", Centre(kTabuleiroAt, dentro), kSebe, kSebeFunda, 40);
    tabuleiro.raycastTarget = false;
    SceneObject& maze = tabuleiro.Object().CreateChild("Labirinto");
    // Keeps the full size, larger than the board that holds it. Both share one middle, so Centro
    // can count the outer walls and still land on the drawn floor.
    maze.rect = Centre({0, 0}, size);
    // The floor is made before the pieces, the ghosts and the avatar, so that these lie over it.
    Corridors(maze, labirinto);
    Borders(maze, size);
    for (const glm::ivec2 cell : labirinto.Onde(kGame7Bau)) Piece(maze, "Bau", Centro(labirinto, cell), 72, "📦", kAlcance);
    for (const glm::ivec2 cell : labirinto.Onde(kGame7Presente)) {
        SceneObject& presente = Piece(maze, "Presente", Centro(labirinto, cell), 64, "🎁", kAlcance);
        Motion::PopIn(presente, 0.4f, 0.4f, 0.3f);
    }
    Ghosts(maze, content);
    Avatar(maze, content, jogo, placar);
    return maze;
}

// Makes one direction button. Its id is handed unchanged to the avatar's AcaoPersonagem.
engine::Button& Arrow(SceneObject& game, const char* name, glm::vec2 at, const char* icon, Game7_MovePlayer& move, int id) {
    auto& button = Widgets::MakeButton(game, name, Centre(at, {kSeta, kSeta}), "", Look::kSunny, Look::kButton, icon);
    const engine::Ref<Game7_MovePlayer> ref(&move);
    button.onClick.Add([ref, id](SceneObject&) {
        if (ref) ref->AcaoPersonagem(id);
    });
    Motion::PopIn(button.Object(), 0.1f);
    return button;
}

void Arrows(SceneObject& game, Game7_MovePlayer& move, Game7Placar& placar) {
    // Offsets are in steps of kSetaPasso from the middle of the cross, which stays empty. The ids
    // are the codes AcaoPersonagem receives: 1 right, 2 left, 3 up, 4 down.
    const struct {
        const char* name;
        glm::vec2 offset;
        const char* icon;
        int id;
    } setas[] = {{"Direita", {1, 0}, "➡️", 1}, {"Esquerda", {-1, 0}, "⬅️", 2}, {"Cima", {0, 1}, "⬆️", 3}, {"Baixo", {0, -1}, "⬇️", 4}};
    auto& fundo = Widgets::Panel(game, "Controles", Centre({kDireitaX, kSetasY}, {kSetaPasso * 3 + 10, kSetaPasso * 3 + 10}),
                                 {1, 1, 1, 0.3f}, 90);
    fundo.shadow = 0;
    fundo.raycastTarget = false;
    for (const auto& seta : setas)
        placar.setas.emplace_back(&Arrow(game, seta.name, glm::vec2(kDireitaX, kSetasY) + seta.offset * kSetaPasso, seta.icon, move, seta.id));
}

// Builds the countdown, the chest counter, the hearts and the legend. The controller's Tempo must
// be set beforehand, since the clock's first text is made from it.
void Counters(SceneObject& game, Game7_Principal& jogo, Game7Placar& placar, engine::Engine& engine) {
    SceneObject& relogio = Widgets::Panel(game, "Relogio", Centre(kRelogioAt, {330, 140}), Look::kCard, 70).Object();
    Widgets::Emoji(relogio, "Icone", LayoutRect::At({0, 0.5f}, {56, 0}, {72, 72}), "⏰");
    // Stretched over the panel, then made 120 narrower and moved 50 right: in a panel 330 wide the
    // text runs from 110 to 320, clear of the icon, which ends at 92.
    auto& texto = Widgets::Label(relogio, "TxtCronometro", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-120, 0}},
                                 Game7_Principal::Relogio(jogo.Tempo), Look::kHeading, Look::kSeaDeep, true);
    texto.fit = true;
    texto.maxLines = 1;
    Motion::PopIn(relogio, 0, 0.3f, 1.15f);
    jogo.TxtCronometro = &texto;
    placar.relogio = &relogio;
    // Hangs 130 below the middle of the clock and stays hidden until a gift or a ghost changes the
    // countdown.
    auto& bonus = Widgets::Label(game, "Bonus", Centre(kRelogioAt + glm::vec2(0, -130), {240, 90}), "", Look::kHeading, Look::kInk, true);
    Motion::PopIn(bonus.Object(), 0, 0.35f, 0.4f);
    bonus.Object().SetActive(false);
    placar.bonus = &bonus;
    placar.tique = engine.Clips().Get("fx:tick");

    const Widgets::CounterParts round = Widgets::Counter(game, "Rodada", {kEsquerdaX, 215}, "📦");
    placar.rodada = &round.text;
    for (int k = 0; k < Game7_Principal::kErros; ++k) {
        // Subtracting 1 centres a row of three on the column: -1005, -885 and -765. Another number
        // of hearts would need another shift.
        auto& heart = Widgets::Emoji(game, "Vida" + std::to_string(k), Centre({kEsquerdaX + 120.0f * (k - 1), 70}, {100, 100}),
                                     Game7Placar::kVida);
        Motion::GrowIn(heart.Object(), 0, 0.3f);
        placar.vidas.emplace_back(&heart);
    }
    // What the maze holds, and what it does to the countdown.
    const struct {
        // The amounts are plain text, not read from the controller, so a change to what a gift or
        // a ghost does must be made here too.
        const char* name;
        const char* emoji;
        const char* text;
        float y;
    } legenda[] = {{"LegendaPresente", "🎁", "+10", -140}, {"LegendaFantasma", "👻", "-5", -290}};
    for (const auto& item : legenda) {
        SceneObject& chip = Widgets::Panel(game, item.name, Centre({kEsquerdaX, item.y}, {300, 120}), {1, 1, 1, 0.75f}, 60).Object();
        Widgets::Emoji(chip, "Icone", LayoutRect::At({0, 0.5f}, {70, 0}, {80, 80}), item.emoji);
        Widgets::Label(chip, "Texto", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {50, 0}, {-110, 0}}, std::string(item.text) + " s",
                       Look::kBody, Look::kInk, true);
    }
}

// Builds the question panel, hidden at first. The shade's upper edge is 467 - 85 - 12 = 370 above
// the centre, 12 below the friends' buttons, and the card's is at -96 + 430 = 334, so neither
// covers a friend.
void Question(SceneObject& canvas, Game7_Principal& jogo) {
    SceneObject& pergunta = Layer(canvas, "CanvasPergunta");
    // Sits on the layer that is switched on and off, so its OnEnable and OnDisable follow each
    // opening and closing of the question.
    auto& painel = pergunta.AddComponent<Game7Painel>();
    painel.jogo = &jogo;
    // The shade stops short of the friends, who can still be asked while a question is open.
    Widgets::Panel(pergunta, "Sombra", LayoutRect{{0, 0}, {1, 0.5f}, {0.5f, 0}, {0, 0}, {0, kAmigosY - kAmigo.y / 2 - 12}},
                   kSombraMaze, 0)
        .shadow = 0;
    SceneObject& cartao = Widgets::Panel(pergunta, "Cartao", Centre({0, -96}, {1800, 860})).Object();
    Motion::PopIn(cartao, 0, 0.3f, 0.8f);
    auto& bolha = Widgets::GradientPanel(cartao, "Bolha", Centre({-620, 190}, {340, 340}), Look::kSkyTop, Look::kSea, 170);
    bolha.shape = engine::Shape::Circle;
    auto& figura = Widgets::Emoji(bolha.Object(), "ImgPergunta", Centre({0, 0}, {260, 260}), "");
    Motion::PopIn(figura.Object(), 0.1f, 0.35f, 0.4f);
    jogo.ImgPergunta = &figura;
    painel.figura = &figura.Object();
    auto& texto = Widgets::Label(cartao, "TxtPergunta", Centre({210, 190}, {1180, 300}), "", 70, Look::kInk, true);
    // Long sentences shrink from 70 down to 44 at the least, to fit three lines.
    texto.fit = true;
    texto.minFontSize = 44;
    texto.maxLines = 3;
    jogo.TxtPergunta = &texto;
    auto& selo = Widgets::Emoji(cartao, "Selo", LayoutRect::At({1, 1}, {-70, -70}, {130, 130}), Game7Painel::kCerto);
    Motion::PopIn(selo.Object(), 0, 0.28f, 0);
    selo.Object().SetActive(false);
    painel.selo = &selo;

    const engine::Ref<Game7_Principal> ref(&jogo);
    const engine::Ref<Game7Painel> view(&painel);
    const std::size_t count = jogo.Lista.size();
    // Rounds up, so an odd number puts the extra answer in the upper row: nine give 5 and 4, ten
    // give 5 and 5.
    const std::size_t porLinha = (count + 1) / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t linha = i / porLinha;
        const std::size_t coluna = i % porLinha;
        // Each row is centred by its own length. With nine answers the upper row runs from -680 to
        // 680 and the lower from -510 to 510.
        const std::size_t nessa = linha == 0 ? porLinha : count - porLinha;
        const float x = (static_cast<float>(coluna) - static_cast<float>(nessa - 1) * 0.5f) * 340;
        auto& button = Widgets::MakeButton(cartao, "Resposta" + std::to_string(i), Centre({x, linha == 0 ? -100.0f : -270.0f}, {320, Look::kMinTouch + 4}),
                                           "", Look::kSunny, Look::kButton);
        // Must be added before the panel's handler: TestarAcerto judges the press, and Julgou then
        // marks the button by that judgement.
        button.onClick.Add([ref](SceneObject& owner) {
            if (ref) ref->TestarAcerto(owner);
        });
        button.onClick.Add([view](SceneObject& owner) {
            if (view) view->Julgou(owner);
        });
        SceneObject& object = button.Object();
        object.FindChild("Label")->GetComponent<engine::TextLabel>()->maxLines = 1;
        Motion::PopIn(object, 0.05f + 0.03f * static_cast<float>(i), 0.3f, 0.5f);
        // Both lists take the buttons in the same order, so an index means the same answer in the
        // controller and in the panel.
        jogo.BotoesResp.emplace_back(&object);
        painel.respostas.emplace_back(&object);
    }
    // Catches every press on the answers while one is judged.
    auto& bloqueio = Widgets::Panel(cartao, "telaBloqueio", Centre({0, -185}, {1760, 340}), {1, 1, 1, 0}, 0);
    // Fully transparent, yet it still takes presses, as raycastTarget is left alone here. It spans
    // y from -355 to -15 and is made after the answers, so it lies over both rows once switched
    // on.
    bloqueio.shadow = 0;
    bloqueio.Object().SetActive(false);
    jogo.telaBloqueio = &bloqueio.Object();
    // Switched off only once the panel is complete; the controller opens it through
    // CanvasPergunta.
    pergunta.SetActive(false);
    jogo.CanvasPergunta = &pergunta;
}

}  // namespace

// Builds the scene from the content file. The objects keep copies of what they need, so the
// content itself can go when this returns.
void BuildGame7Scene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    // Loaded before anything is created, so a file that is refused throws while the scene is still
    // untouched.
    Game7Content content = Game7Content::Load(engine.GetResources(), engine.Clips());

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    controle.AddComponent<engine::AudioPlayer>();
    auto& jogo = controle.AddComponent<Game7_Principal>();
    jogo.AudioAcerto = engine.Clips().Get("fx:right");
    jogo.AudioErro = engine.Clips().Get("fx:wrong");
    jogo.AudioDano = engine.Clips().Get("fx:whoosh");
    jogo.AudioPresente = engine.Clips().Get("fx:pass");
    // Set before the builders run: Friends and Question make one button per entry, and Counters
    // reads Tempo. The list is copied, not moved, because Opening still reads content.Lista at the
    // end.
    jogo.Lista = content.Lista;
    jogo.Tempo = content.Tempo;

    SceneObject& game = Layer(canvas, "Jogo");
    auto& placar = game.AddComponent<Game7Placar>();
    placar.jogo = &jogo;
    Friends(game, jogo, placar);
    Counters(game, jogo, placar, engine);
    SceneObject& maze = Maze(game, content, jogo, placar);
    // Needs the maze finished, as the avatar is looked up by the name "Player" that Avatar gives
    // it.
    Arrows(game, *maze.FindChild("Player")->GetComponent<Game7_MovePlayer>(), placar);
    // The layers are made from the bottom up: the game, then the question, then the opening card
    // over both.
    Question(canvas, jogo);
    jogo.CanvasInicio = &Opening(canvas, content, jogo);

    // Adds a copy and leaves the template as it is; when there is no template called "Voltar", the
    // scene goes without.
    if (const SceneObject* back = engine.templates.Get("Voltar")) scene.Add(back->Clone());
}

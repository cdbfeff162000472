#include "screens/PontuacaoScene.hpp"

#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "screens/Pontuacao.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Above the scene that opens the board (0), under the prompt (500) and the loading overlay (1000).
constexpr int kBoardOrder = 50;
constexpr int kColumns = 8;
constexpr glm::vec2 kTile{210, 270};
constexpr float kGap = 24;
constexpr engine::Color kTileColor = Look::kCard;
constexpr float kCloseMark = 120;

void Header(SceneObject& card, Pontuacao& board) {
    Widgets::Emoji(card, "Trofeu", LayoutRect::At({0, 1}, {120, -110}, {140, 140}), "🏆");
    auto& title =
        Widgets::Label(card, "Titulo", LayoutRect::At({0, 1}, {600, -110}, {760, 140}),
                       Trilingual::Pick(Pontuacao::kTitulo, Estaticos3D::IDIOMA), Look::kHeading, Look::kInk, true);
    title.align = engine::TextAlign::Left;
    SceneObject& student =
        Widgets::Panel(card, "Aluno", LayoutRect::At({1, 1}, {-580, -110}, {700, 130}), kTileColor, 65).Object();
    Widgets::Emoji(student, "Rosto", LayoutRect::At({0, 0.5f}, {75, 0}, {90, 90}), "🙂");
    // Left empty, as the board writes the student name when it is created.
    board.TxtNome = &Widgets::Label(student, "TxtNome", LayoutRect::At({0.5f, 0.5f}, {50, 0}, {560, 120}), "",
                                    Look::kBody, Look::kSeaDeep, true);
    board.TxtNome->fit = true;
    board.TxtNome->maxLines = 1;
}

/// Tile of game n: its number, its picture, its best score and a star for a pass.
void Tile(SceneObject& grid, int n, Pontuacao& board) {
    const int column = (n - 1) % kColumns;
    const int row = (n - 1) / kColumns;
    // Centre of the tile, measured from the grid's top left corner with y pointing up, hence the
    // minus. Game 10 is in column 1, row 1: x = 234 + 105 = 339 and y = -(294 + 135) = -429.
    const glm::vec2 at{column * (kTile.x + kGap) + kTile.x / 2, -(row * (kTile.y + kGap) + kTile.y / 2)};
    const std::string number = std::to_string(n);
    SceneObject& tile =
        Widgets::Panel(grid, "Jogo" + number, LayoutRect::At({0, 1}, at, kTile), kTileColor, 36).Object();
    Widgets::Label(tile, "Numero" + number, LayoutRect::At({0, 1}, {42, -36}, {70, 56}), number, Look::kSmall,
                   Look::kSeaDeep, true);
    Widgets::Emoji(tile, "Icone" + number, LayoutRect::At({0.5f, 1}, {0, -104}, {112, 112}), GameArt::Emoji(n));
    // Appended, not placed by n, so the tiles must be made from 1 upward without gaps for game n
    // to land at n - 1.
    board.ListaChecks.emplace_back(&Widgets::Label(
        tile, "Score" + number, LayoutRect::At({0.5f, 0}, {0, 62}, {190, 100}), "0", Look::kTitle, Look::kInk, true));
    auto& star = Widgets::Emoji(tile, "Estrela" + number, LayoutRect::At({1, 1}, {-38, -38}, {64, 64}), "⭐");
    // Hidden until the board finds a passing score for this game.
    star.Object().SetActive(false);
    board.Estrelas.emplace_back(&star.Object());
}

void Footer(SceneObject& card, Pontuacao& board) {
    SceneObject& total =
        Widgets::Panel(card, "TotalCaixa", LayoutRect::At({0, 0}, {360, 250}, {560, 170}), Look::kSunny.top, 85)
            .Object();
    Widgets::Label(total, "TotalTitulo", LayoutRect::At({0, 0.5f}, {170, 0}, {280, 120}),
                   Trilingual::Pick("Total|Total|Total", Estaticos3D::IDIOMA), Look::kHeading, Look::kInk, true);
    board.Tot = &Widgets::Label(total, "Tot", LayoutRect::At({1, 0.5f}, {-130, 0}, {220, 150}), "0", Look::kTitle,
                                Look::kInk, true);
    // The notice is a strip from 25 to 135 units above the card's bottom edge, clear of the
    // total's box, which starts at 165. It can be nearly as wide as the card because nothing else
    // sits that low.
    board.Aviso = &Widgets::Label(card, "Aviso", LayoutRect::At({0.5f, 0}, {0, 80}, {1840, 110}), "", Look::kSmall,
                                  Look::kInkSoft);
}

}  // namespace

void BuildPontuacaoScene(engine::Scene& scene) {
    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas", kBoardOrder);
    Widgets::AddDispatcher(scene);
    Pontuacao& board = scene.Create("Placar").AddComponent<Pontuacao>();
    const engine::Ref<Pontuacao> ref(&board);

    // The backdrop is the board's page. It catches the pointer, so nothing of the scene below reacts
    // while the board is open, and being opaque it spares drawing that scene.
    Widgets::Backdrop(canvas, Look::kSkyTop, Look::kSkyBottom);

    SceneObject& card = canvas.CreateChild("Cartao");
    card.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {1980, 1150});
    Motion::PopIn(card, 0, 0.3f, 0.9f);
    Header(card, board);

    SceneObject& grid = card.CreateChild("Grade");
    const glm::vec2 gridSize{kColumns * kTile.x + (kColumns - 1) * kGap, 2 * kTile.y + kGap};
    grid.rect = LayoutRect::At({0.5f, 1}, {0, -210 - gridSize.y / 2}, gridSize);
    for (int n = 1; n <= StoredKeys::kGames; ++n) Tile(grid, n, board);
    Footer(card, board);

    auto& share = Widgets::MakeButton(card, "Share", LayoutRect::At({1, 0}, {-360, 250}, {560, 170}),
                                      Trilingual::Pick("Share|Compartilhar|Compartir", Estaticos3D::IDIOMA),
                                      Look::kCalm, Look::kButton, "📤");
    auto& close = Widgets::MakeButton(card, "Close", LayoutRect::At({1, 1}, {-110, -110}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "×",
                                      Look::kDanger, kCloseMark);
    Widgets::Bind(share, ref, &Pontuacao::ClicouComp);
    Widgets::Bind(close, ref, &Pontuacao::ClicouVoltar);
    close.back = true;
    board.Bts = {&share.Object(), &close.Object()};
}

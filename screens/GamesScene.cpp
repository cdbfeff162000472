/*
 * Lays out the games menu and connects it to its Games component. The top bar's buttons and the
 * tiles call that component through a Ref, and the check marks go into its ListaChecks for
 * OnCreate to switch on. Tiles are built in game order, which fixes their place, their delay and
 * their slot in that list.
 */
#include "screens/GamesScene.hpp"

#include "frame/GameArt.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "screens/Games.hpp"
#include "screens/BotaoSom.hpp"
#include "screens/Scenery.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {
constexpr int kColumns = 8;
constexpr glm::vec2 kTile{230, 250};
constexpr float kGap = 26;
/// The tiles pop in one after another, quickly.
constexpr float kTileDelay = 0.03f;
}  // namespace

void BuildGamesScene(engine::Scene& scene) {
    SceneObject& canvas = MenuCanvas(scene);
    AddSoundButton(canvas);
    // The score board's button takes the sun's corner; the sun shines whole between it and the name.
    canvas.FindChild("Sol")->rect = LayoutRect::At({1, 1}, {-410, -135}, {170, 170});
    SceneObject& controle = scene.Create("Menu");
    Games& games = controle.AddComponent<Games>();
    const engine::Ref<Games> ref(&games);

    auto& back = Widgets::MakeButton(canvas, "Back", LayoutRect::At({0, 1}, {130, -130}, {170, Look::kMinTouch + 4}), "", Look::kLight,
                                     Look::kButton, "⬅️");
    Widgets::Bind(back, ref, &Games::Volta);
    back.back = true;
    auto& help = Widgets::MakeButton(canvas, "BtnAjuda", LayoutRect::At({0, 1}, {330, -130}, {Look::kMinTouch + 4, Look::kMinTouch + 4}),
                                     "?", Look::kCalm, Look::kTitle);
    Widgets::Bind(help, ref, &Games::ClicouAjuda);
    auto& score = Widgets::MakeButton(canvas, "BtnScore", LayoutRect::At({1, 1}, {-150, -130}, {210, Look::kMinTouch + 4}), "",
                                      Look::kSunny, Look::kButton, "🏆");
    Widgets::Bind(score, ref, &Games::ClicouScore);
    Widgets::Panel(canvas, "Jogador", LayoutRect::At({0.5f, 1}, {0, -130}, {900, 140}), Look::kCard, 70);
    Widgets::Emoji(canvas, "Rosto", LayoutRect::At({0.5f, 1}, {-360, -130}, {100, 100}), "🙂");
    auto& nome = Widgets::Label(canvas, "Nome", LayoutRect::At({0.5f, 1}, {50, -130}, {700, 140}), Estaticos3D::Logado,
                                Look::kHeading, Look::kInk, true);
    nome.fit = true;
    nome.maxLines = 1;

    SceneObject& grid = canvas.CreateChild("Grade");
    // Eight tiles of 230 and seven gaps of 26 make 2022. The height allows for two rows, so more
    // than sixteen games would run out of the grid.
    const float width = kColumns * kTile.x + (kColumns - 1) * kGap;
    grid.rect = LayoutRect::At({0.5f, 0.5f}, {0, -40}, {width, 2 * kTile.y + kGap});
    for (int n = 1; n <= StoredKeys::kGames; ++n) {
        const int column = (n - 1) % kColumns;
        const int row = (n - 1) / kColumns;
        // Tile centres are measured from the grid's top left corner, with y negative downwards.
        // Game 10 is in column 1, row 1: x = 256 + 115 = 371, y = -(276 + 125) = -401.
        const glm::vec2 at{column * (kTile.x + kGap) + kTile.x / 2, -(row * (kTile.y + kGap) + kTile.y / 2)};
        auto& button = Widgets::MakeButton(grid, "BtnGame" + std::to_string(n), LayoutRect::At({0, 1}, at, kTile),
                                           GameArt::ShortName(n, Estaticos3D::IDIOMA), Look::kLight, Look::kSmall);
        SceneObject& tile = button.Object();
        Motion::PopIn(tile, kTileDelay * static_cast<float>(n - 1));
        SceneObject& name = *tile.FindChild("Label");
        // Two lines of the smallest text, under the picture.
        name.rect = LayoutRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 14}, {-12, 102}};
        auto& label = *name.GetComponent<engine::TextLabel>();
        label.color = Look::kSeaDeep;
        label.minFontSize = Look::kMinText;
        label.maxLines = 2;
        Widgets::Emoji(tile, "Icon", LayoutRect::At({0.5f, 1}, {0, -74}, {110, 110}), GameArt::Emoji(n));
        // The game's number, small, in the top-left corner: teachers name the games by number.
        SceneObject& badge = Widgets::Panel(tile, "Numero", LayoutRect::At({0, 1}, {36, -36}, {64, 64}), Look::kSand, 32).Object();
        badge.GetComponent<engine::Picture>()->shadow = 0;
        // Lets a press on the number reach the tile below.
        badge.GetComponent<engine::Picture>()->raycastTarget = false;
        Widgets::Label(badge, "Texto", LayoutRect::Fill(), std::to_string(n), Look::kSmall, Look::kSeaDeep, true);
        auto& check = Widgets::Emoji(tile, "Check" + std::to_string(n), LayoutRect::At({1, 1}, {-18, -18}, {84, 84}), "✅");
        check.Object().SetActive(false);
        // Appended once per game in ascending order, so game n lands at n - 1, where
        // Games::OnCreate looks. The list has to be filled before OnCreate runs, or the marks stay
        // hidden.
        games.ListaChecks.emplace_back(&check.Object());
        // n is copied, so a tile keeps its own number after the loop has moved on.
        button.onClick.Add([ref, n](SceneObject&) {
            if (ref) ref->ClicouGame(n);
        });
    }
}

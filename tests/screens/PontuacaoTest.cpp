/*
 * Opens the score board over the games menu and checks its scores, its texts and the sharing of
 * its picture. A recording platform takes the place of the real one: Share hides the buttons, has
 * the picture captured, hands file and text to the platform and shows the buttons again, and the
 * tests read each stage from what was recorded. Player, language and stored scores are set first,
 * since the board reads them when it opens or shares.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/engine/resource/TempFolder.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Records, besides what was asked, whether the board's buttons were on screen when the picture was
/// taken; a capture can be made to fail.
class WatchingPlatform : public engine::RecordingPlatform {
public:
    bool CaptureScreen(const std::string& path) override {
        // A button counts as shown only if it exists and its parents are active too, so hiding a
        // parent would do as well as hiding the button.
        const auto shown = [](const char* name) {
            const engine::SceneObject* object = engine::Engine::Get().FindPath(name);
            return object && object->ActiveInHierarchy();
        };
        buttonsShownAtCapture = shown("Share") || shown("Close");
        // The base class is called even for a capture that is to fail, so the requested path is
        // recorded either way. Its own result is ignored in favour of the one the test chose.
        RecordingPlatform::CaptureScreen(path);
        return captureWorks;
    }
    bool captureWorks = true;
    // Starts as true, so a test that expects false also fails when no capture took place.
    bool buttonsShownAtCapture = true;
};

class PontuacaoTest : public ::testing::Test {
protected:
    PontuacaoTest() {
        // The engine takes ownership, so the plain pointer is fetched before the move, which
        // leaves the unique_ptr empty. It stays valid for as long as the engine keeps this
        // platform.
        auto watching = std::make_unique<WatchingPlatform>();
        platform = watching.get();
        h.Engine().SetPlatform(std::move(watching));
        h.Engine().persistentFolder = folder.Root();
        Estaticos3D::Logado = "Maria";
    }
    // Goes through the menu's own button, so the board lies over the menu with both scenes loaded,
    // as the tests on closing and on clicks behind it need.
    void OpenFromGames() {
        h.Load("Games");
        h.Click("BtnScore");
        ASSERT_EQ(h.TopScene(), "Pontuacao");
    }
    /// Presses Share and lets the whole share routine run.
    void Share() {
        h.Click("Share");
        // The routine goes on after the click, so time has to pass before its results can be read.
        h.Run(0.3);
    }

    Harness h;
    TempFolder folder;
    WatchingPlatform* platform = nullptr;
};

struct BoardCase {
    const char* name;
    std::map<std::string, int> stored;
    std::map<int, int> best;  ///< game -> shown score; every other game shows 0
    int total;
};

class PontuacaoBoardTest : public PontuacaoTest, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(PontuacaoBoardTest, ShowsEachBestScoreTheirTotalAndAStarForAPass) {
    for (const auto& [key, value] : GetParam().stored) h.Store().SetInt(key, value);
    OpenFromGames();
    for (int n = 1; n <= 16; ++n) {
        const auto found = GetParam().best.find(n);
        // A game without an expected entry must show 0, so the case tables name only the games
        // that matter.
        const int best = found == GetParam().best.end() ? 0 : found->second;
        EXPECT_EQ(h.Text("Score" + std::to_string(n)), std::to_string(best)) << n;
        // A star needs at least 7, and games below that must have theirs hidden.
        EXPECT_EQ(h.Active("Estrela" + std::to_string(n)), best >= 7) << n;
    }
    EXPECT_EQ(h.Text("Tot"), std::to_string(GetParam().total));
}

// Only keys with the exact name count: in the second case the scores of "Pedro" and "maria" are
// left out, and the total is 10 + 7 + 0 = 17. The third case takes in the last game, whose 6 adds
// to the total of 14 but earns no star.
INSTANTIATE_TEST_SUITE_P(
    Profiles, PontuacaoBoardTest,
    ::testing::Values(
        BoardCase{"NewProfile", {}, {}, 0},
        BoardCase{
            "ThreeGames",
            {{"Maria_Game_1", 10}, {"Maria_Game_2", 7}, {"Maria_Game_3", 0}, {"Pedro_Game_4", 9}, {"maria_Game_5", 8}},
            {{1, 10}, {2, 7}, {3, 0}},
            17},
        BoardCase{"LastGameAndSix", {{"Maria_Game_16", 6}, {"Maria_Game_9", 8}}, {{9, 8}, {16, 6}}, 14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PontuacaoTest, TheNameLabelShowsTheStudent) {
    Estaticos3D::Aluno = "Ana Clara";
    OpenFromGames();
    EXPECT_EQ(h.Text("TxtNome"), "Ana Clara");
}

TEST_F(PontuacaoTest, TheBoardAndItsPictureNameThePlayerWhoEnteredTheProfile) {
    for (const char* player : {"Lucas", "Beatriz"}) {  // a second profile in the same run takes its place
        h.Load("Main");
        h.Click("Nome");
        h.Type(std::string(" ") + player + " ");  // the blanks around a name are not part of it
        h.Click("With3D");
        h.Click("Play");
        ASSERT_EQ(h.TopScene(), "Games");
        h.Click("BtnScore");
        EXPECT_EQ(h.Text("TxtNome"), player);
        Share();
        EXPECT_EQ(platform->captured, folder.Root() + "/" + player + "_save.png");
        // The click on the toggle flips the mode rather than setting it. Without this line the
        // second round would turn N back into S, and Play would lead to the tutorial instead of
        // the games menu.
        Estaticos3D::COM3D = "S";
    }
}

TEST_F(PontuacaoTest, CloseUncoversTheGamesMenu) {
    OpenFromGames();
    ASSERT_EQ(h.Engine().LoadedScenes().size(), 2u);
    h.Click("Close");
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(h.Engine().LoadedScenes().size(), 1u);
}

TEST_F(PontuacaoTest, NothingOfTheMenuBehindTheBoardReacts) {
    OpenFromGames();
    // The menu's score button lies under the board's own Close button, so it is left out.
    std::vector<std::string> behind = {"Back"};
    for (int n = 1; n <= 16; ++n) behind.push_back("BtnGame" + std::to_string(n));
    for (const auto& button : behind) {
        h.Click(button);
        ASSERT_EQ(h.Engine().LoadedScenes().size(), 2u) << button;
        EXPECT_EQ(h.TopScene(), "Pontuacao") << button;
    }
    // No game may have been chosen by the clicks, even though the scene on top never changed.
    EXPECT_EQ(Estaticos3D::GameAtual, 0);
}

TEST_F(PontuacaoTest, ShareHandsThePictureWithoutTheButtonsAndTheTextToThePlatform) {
    // The slash would split the path into folders, so it must appear as %2F in the file name.
    Estaticos3D::Logado = "Ana/Bia";
    OpenFromGames();
    h.Click("Share");
    EXPECT_FALSE(h.Active("Share"));
    EXPECT_FALSE(h.Active("Close"));
    // Right after the click the buttons are already hidden but nothing has been shared. The
    // picture comes later, so that it is taken without them.
    EXPECT_EQ(platform->shares, 0);
    h.Run(0.3);

    const std::string file = folder.Root() + "/Ana%2FBia_save.png";
    EXPECT_EQ(platform->captured, file);
    EXPECT_FALSE(platform->buttonsShownAtCapture);
    EXPECT_EQ(platform->sharedFile, file);
    EXPECT_EQ(platform->sharedText, "My Score - Quellmoor");
    EXPECT_EQ(h.Text("Aviso"), "Picture saved to " + file + ".");
    EXPECT_TRUE(h.Active("Share"));
    EXPECT_TRUE(h.Active("Close"));

    // Emptied so that the second share has to fill it again; otherwise the old value would pass
    // the check. The path is the same, so a later picture of a player takes the place of the
    // earlier one.
    platform->sharedFile.clear();
    Share();
    EXPECT_EQ(platform->shares, 2);
    EXPECT_EQ(platform->sharedFile, file);
}

TEST_F(PontuacaoTest, TheBoardSaysWhatTheShareFacilityDidInThePlayersLanguage) {
    OpenFromGames();
    const std::string file = folder.Root() + "/Maria_save.png";
    const struct {
        engine::ShareOutcome outcome;
        int idioma;
        std::string said;
    } cases[] = {
        {engine::ShareOutcome::SavedAndTextCopied, 0, "Picture saved to " + file + ". The text is on the clipboard."},
        {engine::ShareOutcome::SavedAndTextCopied, 1, "Imagem salva em " + file + ". O texto está na área de transferência."},
        {engine::ShareOutcome::Saved, 2, "Imagen guardada en " + file + "."},
        // In the page the picture leaves the browser's own folder as a download, under its own name.
        {engine::ShareOutcome::Downloaded, 0, "The picture was downloaded as Maria_save.png."},
        {engine::ShareOutcome::Downloaded, 1, "A imagem foi baixada como Maria_save.png."},
        {engine::ShareOutcome::Downloaded, 2, "La imagen se descargó como Maria_save.png."},
        {engine::ShareOutcome::Handed, 0, ""},
    };
    // All cases run on the same open board, so each message must be made at the moment of sharing,
    // in the language set by then. The last case expects an empty text after a download message,
    // which shows that an old message is cleared.
    for (const auto& c : cases) {
        platform->shareOutcome = c.outcome;
        Estaticos3D::IDIOMA = c.idioma;
        Share();
        EXPECT_EQ(h.Text("Aviso"), c.said);
    }
}

struct FailureCase {
    const char* name;
    bool folderKnown;
    bool captureWorks;
    int idioma;
    std::string message;
};

class PontuacaoFailureTest : public PontuacaoTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PontuacaoFailureTest, WithoutAPictureTheBoardSaysSoSharesNothingAndShowsItsButtons) {
    if (!GetParam().folderKnown) h.Engine().persistentFolder.clear();
    platform->captureWorks = GetParam().captureWorks;
    Estaticos3D::IDIOMA = GetParam().idioma;
    OpenFromGames();
    Share();
    // Without a folder no capture is even tried, so no path is recorded. When the capture itself
    // fails the path is there, but nothing may be shared.
    EXPECT_EQ(platform->captured.empty(), !GetParam().folderKnown);
    EXPECT_EQ(platform->shares, 0);
    EXPECT_EQ(h.Text("Aviso"), GetParam().message);
    EXPECT_TRUE(h.Active("Share"));
    EXPECT_TRUE(h.Active("Close"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PontuacaoFailureTest,
    ::testing::Values(FailureCase{"NoFolder", false, true, 0,
                                  "The picture cannot be saved: there is no folder for it on this device."},
                      FailureCase{"NoFolderInPortuguese", false, true, 1,
                                  "A imagem não pode ser salva: não há uma pasta para ela neste aparelho."},
                      FailureCase{"CaptureFails", true, false, 0, "The picture could not be taken. Please try again."},
                      FailureCase{"CaptureFailsInSpanish", true, false, 2,
                                  "No se pudo hacer la imagen. Inténtalo de nuevo."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PontuacaoTest, TextsFollowTheInterfaceLanguage) {
    Estaticos3D::IDIOMA = 1;
    OpenFromGames();
    EXPECT_EQ(h.Text("Titulo"), "Minhas pontuações");
    EXPECT_EQ(h.Text("Share"), "Compartilhar");
    EXPECT_EQ(h.Text("TotalTitulo"), "Total");
}

TEST_F(PontuacaoTest, TheLongestWideStudentNameFitsItsBox) {
    // Twenty is the most the name field accepts, and W is among the widest letters, so this stands
    // for the worst case a player can type.
    Estaticos3D::Aluno = std::string(20, 'W');
    OpenFromGames();
    h.Run(1);
    // Makes sure the long name is really on the board, as the search for overflowing texts would
    // find nothing if the label were empty.
    ASSERT_EQ(h.Text("TxtNome"), Estaticos3D::Aluno);
    for (const engine::TextOverflow& overflow : engine::OverflowingTexts(h.Engine()))
        ADD_FAILURE() << overflow.object->Path() << " overflows its box";
}

}  // namespace

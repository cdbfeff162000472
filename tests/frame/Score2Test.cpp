/*
 * Opens the result screen with a given number of points and checks what it stores, plays, shows
 * and leads to. Input goes in through the static fields of Estaticos3D and the harness's store,
 * which are filled before the scene loads because the screen acts on them as it opens. Results are
 * read back from the store, the mixer's list of played clips and the scene's objects. A table of
 * cases drives the checks that hold for every score, with more than 6 points as a pass; separate
 * tests cover random choice, languages, layout, slow or failing saves and the ways out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "frame/Score2.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

// The sum in these phrases is the amount that the cases below expect a pass to add to the money,
// so the two change together.
const std::set<std::string> kFrasesGanhou{"Congratulations! You've got 10 dollars.", "Awesome! You've got 10 dollars.",
                                          "Great! You've got 10 dollars.", "Good job! You've got 10 dollars.",
                                          "Excellent! You've got 10 dollars."};
const std::string kFrasePerdeu = "Sorry. Would you like to try again?";

/// The shown labels that read `pontos`, alone or after "Score: ".
int PointsShown(const engine::Engine& engine, int pontos) {
    const std::string points = std::to_string(pontos);
    int shown = 0;
    const std::function<void(const engine::SceneObject&)> walk = [&](const engine::SceneObject& object) {
        // Ends the walk at an inactive object, so labels under a hidden parent are not counted
        // even when their own flag is on.
        if (!object.ActiveSelf()) return;
        const auto* label = object.GetComponent<engine::TextLabel>();
        // The whole text must match. With 10 points, the phrase "You've got 10 dollars." holds the
        // number but does not count as a second display of the score.
        if (label && label->enabled && (label->text == points || label->text == "Score: " + points)) ++shown;
        for (const auto& child : object.Children()) walk(*child);
    };
    for (const engine::SceneObject* canvas : engine::CanvasesInDrawOrder(engine)) walk(*canvas);
    return shown;
}

/// The object's rectangle on the screen: lowest and highest corner, pixels.
std::pair<glm::vec2, glm::vec2> Bounds(const engine::SceneObject& object) {
    const auto corners = engine::WorldCorners(object);
    // Starting from a real corner and folding in the others gives the right box whatever order the
    // corners come in, also for a turned object.
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

std::set<std::string> Ids(const std::vector<engine::SoundClip>& clips) {
    std::set<std::string> ids;
    for (const auto& clip : clips) ids.insert(clip.id);
    return ids;
}

/// The result screen of Maria's game 4, opened with `pontos`.
class ResultScreen {
public:
    explicit ResultScreen(Harness& h) : h_(h) {
        // The player and the game make up the store keys that the tests use: "Maria_Game_4" for
        // the best score and "Maria_Grana" for the money.
        Estaticos3D::Logado = "Maria";
        Estaticos3D::GameAtual = 4;
    }
    /// Opens the screen and lets its jingle and the start of its line play.
    void Open(int pontos) {
        OpenOnly(pontos);
        h_.Run(kJingleAndLine);
    }
    // Stops right after the load, for tests that watch the jingle begin or a save still under way.
    void OpenOnly(int pontos) {
        Estaticos3D::PONTOS = pontos;
        // Cleared before the load, because the jingle can start during it; clearing afterwards
        // would lose that entry.
        h_.Mixer().played.clear();
        h_.Load("Score");
    }
    // Seconds. This must outlast both jingles, or ResultClips() would still be empty after Open().
    static constexpr double kJingleAndLine = 1.5;
    // Looked up at each call, so it belongs to the scene opened last.
    Score2& Screen() const { return *h_.Get("Controle").GetComponent<Score2>(); }
    /// The result clips that played, of either list.
    std::vector<std::string> ResultClips() const {
        // Both lists are searched, so a clip from the wrong one is reported as well; the jingles
        // and other sounds are left out.
        const auto pass = Ids(Screen().AudiosCorretos), fail = Ids(Screen().AudiosErros);
        std::vector<std::string> played;
        for (const auto& id : h_.Mixer().played)
            if (pass.count(id) || fail.count(id)) played.push_back(id);
        return played;
    }

private:
    Harness& h_;
};

// One result and the store around it. An empty "before" means the key is not written in advance,
// and an empty "after" means the key must not exist, which is not the same as holding 0.
struct ScoreCase {
    const char* name;
    int pontos;
    std::optional<int> bestBefore, moneyBefore;
    std::optional<int> bestAfter, moneyAfter;
};

class Score2Test : public ::testing::TestWithParam<ScoreCase> {
protected:
    Harness h;
    ResultScreen screen{h};

    void SetUp() override {
        const ScoreCase& c = GetParam();
        // These writes must come before Open(), which compares the points with the stored best and
        // adds to the stored money.
        if (c.bestBefore) h.Store().SetInt("Maria_Game_4", *c.bestBefore);
        if (c.moneyBefore) h.Store().SetInt("Maria_Grana", *c.moneyBefore);
        // A pass must store this position and a fail must leave its three keys unwritten.
        Estaticos3D::Ultima_Pos = {255, 0.5f, 1800};
        h.Mixer().SetPaused(true);  // as the world may leave it
        screen.Open(c.pontos);
    }
    bool Passed() const { return GetParam().pontos > 6; }
    // Asks for the key first, so a value never written comes back empty and cannot be mistaken for
    // a stored 0.
    std::optional<int> Stored(const std::string& key) {
        if (!h.Store().HasKey(key)) return std::nullopt;
        return h.Store().GetInt(key);
    }
};

// The best score becomes the higher of old and new, while the money grows by 10 on a pass whatever
// the best was: 7 points against a best of 9 keep the 9 and still take the money from 0 to 10.
TEST_P(Score2Test, RaisesTheBestScoreAndPaysOnEveryPass) {
    EXPECT_EQ(h.Text("Info"), std::to_string(GetParam().pontos));
    EXPECT_EQ(Stored("Maria_Game_4"), GetParam().bestAfter);
    EXPECT_EQ(Stored("Maria_Grana"), GetParam().moneyAfter);
    EXPECT_FALSE(h.Mixer().Paused());
    if (Passed()) {
        EXPECT_FLOAT_EQ(h.Store().GetFloat("Maria_X"), 255);
        EXPECT_FLOAT_EQ(h.Store().GetFloat("Maria_Y"), 0.5f);
        EXPECT_FLOAT_EQ(h.Store().GetFloat("Maria_Z"), 1800);
    } else {
        EXPECT_FALSE(h.Store().HasKey("Maria_X") || h.Store().HasKey("Maria_Y") || h.Store().HasKey("Maria_Z"));
    }
    EXPECT_EQ(Estaticos3D::GRANA, 0);  // the world reloads the money from the store
}

TEST_P(Score2Test, PlaysOneClipOfTheRightList) {
    const auto played = screen.ResultClips();
    ASSERT_EQ(played.size(), 1u);
    // The clip is drawn at random, so the test asks for membership of the right list and not for
    // one id.
    const auto& list = Passed() ? screen.Screen().AudiosCorretos : screen.Screen().AudiosErros;
    EXPECT_TRUE(Ids(list).count(played[0])) << played[0];
}

TEST_P(Score2Test, PlaysThePassOrFailJingleAndTheLineWhenItIsOver) {
    const std::string jingle = Passed() ? "fx:pass" : "fx:fail";
    // Opened a second time because SetUp() has already run past the jingle. A pass pays again
    // here, which this test does not look at.
    screen.OpenOnly(GetParam().pontos);
    EXPECT_EQ(h.Mixer().played, std::vector<std::string>{jingle});
    const double length = (Passed() ? screen.Screen().AudioGanhou : screen.Screen().AudioPerdeu).length;
    ASSERT_GT(length, 0);
    // Stops one frame short of the jingle's end; the two steps that follow go one frame beyond it,
    // so the line must start within that narrow span.
    h.Run(length - Harness::kFrame);
    EXPECT_EQ(h.Mixer().played, std::vector<std::string>{jingle}) << "the line waits for the jingle";
    h.Steps(2);
    ASSERT_EQ(h.Mixer().played.size(), 2u);
    // Shows that the second sound is a result clip and that no other one played.
    EXPECT_EQ(screen.ResultClips(), std::vector<std::string>{h.Mixer().played[1]});
}

TEST_P(Score2Test, ShowsThePhraseBoxAndThePointsOnce) {
    EXPECT_EQ(PointsShown(h.Engine(), GetParam().pontos), 1);
    EXPECT_EQ(h.Active("BoxGanhou"), Passed());
    EXPECT_EQ(h.Active("BoxPerdeu"), !Passed());
    if (Passed())
        EXPECT_TRUE(kFrasesGanhou.count(h.Text("TxtFrase"))) << h.Text("TxtFrase");
    else
        EXPECT_EQ(h.Text("TxtFrase"), kFrasePerdeu);
}

// 6 and 7 stand on either side of the pass mark. The case of 10 points moves both values, best 8
// to 10 and money 30 to 40, and the last case moves neither.
INSTANTIATE_TEST_SUITE_P(Points, Score2Test,
                         ::testing::Values(ScoreCase{"ZeroLeavesTheBestMissing", 0, {}, {}, {}, {}},
                                           ScoreCase{"SixFailsWithoutPay", 6, {}, {}, 6, {}},
                                           ScoreCase{"SevenPasses", 7, {}, {}, 7, 10},
                                           ScoreCase{"TenRaisesTheBestAndAddsToTheMoney", 10, 8, 30, 10, 40},
                                           ScoreCase{"EqualToTheBestStillPays", 8, 8, 10, 8, 20},
                                           ScoreCase{"BelowTheBestStillPays", 7, 9, 0, 9, 10},
                                           ScoreCase{"AFailBelowTheBestChangesNothing", 3, 9, 20, 9, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Score2ClipTest, EveryClipOfEachListCanBeChosen) {
    Harness h;
    ResultScreen screen(h);
    for (const int pontos : {7, 2}) {
        std::set<std::string> played;
        for (unsigned seed = 1; seed <= 60; ++seed) {
            // Seeded before the screen opens, as the clip is drawn from this generator. Fixed
            // seeds give the same draws on each run.
            h.Engine().random.Seed(seed);
            screen.Open(pontos);
            for (const auto& id : screen.ResultClips()) played.insert(id);
        }
        // Equality checks both directions: no clip of the list is left out, and none of the other
        // list slips in.
        EXPECT_EQ(played, Ids(pontos > 6 ? screen.Screen().AudiosCorretos : screen.Screen().AudiosErros)) << pontos;
    }
}

// With five phrases and an even draw, 60 openings miss a given phrase with a chance of 0.8 to the
// 60th power, about 1.5 in a million, so a phrase missing here points to the choice and not to bad
// luck.
TEST(Score2ClipTest, EveryPhraseCanBeShownOnAPass) {
    Harness h;
    ResultScreen screen(h);
    std::set<std::string> shown;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        h.Engine().random.Seed(seed);
        screen.Open(9);
        shown.insert(h.Text("TxtFrase"));
    }
    EXPECT_EQ(shown, kFrasesGanhou);
}

// Continue must be there after a pass and after a fail, so the player has a way on from either
// result.
TEST_P(Score2Test, OnlyAFailOffersToTryAgain) {
    EXPECT_EQ(h.Active("TentarDeNovo"), !Passed());
    EXPECT_TRUE(h.Active("Continue"));
}

TEST(Score2TryAgainTest, TryAgainOpensTheSameGamesTitleScreenInThePlayersLanguage) {
    const char* const texts[] = {"Try again", "Tentar de novo", "Intentar de nuevo"};
    for (const bool world : {false, true}) {
        for (int idioma = 0; idioma < 3; ++idioma) {
            Harness h;
            Estaticos3D::COM3D = world ? "S" : "N";
            Estaticos3D::IDIOMA = idioma;
            // 4 points are a fail, without which the button would not be offered.
            ResultScreen(h).Open(4);
            EXPECT_EQ(h.Text("TentarDeNovo"), texts[idioma]);
            h.Click("TentarDeNovo");
            EXPECT_EQ(h.TopScene(), "Titulo");
            // The title screen takes its game from this field, so it must survive the change of
            // scene.
            EXPECT_EQ(Estaticos3D::GameAtual, 4);
            // rfind with position 0 can match only at the very start, so this tests the first word
            // of the instruction: English for 0, Portuguese for 1, Spanish for 2.
            EXPECT_EQ(h.Text("Info").rfind(idioma == 1 ? "Encontre" : idioma == 2 ? "Encuentra" : "Find", 0), 0u)
                << h.Text("Info");
        }
    }
}

TEST(Score2LayoutTest, TheButtonsStandClearOfTheCardOnEveryScreenShape) {
    // The shapes run from 4:3 (1024x768) to about 2.16:1 (2532x1170).
    for (const glm::ivec2 size : {glm::ivec2{1920, 1080}, {1280, 800}, {1024, 768}, {2532, 1170}}) {
        Harness h;
        h.Engine().screenSize = size;
        // A fail, so that Try again is on the screen and can be measured too.
        ResultScreen(h).Open(5);
        h.Run(1);  // the card and the buttons have popped in
        const std::string at = " at " + std::to_string(size.x) + "x" + std::to_string(size.y);
        const auto card = Bounds(h.Get("Score"));
        const auto next = Bounds(h.Get("Continue"));
        // The y axis points up, so this is the gap between the card's lower edge and the button's
        // upper edge. It must exceed 2% of the height: 21.6 pixels on a screen 1080 high.
        EXPECT_GT(card.first.y - next.second.y, 0.02f * static_cast<float>(size.y)) << "Continue touches the card" << at;
        EXPECT_GE(next.first.y, 0) << "Continue leaves the screen" << at;
        // Try again answers the card's question, inside it, clear of the medal with the points.
        const auto again = Bounds(h.Get("TentarDeNovo"));
        EXPECT_GT(again.first.y, card.first.y) << at;
        EXPECT_LT(again.second.y, Bounds(h.Get("Medalha")).first.y) << at;
    }
}

/// A store whose writes a browser is still copying to lasting storage while `copying`; `lost` counts the
/// writes that copies failed to carry.
class CopiedStore : public engine::MemoryStore {
public:
    bool copying = false;
    std::uint64_t lost = 0;
    bool Copying() const override { return copying; }
    // Adds to the base count, so lost copies and refused writes look alike to the screen. `lost`
    // is a running total over all results.
    std::uint64_t Unkept() const override { return MemoryStore::Unkept() + lost; }
};

TEST(Score2SaveTest, EachResultWhoseWritesWereNotKeptSaysSo) {
    const std::pair<int, const char*> languages[] = {{0, "This result could not be saved."},
                                                     {1, "Este resultado não pôde ser salvo."},
                                                     {2, "Este resultado no se pudo guardar."}};
    for (const auto& [language, text] : languages) {
        SCOPED_TRACE(text);
        Harness h(std::make_unique<engine::MemoryStore>(/*keeps=*/false));
        Estaticos3D::IDIOMA = language;
        ResultScreen screen(h);
        // The 8 does not beat the 9 but still writes, because each pass pays. The 5 comes after
        // two results that were not kept and must show no notice of its own.
        for (const int pontos : {9, 8, 5}) {  // two passes, then a fail that raises nothing: it wrote nothing
            screen.Open(pontos);
            EXPECT_EQ(h.Active("TxtNaoSalvo"), pontos != 5) << pontos;
            if (pontos != 5) {
                EXPECT_EQ(h.Text("TxtNaoSalvo"), text);
            }
        }
    }
    // The counterpart with a store that keeps its writes: the notice must not appear on each pass.
    Harness kept;
    ResultScreen(kept).Open(9);
    EXPECT_FALSE(kept.Active("TxtNaoSalvo"));
}

TEST(Score2SaveTest, APassIsToldOnlyOnceItsCopyToLastingStorageIsOver) {
    auto owned = std::make_unique<CopiedStore>();
    // Taken before the store moves into the harness, which owns it from then on; the reference
    // holds as long as `h` lives.
    CopiedStore& store = *owned;
    Harness h(std::move(owned));
    ResultScreen screen(h);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "the copy fails" : "the copy ends well");
        // Set before the screen opens, so the writes made on opening count as still being copied.
        store.copying = true;
        screen.OpenOnly(9);
        h.Steps(5);
        // The store already answers with the new value while the copy is pending: 10 after the
        // first round and 20 after the second, as both passes pay into the same store.
        EXPECT_EQ(h.Store().GetInt("Maria_Grana"), fails ? 20 : 10) << "written at once";
        EXPECT_FALSE(h.Active("BoxGanhou"));
        EXPECT_FALSE(h.Active("Info"));
        EXPECT_TRUE(h.Mixer().played.empty()) << "no jingle yet";
        // The label has its text already although its object is inactive; only the showing waits.
        EXPECT_EQ(h.Text("Info"), "9");
        store.copying = false;
        // Raised before the next step, so the screen meets the end of the copy and the loss in the
        // same frame.
        if (fails) store.lost += 3;
        h.Steps(1);
        EXPECT_TRUE(h.Active("BoxGanhou"));
        EXPECT_EQ(h.Mixer().played, std::vector<std::string>{"fx:pass"});
        EXPECT_EQ(h.Active("TxtNaoSalvo"), fails);
    }
    store.copying = true;  // a copy that never ends holds the result back no longer than kLongestCopy
    screen.OpenOnly(9);
    // Looks 0.1 seconds before and after the limit, which ties the moment of showing to
    // kLongestCopy.
    h.Run(Score2::kLongestCopy - 0.1);
    EXPECT_FALSE(h.Active("BoxGanhou"));
    h.Run(0.2);
    EXPECT_TRUE(h.Active("BoxGanhou"));
    // The three writes lost in the round before are still in Unkept(), so the notice must depend
    // on what was lost since this result opened and not on the total.
    EXPECT_FALSE(h.Active("TxtNaoSalvo"));
}

TEST(Score2VoltaTest, ContinueGoesToTheGamesMenuIn2D) {
    Harness h;
    Estaticos3D::COM3D = "N";
    ResultScreen(h).Open(8);
    h.Click("Continue");
    EXPECT_EQ(h.TopScene(), "Games");
}

TEST(Score2VoltaTest, ContinueInWorldModeUnpausesAndTakesTheWorld) {
    Harness h;
    Estaticos3D::COM3D = "S";
    // Set in advance so that the check below proves that Continue clears it.
    Estaticos3D::Pausa = true;
    ResultScreen(h).Open(8);
    h.Click("Continue");
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_EQ(h.TopScene(), "Game");
}

}  // namespace

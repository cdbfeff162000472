/*
 * Plays Game 14 as a finger would, with clicks, drags and frames of time, then reads the scene,
 * the mixer's list of played clips and the store. A round has a fixed order: the recording plays
 * to its end and unlocks the box, a drop on a photo starts the judgement, and the end of the
 * judgement moves the index on with the box locked again. Listen and Answer wrap that order, while
 * the timing tests step through it by hand. The eighth answer or the third wrong one ends the
 * game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/physics/Body2D.hpp"
#include "games/game14/Apoio14.hpp"
#include "games/game14/Game14.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Rita plays drag the box to the photo from the 2D games menu. A recording takes its own length; a
/// judgement the length of the right clip, at whose end the next round shows, or the result screen.
class Game14Test : public ::testing::Test {
protected:
    Harness h;

    void SetUp() override { h.OpenGame(14, "Rita"); }

    // Looked up anew on each call, because the component belongs to a scene that goes away when
    // the game ends. If it is not there, the exception names the scene now on top instead of a
    // null pointer being followed.
    Game14& Jogo() const {
        auto* jogo = h.Get("Script").GetComponent<Game14>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    Apoio14& Apoio() const { return *h.Get("Caixa").GetComponent<Apoio14>(); }
    // Entry 0 is the right clip and entry 1 the wrong one. A wrong drop is timed by entry 0 as
    // well.
    double Judgement() const { return Jogo().AudioCertoErrado[0].length; }
    /// Presses the speaker and waits until the recording has played.
    void Listen() {
        const double seconds = Jogo().Atual().audioRodada.length;
        h.Click("Ouvir");
        h.Run(seconds + Harness::kFrame);  // the run is counted in whole frames
        // A fatal assertion leaves only this helper; the calling test still goes on to its next
        // line.
        ASSERT_TRUE(Apoio().PodeArrastar);
    }
    /// Listens, drops the box on the right photo or on a wrong one, and waits until the judgement is over.
    void Answer(bool right) {
        Listen();
        const double seconds = Judgement();
        h.Drag("Caixa", right ? "BTN2" : "BTN3");
        // The drag has already used a few frames since the release, so a full length from here
        // ends a little past the judgement.
        h.Run(seconds);
    }
    glm::vec3 BoxAt() const { return h.Get("Caixa").LocalPosition(); }
    // Counts every play in the mixer's list, not just those since the last action, so a clip heard
    // in two rounds gives 2.
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }
};

// One whole game as a script: which answers are wrong, how many can be given, and the result
// expected.
struct Play {
    const char* name;
    // Counted from 0: {1, 2, 5} misses rounds 2, 3 and 6.
    std::vector<int> wrongAt;
    /// Rounds answered before the game ended.
    int answers;
    // With fewer than three wrong answers it is 10 less the wrong ones, so {0, 7} gives 8. A third
    // wrong answer leaves just the number of right ones: six answers with three wrong give 3.
    int points;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the bytes of the struct.
void PrintTo(const Play& game, std::ostream* out) { *out << game.name; }

class Game14PlayTest : public Game14Test, public ::testing::WithParamInterface<Play> {};

TEST_P(Game14PlayTest, EndsAtOnceWithThePointsOfItsAnswers) {
    const Play& game = GetParam();
    h.Click("Start");
    for (int k = 0; k < game.answers; ++k) {
        ASSERT_EQ(h.TopScene(), "Game14") << "answer " << k;
        EXPECT_EQ(h.Text("Rodada"), std::to_string(k + 1) + "/8");
        const bool right = std::find(game.wrongAt.begin(), game.wrongAt.end(), k) == game.wrongAt.end();
        // Answer would run past the end of the game, so the last drop is made by hand to catch the
        // moment the scene changes.
        if (k + 1 < game.answers) {
            Answer(right);
            continue;
        }
        // The last judgement ends the game with no pause.
        Listen();
        const double seconds = Judgement();
        h.Drag("Caixa", right ? "BTN2" : "BTN1");
        // The release is about three frames old by now. Running four frames less than the
        // judgement therefore stops one frame before its end, and the two steps below cross it.
        h.Run(seconds - 4 * Harness::kFrame);
        EXPECT_EQ(h.TopScene(), "Game14");
        h.Steps(2);
    }
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(game.points));
    // A game without points must leave no key at all, which a plain read of the number might not
    // tell from a stored 0.
    if (game.points > 0)
        EXPECT_EQ(h.Store().GetInt("Rita_Game_14"), game.points);
    else
        EXPECT_FALSE(h.Store().HasKey("Rita_Game_14"));
    // The pay is a flat 10 and does not grow with the points: 8, 9 and 10 points all pay the same,
    // while 5, 3 and 0 pay nothing.
    if (game.points > 6)
        EXPECT_EQ(h.Store().GetInt("Rita_Grana"), 10);
    else
        EXPECT_FALSE(h.Store().HasKey("Rita_Grana"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Game14PlayTest,
                         ::testing::Values(Play{"EightRightScoreTenAndPay", {}, 8, 10},
                                           Play{"OneWrongScoresNineAndPays", {3}, 8, 9},
                                           Play{"TwoWrongScoreEightAndPay", {0, 7}, 8, 8},
                                           Play{"ThirdWrongEndsTheGameWithTheRightOnes", {1, 2, 5}, 6, 3},
                                           Play{"ThirdWrongInTheLastRoundScoresTheRightOnes", {0, 4, 7}, 8, 5},
                                           Play{"ThreeWrongAtOnceScoreNothing", {0, 1, 2}, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game14Test, TheBoxCannotBeDraggedBeforeTheRecordingHasPlayed) {
    h.Click("Start");
    const glm::vec3 home = BoxAt();
    EXPECT_FALSE(h.Active("painelTexto"));
    h.Drag("Caixa", "BTN2");
    EXPECT_EQ(BoxAt(), home);
    // A refused drop must leave no trace: no round passed and neither judgement clip played.
    EXPECT_EQ(Jogo().index, 0);
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[0].id), 0);
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[1].id), 0);

    // While the recording plays the veil covers the screen: the finger finds no box.
    const std::string recording = Jogo().Atual().audioRodada.id;
    h.Click("Ouvir");
    EXPECT_EQ(Played(recording), 1);
    EXPECT_TRUE(h.Active("FundoEspera"));
    h.Drag("Caixa", "BTN2");
    EXPECT_EQ(BoxAt(), home);
    EXPECT_EQ(Jogo().index, 0);

    h.Run(Jogo().Atual().audioRodada.length + Harness::kFrame);
    EXPECT_FALSE(h.Active("FundoEspera"));
    EXPECT_TRUE(h.Active("painelTexto"));
    EXPECT_EQ(h.Text("painelTexto"), Jogo().Atual().frase);
    EXPECT_TRUE(Apoio().PodeArrastar);
    h.Drag("Caixa", "BTN2");
    // An accepted drop sends the box home as well, so its place cannot show that the photo took
    // it. The clip played below does.
    EXPECT_EQ(BoxAt(), home);
    EXPECT_EQ(Played(Jogo().AudioCertoErrado[0].id), 1);
}

TEST_F(Game14Test, AfterADropTheBoxIsLockedUntilARecordingHasPlayedAgain) {
    h.Click("Start");
    Answer(true);
    ASSERT_EQ(Jogo().index, 1);
    // The unlocking does not carry over to the next round; each round needs its own recording
    // first.
    EXPECT_FALSE(Apoio().PodeArrastar);
    EXPECT_FALSE(h.Active("painelTexto"));
    h.Drag("Caixa", "BTN2");
    // Waits as long as a judgement would take, so that a drop accepted by mistake would have moved
    // the index by now.
    h.Run(Judgement());
    EXPECT_EQ(Jogo().index, 1);
    EXPECT_EQ(Jogo().acertos, 1);
    Answer(true);
    EXPECT_EQ(Jogo().acertos, 2);
}

TEST_F(Game14Test, ARightDropAndAWrongOnePlayTheirClipsAndEachIsJudgedForTheRightClipsLength) {
    const std::string certo = Jogo().AudioCertoErrado[0].id;
    const std::string errado = Jogo().AudioCertoErrado[1].id;
    ASSERT_NE(certo, errado);
    h.Click("Start");
    for (const bool right : {true, false}) {
        Listen();
        const int before = Jogo().index;
        h.Drag("Caixa", right ? "BTN2" : "BTN1");
        EXPECT_EQ(Played(right ? certo : errado), 1);
        EXPECT_TRUE(h.Active("FundoEspera"));
        EXPECT_FALSE(Apoio().PodeArrastar);
        // The release came three frames ago.
        h.Run(Judgement() - 5 * Harness::kFrame);
        EXPECT_EQ(Jogo().index, before);
        // The run above ended about two frames before the judgement did, and three steps carry it
        // over. The index must change within this window.
        h.Steps(3);
        EXPECT_EQ(Jogo().index, before + 1);
        EXPECT_FALSE(h.Active("FundoEspera"));
    }
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
}

TEST_F(Game14Test, TheSpeakerCannotBePressedWhileADropIsJudged) {
    h.Click("Start");
    Listen();
    const std::string recording = Jogo().Atual().audioRodada.id;
    h.Drag("Caixa", "BTN3");
    h.Click("Ouvir");  // lands on the veil
    // The one play is the one from Listen; a press that got through the veil would make it 2.
    EXPECT_EQ(Played(recording), 1);
    h.Run(Judgement());
    EXPECT_FALSE(Apoio().PodeArrastar);
    EXPECT_EQ(Jogo().index, 1);
}

TEST_F(Game14Test, TheBoxesOwnSpeakerPlaysTheRecordingToo) {
    h.Click("Start");
    const engine::SoundClip recording = Jogo().Atual().audioRodada;
    h.Click("CaixaOuvir");
    EXPECT_EQ(Played(recording.id), 1);
    // The extra frame covers the rounding of the clip's length to whole frames, as in Listen.
    h.Run(recording.length + Harness::kFrame);
    EXPECT_TRUE(Apoio().PodeArrastar);
}

TEST_F(Game14Test, ADropOverNothingSendsTheBoxBackAndCountsNothing) {
    h.Click("Start");
    Listen();
    const glm::vec3 home = BoxAt();
    const glm::vec2 from(h.Get("Caixa").WorldPosition());
    std::vector<glm::vec2> photos;
    for (const char* name : {"BTN1", "BTN2", "BTN3"}) photos.emplace_back(h.Get(name).WorldPosition());
    // The photos are shuffled, so their names say nothing about their order. Unsorted, the first
    // two could be the outer ones, and the point halfway between them would lie on the middle
    // photo.
    std::sort(photos.begin(), photos.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x; });
    // Between two photos on the board, just above the box, and beside it.
    for (const glm::vec2 to : {(photos[0] + photos[1]) * 0.5f, from + glm::vec2(0, 80), from + glm::vec2(-500, -100)}) {
        h.DragTo(from, to);
        EXPECT_EQ(BoxAt(), home);
    }
    EXPECT_EQ(Jogo().index, 0);
    EXPECT_TRUE(Apoio().PodeArrastar);
    // Gives a judgement that started late the time to show itself.
    h.Run(1);
    EXPECT_EQ(Jogo().index, 0);
    h.Drag("Caixa", "BTN2");  // still in play
    h.Run(Judgement());
    EXPECT_EQ(Jogo().acertos, 1);
}

TEST_F(Game14Test, ADropOnAnAreaThatIsNoPhotoLeavesTheBoxThere) {
    h.Click("Start");
    Listen();
    auto mesa = std::make_unique<engine::SceneObject>("Mesa");
    mesa->rect = engine::LayoutRect::At({0.5f, 0.5f}, {0, -250}, {300, 90});
    // The trigger area makes this object a place that takes drops, though it is none of the three
    // photos.
    mesa->AddComponent<engine::TriggerArea>();
    h.Get("canvasGame").AddChild(std::move(mesa));
    h.Steps(1);
    const glm::vec3 home = BoxAt();

    h.Drag("Caixa", "Mesa");
    // The box stays at the area's own offset from the centre, (0, -250), instead of going home as
    // it does over nothing. It remains unlocked, and the next drag starts from there.
    EXPECT_NEAR(BoxAt().x, 0, 1);
    EXPECT_NEAR(BoxAt().y, -250, 1);
    EXPECT_NE(BoxAt(), home);
    h.Run(1);
    EXPECT_EQ(Jogo().index, 0);
    EXPECT_TRUE(Apoio().PodeArrastar);

    h.Drag("Caixa", "BTN2");
    h.Run(Judgement());
    EXPECT_EQ(Jogo().acertos, 1);
}

TEST_F(Game14Test, TheRightPhotoIsAlwaysTheSecondPictureInAShuffledPlace) {
    h.Click("Start");
    std::set<float> places;
    for (int k = 0; k < Game14::kRodadas; ++k) {
        // The reference is used only before Answer, since the eighth answer ends the game that
        // holds the round.
        const Game14::Rodada& r = Jogo().Atual();
        EXPECT_EQ(h.Text("BTN1"), r.imgPainel[0]);
        EXPECT_EQ(h.Text("BTN2"), r.imgPainel[1]);
        EXPECT_EQ(h.Text("BTN3"), r.imgPainel[2]);
        // BTN2 keeps the right picture in every round and only its position changes, so the
        // shuffle shows in the x values.
        places.insert(h.Get("BTN2").LocalPosition().x);
        Answer(true);
    }
    EXPECT_GT(places.size(), 1u);
}

TEST_F(Game14Test, TheRoundsPlayInStoredOrder) {
    h.Click("Start");
    for (int k = 0; k < 3; ++k) {
        // Compares addresses, so the current round must be the stored record itself and not an
        // equal one from elsewhere in the list.
        EXPECT_EQ(&Jogo().Atual(), &Jogo().infoRodadas[static_cast<std::size_t>(k)]);
        // The middle answer is wrong, to show that a miss moves on to the next stored round too.
        Answer(k != 1);
    }
}

TEST_F(Game14Test, TheBackButtonLeavesWithoutAResult) {
    h.Click("Start");
    Answer(true);
    h.Click("Voltar");
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_FALSE(h.Store().HasKey("Rita_Game_14"));
}

}  // namespace

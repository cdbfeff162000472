/*
 * Plays Game 9, where a card with a food falls while the player looks for the board with its word.
 * Game9Play holds the harness and one move for each way a round can end; a move clicks or lets the
 * card fall, then runs the clock until the judgement is over and the next round, or the result, is
 * there. Waiting times are derived from the game's own constants and clip lengths. Some tests
 * place the card or call the game directly to reach a moment that clicks alone would hardly hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game09/Game9_carta.hpp"
#include "games/game09/Lesson9Principal.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Seconds the card takes from the top of its fall to the late line, in canvas units on any screen.
constexpr double kAteALinha = (Lesson9Principal::kInicioY - Lesson9Principal::kLinhaTarde) / Game9_carta::kVelocidade;
// The whole fall, past the late line and on to the bottom.
constexpr double kAteOFundo = (Lesson9Principal::kInicioY - Game9_carta::kFundo) / Game9_carta::kVelocidade;

/// Lucas plays the parrot cards from the 2D games menu. Each round ends with its judgement: the word
/// then the success sound after a right click, the error sound after anything else.
class Game9Play {
public:
    Harness h;

    void Open() { h.OpenGame(9, "Lucas"); }

    // Fetched anew each time, because the component goes away with its scene. The exception then
    // says which scene has taken over.
    Lesson9Principal& Jogo() const {
        auto* jogo = h.Get("Script").GetComponent<Lesson9Principal>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    static std::string Prancha(int id) { return "Prancha" + std::to_string(id); }
    float Altura() const { return h.Get("Carta").LocalPosition().y; }
    bool Caindo() const { return h.Get("Carta").GetComponent<Game9_carta>()->vaiCair; }

    // Depends on the food of the current round, as each word has its own length. Read it before
    // the round moves on, or the wait belongs to another word.
    double Acerto() const {
        const Lesson9Principal& jogo = Jogo();
        return jogo.audiosGame9[static_cast<std::size_t>(jogo.Comida())].length + jogo.somAcerto.length + Harness::kFrame;
    }
    double Erro() const { return Jogo().somErro.length + Harness::kFrame; }

    void Start() { h.Click("Start"); }
    void Right() {
        const double judged = Acerto();
        h.Click(Prancha(Jogo().Comida()));
        h.Run(judged);
    }
    void Wrong() {
        const double judged = Erro();
        // The next board is always a wrong one, and the modulo sends the last food round to board
        // 0.
        h.Click(Prancha((Jogo().Comida() + 1) % Lesson9Principal::kRodadas));
        h.Run(judged);
    }
    /// The right board, clicked with the card already at the late line.
    void Late() {
        const double judged = Erro();
        // Exactly on the line already counts as late, so the card needs no push below it.
        h.Get("Carta").SetLocalPosition({Lesson9Principal::kInicioX, Lesson9Principal::kLinhaTarde, 0});
        h.Click(Prancha(Jogo().Comida()));
        h.Run(judged);
    }
    /// No click: the card falls to the bottom.
    void Bottom() {
        const double judged = Erro();
        // Two runs, one for each stage: the fall with a frame to spare, then the error sound that
        // the landing starts.
        h.Run(kAteOFundo + Harness::kFrame);
        h.Run(judged);
    }
    void Play(const std::string& rounds) {
        for (const char round : rounds) {
            switch (round) {
                case 'R': Right(); break;
                case 'W': Wrong(); break;
                case 'L': Late(); break;
                default: Bottom(); break;
            }
        }
    }
};

// Starts the first round as well, so the card is already falling when a test begins.
class Game9Test : public ::testing::Test, public Game9Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

struct Ending {
    const char* name;
    /// One letter a round: Right, Wrong, Late click, or the card reaching the Bottom.
    const char* rounds;
    // Zero marks a lost game, for which nothing may be stored.
    int pontos;
};

class Game9EndingTest : public ::testing::TestWithParam<Ending>, public Game9Play {
protected:
    void SetUp() override { Open(); }
};

// A pass is worth 10 whatever the errors. "WRLRRRRB" fails rounds 1, 3 and 8, and as the third
// error falls in the last round it still passes. "RRRRLWB" has its third error in round 7, which
// ends the game one round early with nothing.
TEST_P(Game9EndingTest, EightRoundsScoreTenAndAThirdEarlierErrorScoresNothing) {
    Start();
    Play(GetParam().rounds);
    ASSERT_EQ(h.TopScene(), "Score");  // no wait: the result screen follows the last judgement at once
    const int pontos = GetParam().pontos;
    EXPECT_EQ(h.Text("Info"), std::to_string(pontos));
    if (pontos > 0) {
        EXPECT_EQ(h.Store().GetInt("Lucas_Game_9"), pontos);
        EXPECT_EQ(h.Store().GetInt("Lucas_Grana"), 10);
    } else {
        // The keys must be absent, not just zero: a lost game writes neither a score nor money.
        EXPECT_FALSE(h.Store().HasKey("Lucas_Game_9"));
        EXPECT_FALSE(h.Store().HasKey("Lucas_Grana"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Game9EndingTest,
                         ::testing::Values(Ending{"Flawless", "RRRRRRRR", 10},
                                           Ending{"TwoErrorsOfAnyKind", "RWRRBRRR", 10},
                                           Ending{"TheThirdErrorInTheLastRoundStillPasses", "WRLRRRRB", 10},
                                           Ending{"ThreeWrongClicks", "WWW", 0},
                                           Ending{"ThreeCardsOnTheGrass", "BBB", 0},
                                           Ending{"TheThirdErrorInTheSeventhRound", "RRRRLWB", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The money is added on each pass, not only for a better score: 30 + 10 = 40, while the best score
// stays at 10.
TEST_F(Game9Test, AnEqualBestScoreStaysAndThePassStillPays) {
    h.Store().SetInt("Lucas_Game_9", 10);
    h.Store().SetInt("Lucas_Grana", 30);
    Play("RRRRRRRR");
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Store().GetInt("Lucas_Game_9"), 10);
    EXPECT_EQ(h.Store().GetInt("Lucas_Grana"), 40);
}

struct Click {
    const char* name;
    float altura;
    bool acerto;
};

class Game9LateLineTest : public ::testing::TestWithParam<Click>, public Game9Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

// The card is put at a chosen height and clicked at once, so the height alone decides the result.
// Half a unit above the line still scores; on the line does not. In the lowest case the card is so
// near the bottom that it may land during the click itself, which is why a card within 1 of the
// bottom is expected to have stopped.
TEST_P(Game9LateLineTest, TheRightBoardScoresOnlyWhileTheCardIsAboveTheLateLine) {
    h.Get("Carta").SetLocalPosition({Lesson9Principal::kInicioX, GetParam().altura, 0});
    // Taken before the click, while the food is still the one being judged.
    const double judged = GetParam().acerto ? Acerto() : Erro();
    h.Click(Prancha(Jogo().Comida()));
    EXPECT_EQ(h.Mixer().played.back(), GetParam().acerto ? Jogo().audiosGame9[static_cast<std::size_t>(Jogo().Comida())].id
                                                          : "fx:wrong");
    // A click in time stops the card; a late one lets it go on to the bottom, which no longer counts.
    EXPECT_EQ(Caindo(), !GetParam().acerto && GetParam().altura > Game9_carta::kFundo + 1);
    h.Run(judged);
    EXPECT_EQ(Jogo().acertos, GetParam().acerto ? 1 : 0);
    // In the lowest case the card also lands after the late click. One error shows that the
    // landing is not counted on top of it.
    EXPECT_EQ(Jogo().erros, GetParam().acerto ? 0 : 1);
    EXPECT_EQ(Jogo().index, 1);
    EXPECT_GT(Altura(), Lesson9Principal::kInicioY - 1);  // the next card, from the top
    EXPECT_TRUE(Caindo());
}

INSTANTIATE_TEST_SUITE_P(Cases, Game9LateLineTest,
                         ::testing::Values(Click{"AtTheTop", Lesson9Principal::kInicioY, true},
                                           Click{"JustAboveTheLine", Lesson9Principal::kLinhaTarde + 0.5f, true},
                                           Click{"OnTheLine", Lesson9Principal::kLinhaTarde, false},
                                           Click{"JustAboveTheBottom", Game9_carta::kFundo + 0.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game9Test, TheCardReachingTheBottomStopsThereAndCountsOneError) {
    EXPECT_FLOAT_EQ(Altura(), Lesson9Principal::kInicioY);
    // Stops a tenth of a second short of the line. The second run adds that tenth back, so both
    // together make the full fall and one frame.
    h.Run(kAteALinha - 0.1);
    EXPECT_GT(Altura(), Lesson9Principal::kLinhaTarde);
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:wrong"), 0);
    h.Run(kAteOFundo - kAteALinha + 0.1 + Harness::kFrame);
    EXPECT_FLOAT_EQ(Altura(), Game9_carta::kFundo);
    EXPECT_FALSE(Caindo());
    EXPECT_TRUE(Jogo().Julgada());
    EXPECT_EQ(h.Mixer().played.back(), "fx:wrong");
    // The cover is up while the error is judged and must be gone when the next card falls.
    EXPECT_TRUE(h.Active("FundoEspera"));
    h.Click(Prancha(Jogo().Comida()));  // too late, and under the cover
    h.Run(Erro());
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(Jogo().index, 1);
    EXPECT_FALSE(h.Active("FundoEspera"));
    EXPECT_TRUE(Caindo());
}

TEST_F(Game9Test, TheFallTakesTheSameTimeOnEveryScreen) {
    // Changed before the card has moved far, so nearly the whole fall happens on the other screen
    // size.
    h.Engine().screenSize = {1024, 768};
    h.Run(kAteALinha - 0.1);
    EXPECT_GT(Altura(), Lesson9Principal::kLinhaTarde);
    // From 0.1 s before the line to 0.1 s after it: a fall measured in screen pixels would miss
    // this window.
    h.Run(0.2);
    EXPECT_LE(Altura(), Lesson9Principal::kLinhaTarde);
}

TEST_F(Game9Test, AWrongBoardStopsTheCardAndOnlyTheFirstClickOfARoundCounts) {
    const int k = Jogo().Comida();
    h.Click(Prancha((k + 3) % 8));
    EXPECT_FALSE(Caindo());
    EXPECT_TRUE(h.Active("FundoEspera"));
    EXPECT_TRUE(h.Active("Cruz"));
    // Called directly, since a click would be stopped by the cover. It names the right board, so a
    // game that judged twice would show a hit.
    Jogo().chamaCheca(k);  // a second click in the same round, were the cover not there
    // The same round is also reported a second time this way; the single wrong sound and the
    // single error show that neither call was judged.
    Jogo().Chama();
    h.Run(Erro());
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(std::count(h.Mixer().played.begin(), h.Mixer().played.end(), "fx:wrong"), 1);
    EXPECT_EQ(Jogo().index, 1);
}

TEST_F(Game9Test, ARightBoardSaysTheWordThenTheSuccessSound) {
    const int k = Jogo().Comida();
    const std::string word = h.Text(Prancha(k));
    h.Click(Prancha(k));
    EXPECT_EQ(h.Mixer().played.back(), Jogo().audiosGame9[static_cast<std::size_t>(k)].id);
    EXPECT_EQ(h.Text("Balao"), word);
    // Runs just past the word, to the point where the success sound has begun but the hit is not
    // yet counted.
    h.Run(Jogo().audiosGame9[static_cast<std::size_t>(k)].length + Harness::kFrame);
    EXPECT_EQ(h.Mixer().played.back(), "fx:right");
    EXPECT_EQ(Jogo().acertos, 0);  // counted once both sounds are over
    h.Run(Jogo().somAcerto.length);
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_FALSE(h.Active("Balao"));
    // The counter text is read one frame later, when it has caught up with the new round.
    h.Steps(1);
    EXPECT_EQ(h.Text("Rodada"), "2/8");
}

TEST_F(Game9Test, TheBoardsKeepTheirShuffledPlacesAndEachFoodComesOnce) {
    std::vector<glm::vec3> places;
    for (int i = 0; i < 8; ++i) places.push_back(h.Get(Prancha(i)).WorldPosition());
    std::set<int> comidas;
    // Only seven rounds are answered. The eighth food is read but not clicked, because that answer
    // would end the game and take the boards away.
    for (int r = 0; r < 7; ++r) {
        comidas.insert(Jogo().Comida());
        EXPECT_EQ(h.Text("Carta"), Jogo().comidas[static_cast<std::size_t>(Jogo().Comida())]) << "round " << r;
        Right();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(h.Get(Prancha(i)).WorldPosition(), places[static_cast<std::size_t>(i)]);
    }
    comidas.insert(Jogo().Comida());
    EXPECT_EQ(comidas.size(), 8u);
}

// Fixed seeds make the outcome repeatable. Six games are compared and a single difference is
// enough, so two seeds that happen to agree do no harm.
TEST(Game9ShuffleTest, TheBoardsAndTheFoodOrderChangeFromGameToGame) {
    std::set<std::vector<int>> orders;
    std::set<std::string> firstPlaces;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Harness h(nullptr, seed);
        h.OpenGame(9, "Lucas");
        h.Click("Start");
        auto& jogo = *h.Get("Script").GetComponent<Lesson9Principal>();
        std::vector<int> order;
        for (int r = 0; r < 3; ++r) {
            order.push_back(jogo.Comida());
            // Moves the round on by hand, so the order of the first three foods can be read
            // without playing them.
            jogo.index = r + 1;
        }
        orders.insert(order);
        const glm::vec3 at = h.Get("Prancha0").WorldPosition();
        firstPlaces.insert(std::to_string(at.x) + "," + std::to_string(at.y));
    }
    EXPECT_GT(orders.size(), 1u);
    EXPECT_GT(firstPlaces.size(), 1u);
}

// Both kinds of error are used, a wrong click and a card left to fall, and each costs a heart and
// moves the counter on. After two of them it is round 3 and just Vida0 is still red.
TEST_F(Game9Test, TheRoundCounterAndTheHeartsFollowTheGame) {
    h.Steps(1);
    EXPECT_EQ(h.Text("Rodada"), "1/8");
    Wrong();
    Bottom();
    h.Steps(1);
    EXPECT_EQ(h.Text("Rodada"), "3/8");
    EXPECT_EQ(h.Get("Vida0").GetComponent<engine::Picture>()->emoji, "❤️");
    EXPECT_EQ(h.Get("Vida1").GetComponent<engine::Picture>()->emoji, "🤍");
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
}

TEST(Game9OpeningTest, TheCardWaitsForStart) {
    Harness fresh;
    fresh.OpenGame(9, "Lucas");
    EXPECT_TRUE(fresh.Active("Start"));
    EXPECT_FALSE(fresh.Active("canvasGame"));
    // Long enough for a moving card to be noticed; before the start button is pressed the height
    // must be exactly that of the top.
    fresh.Run(5);
    EXPECT_FLOAT_EQ(fresh.Get("Carta").LocalPosition().y, Lesson9Principal::kInicioY);
    fresh.Click("Start");
    EXPECT_FALSE(fresh.Active("canvasStart"));
    EXPECT_TRUE(fresh.Active("Carta"));
}

}  // namespace

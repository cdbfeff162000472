/*
 * Plays Game 6 through its buttons: a question is asked, the scenery is moved until the friend's
 * quarter is in view, the friend is tapped and the clock is run until the verdict ends. The shared
 * helper notes the quarter of each friend when the game starts, and later moves rely on those
 * notes, so Start has to come before any tap made through it. Quarters are numbered 0 top left, 1
 * top right, 2 bottom left and 3 bottom right. The tests cover winning and losing, which presses
 * are ignored at which moment, the arrows, the slide and the fit to the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game06/Game6.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Nina looks for her friends from the 2D games menu. A question is said for the length of its clip, a
/// verdict lasts the length of the friend's answer or of the oops line; the arrows slide the scenery for
/// 0.4 s.
class Game6Play {
public:
    Harness h;

    void Open() { h.OpenGame(6, "Nina"); }

    // Looked up anew on each call because the component goes away with the scene. Lengths needed
    // after a tap that may end the game must therefore be read before it.
    Game6& Jogo() const {
        auto* jogo = h.Get("Controle").GetComponent<Game6>();
        if (!jogo) throw std::runtime_error("the game is over: the scene is " + h.TopScene());
        return *jogo;
    }
    static std::string Amigo(int id) { return std::to_string(id); }
    /// Friend id's quarter: where it lies from the scenery's centre.
    int Quarto(int id) const {
        // World y grows upwards, so a friend above the centre adds 0 and one below adds 2. To the
        // right and below gives 1 + 2 = 3.
        const glm::vec2 at(h.Get(Amigo(id)).WorldPosition());
        const glm::vec2 centre(h.Get("Cenario6").WorldPosition());
        return (at.x < centre.x ? 0 : 1) + (at.y > centre.y ? 0 : 2);
    }
    /// Brings the scenery's quarter q into view with the arrows, and lets the slide end.
    void Mostra(int q) {
        // Compared exactly, which works because the scenery's own position jumps straight to these
        // constants and only its picture slides. An arrow is pressed only when that axis has to
        // change, so calling this for the quarter already in view just lets time pass. Quarter 2
        // needs kEsquerda, as 2 % 2 is 0, and kBaixo, as 2 is not below 2.
        const glm::vec3 at = h.Get("Cenario6").LocalPosition();
        const float x = q % 2 == 0 ? Game6::kEsquerda : Game6::kDireita;
        const float y = q < 2 ? Game6::kCima : Game6::kBaixo;
        if (at.x != x) h.Click(x == Game6::kEsquerda ? "Esquerda" : "Direita");
        if (at.y != y) h.Click(y == Game6::kCima ? "Cima" : "Baixo");
        // The slide takes 0.4 s; the rest is margin for the steps.
        h.Run(0.45);
    }
    /// Quarter in view, from where the scenery stands.
    int EmVista() const {
        const glm::vec3 at = h.Get("Cenario6").LocalPosition();
        // Anything but an exact kEsquerda or kCima counts as right or bottom.
        return (at.x == Game6::kEsquerda ? 0 : 1) + (at.y == Game6::kCima ? 0 : 2);
    }
    void Pergunta(int id) {
        // Runs one frame past the clip so that the screen is unlocked again on return.
        const double seconds = Jogo().audiosP[static_cast<std::size_t>(id)].length + Harness::kFrame;
        h.Click("Pergunta" + std::to_string(id));
        h.Run(seconds);
    }
    /// Looks for friend id and taps it, and lets the verdict end.
    void Toca(int id) {
        Mostra(QuartoDe(id));
        // Read before the click, because the verdict sets LastNum back to kNenhum, and after the
        // winning or losing tap there may be no game left to ask. A right tap waits for the
        // friend's own answer, a wrong one for the oops line.
        const bool right = Jogo().LastNum == id;
        const double seconds =
            (right ? Jogo().audiosR[static_cast<std::size_t>(id)].length : Jogo().oops.length) + Harness::kFrame;
        h.Click(Amigo(id));
        h.Run(seconds);
    }
    int QuartoDe(int id) {
        // Measured with the scenery at rest in the top-left quarter, where the layout was made.
        const auto it = quartos_.find(id);
        return it == quartos_.end() ? -1 : it->second;
    }
    /// Notes each friend's quarter once the game screen shows.
    void Start() {
        h.Click("Start");
        h.Run(0.5);
        // QuartoDe answers from this map and gives -1 for a friend not noted here.
        for (int id = 0; id < static_cast<int>(Jogo().audiosP.size()); ++id) quartos_[id] = Quarto(id);
    }
    /// Asks about `asked` and taps `tapped`.
    void Tenta(int asked, int tapped) {
        Pergunta(asked);
        Toca(tapped);
    }
    /// Whether friend id shows its mark `name` ("Certo" or "Errado").
    bool Marca(int id, const char* name) const { return h.Get(Amigo(id)).FindChild(name)->ActiveInHierarchy(); }
    int Played(const std::string& clip) {
        const auto& played = h.Mixer().played;
        return static_cast<int>(std::count(played.begin(), played.end(), clip));
    }

private:
    std::map<int, int> quartos_;
};

class Game6Test : public ::testing::Test, public Game6Play {
protected:
    void SetUp() override {
        Open();
        Start();
    }
};

struct Jogada {
    const char* name;
    /// Wrong taps before the right ones.
    int erros;
    /// Right answers before them.
    int acertos;
    int pontos;
};

// gtest finds this by the argument's type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const Jogada& jogada, std::ostream* out) { *out << jogada.name; }

class Game6PlayTest : public Game6Test, public ::testing::WithParamInterface<Jogada> {};

TEST_P(Game6PlayTest, SevenFoundPayTenAndTheThirdMistakeEndsWithNothing) {
    const Jogada& jogada = GetParam();
    // The right answers in acertos come first, then the mistakes, then whatever is still needed to
    // win. TwoMistakesStillScoreTen finds friends 0 to 2, errs twice and then finds 3 to 6, which
    // makes seven. The mistakes tap friend 6, which is still unfound at that point since acertos
    // is at most 6; a found friend would ignore the tap and no mistake would count.
    for (int k = 0; k < jogada.acertos; ++k) Tenta(k, k);
    for (int k = 0; k < jogada.erros; ++k) Tenta(7, 6);  // Alex asked, Leo tapped
    const int rest = jogada.erros < Game6::kErros ? Game6::kAcertos - jogada.acertos : 0;
    for (int k = jogada.acertos; k < jogada.acertos + rest; ++k) Tenta(k, k);
    // The result screen opens as the last sound ends.
    ASSERT_EQ(h.TopScene(), "Score");
    EXPECT_EQ(h.Text("Info"), std::to_string(jogada.pontos));
    if (jogada.pontos > 0) {
        EXPECT_EQ(h.Store().GetInt("Nina_Game_6"), 10);
        EXPECT_EQ(h.Store().GetInt("Nina_Grana"), 10);
    } else {
        // A lost game must write neither a score nor money, so the keys themselves have to be
        // absent.
        EXPECT_FALSE(h.Store().HasKey("Nina_Game_6"));
        EXPECT_FALSE(h.Store().HasKey("Nina_Grana"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Game6PlayTest,
                         ::testing::Values(Jogada{"SevenFoundScoreTen", 0, 0, 10},
                                           Jogada{"TwoMistakesStillScoreTen", 2, 3, 10},
                                           Jogada{"ThirdMistakeAfterSixFoundScoresNothing", 3, 6, 0},
                                           Jogada{"ThreeMistakesAtOnceScoreNothing", 3, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game6Test, TheLastSoundEndsTheGameAtOnce) {
    for (int k = 0; k < Game6::kAcertos - 1; ++k) Tenta(k, k);
    Pergunta(6);
    Mostra(QuartoDe(6));
    // Taken before the tap, since the game is gone by the time the result screen shows. The two
    // looks fall two frames before the end of the answer and one frame after it, which leaves no
    // room for an extra pause.
    const double answer = Jogo().audiosR[6].length;
    h.Click(Amigo(6));
    h.Run(answer - 2 * Harness::kFrame);
    EXPECT_EQ(h.TopScene(), "Game6");
    h.Run(3 * Harness::kFrame);
    EXPECT_EQ(h.TopScene(), "Score");
}

TEST_F(Game6Test, TappingAFriendBeforeAskingChangesNothing) {
    ASSERT_EQ(Jogo().LastNum, Game6::kNenhum);
    h.Click(Amigo(0));
    // Three seconds are enough for a delayed reaction to appear, and neither the friend's answer
    // nor the oops line may have been played.
    h.Run(3);
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_EQ(Jogo().erros, 0);
    EXPECT_TRUE(h.Interactable(Amigo(0)));
    EXPECT_FALSE(h.Active("telaBloqueio"));
    EXPECT_EQ(Played(Jogo().audiosR[0].id), 0);
    EXPECT_EQ(Played(Jogo().oops.id), 0);
}

TEST_F(Game6Test, AFriendInAnotherQuarterCannotBeTappedUntilItIsInView) {
    const int far = 6;
    ASSERT_NE(QuartoDe(far), EmVista());
    Pergunta(far);
    h.Click(Amigo(far));  // where it would be: outside the window, nothing is there
    h.Run(1);
    // The missed tap must not use up the question: LastNum still holds the friend, so it can be
    // found once its quarter is in view without asking again.
    EXPECT_EQ(Jogo().LastNum, far);
    EXPECT_EQ(Jogo().erros, 0);
    Mostra(QuartoDe(far));
    EXPECT_EQ(EmVista(), QuartoDe(far));
    Toca(far);
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_FALSE(h.Interactable(Amigo(far)));
}

TEST_F(Game6Test, ARightFriendSaysItsAnswerAndIsFoundForGood) {
    Pergunta(1);
    EXPECT_EQ(Played(Jogo().audiosP[1].id), 1);
    EXPECT_EQ(Jogo().LastNum, 1);
    h.Click(Amigo(1));
    EXPECT_TRUE(h.Active("telaBloqueio"));
    EXPECT_FALSE(h.Interactable(Amigo(1)));
    EXPECT_EQ(Played(Jogo().audiosR[1].id), 1);
    EXPECT_EQ(Played("fx:right"), 1);
    EXPECT_TRUE(Marca(1, "Certo"));
    h.Run(Jogo().audiosR[1].length + Harness::kFrame);
    EXPECT_FALSE(h.Active("telaBloqueio"));
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Jogo().LastNum, Game6::kNenhum);
    // The counter is checked right after the verdict, but the text on the screen is given one more
    // step to follow it.
    h.Steps(1);
    EXPECT_EQ(h.Text("Achados"), "1/7");
    // Its question can still be asked, but it can be tapped no more.
    Pergunta(1);
    EXPECT_EQ(Jogo().LastNum, 1);
    // The friend's button stays disabled, so the tap neither counts nor clears the question, and
    // LastNum remains 1. In a normal verdict it would return to kNenhum.
    h.Click(Amigo(1));
    h.Run(3);
    EXPECT_EQ(Jogo().acertos, 1);
    EXPECT_EQ(Jogo().erros, 0);
    EXPECT_EQ(Jogo().LastNum, 1);
}

TEST_F(Game6Test, AWrongFriendSaysOopsAndTheQuestionMustBeAskedAgain) {
    Pergunta(0);
    h.Click(Amigo(1));
    EXPECT_EQ(Played(Jogo().oops.id), 1);
    EXPECT_EQ(Played("fx:wrong"), 1);
    EXPECT_TRUE(Marca(1, "Errado"));
    // A wrong friend stays tappable, since it may be the right one for a later question.
    EXPECT_TRUE(h.Interactable(Amigo(1)));
    h.Run(Jogo().oops.length + Harness::kFrame);
    EXPECT_FALSE(Marca(1, "Errado"));
    EXPECT_EQ(Jogo().erros, 1);
    EXPECT_EQ(Jogo().LastNum, Game6::kNenhum);
    // One tap per question: the right friend now does nothing.
    h.Click(Amigo(0));
    h.Run(3);
    EXPECT_EQ(Jogo().acertos, 0);
    EXPECT_TRUE(h.Interactable(Amigo(0)));
    h.Steps(1);
    EXPECT_EQ(h.Get("Vida2").GetComponent<engine::Picture>()->emoji, "🤍");
}

// The clicks on another question and on an arrow come while the blocking screen is up, and they
// must be dropped, not kept for later: after the clip ends, question 2 has not been played, the
// view has not moved and LastNum is still 0. The expected clue is the first record of the shipped
// file and has to change along with it.
TEST_F(Game6Test, NothingCanBePressedWhileAQuestionIsSaid) {
    h.Click("Pergunta0");
    EXPECT_TRUE(h.Active("telaBloqueio"));
    EXPECT_EQ(h.Text("TxtDica"), "Where is Tom? He is behind the tree.");
    h.Click("Pergunta2");
    h.Click("Direita");
    h.Run(Jogo().audiosP[0].length);
    EXPECT_FALSE(h.Active("telaBloqueio"));
    EXPECT_EQ(Played(Jogo().audiosP[2].id), 0);
    EXPECT_EQ(EmVista(), 0);
    EXPECT_EQ(Jogo().LastNum, 0);
}

// setas lists the arrows to press in order, quarto the quarter they lead to, and the four flags
// which arrows must still be usable there.
struct Vista {
    const char* name;
    std::vector<const char*> setas;
    int quarto;
    bool esq, dir, cima, baixo;
};

void PrintTo(const Vista& vista, std::ostream* out) { *out << vista.name; }

class Game6ArrowTest : public Game6Test, public ::testing::WithParamInterface<Vista> {};

TEST_P(Game6ArrowTest, TheArrowsShowWhichWayTheViewCanStillMove) {
    for (const char* seta : GetParam().setas) {
        // Each slide is allowed to finish before the next arrow is pressed.
        h.Click(seta);
        h.Run(0.45);
    }
    EXPECT_EQ(EmVista(), GetParam().quarto);
    EXPECT_EQ(h.Interactable("Esquerda"), GetParam().esq);
    EXPECT_EQ(h.Interactable("Direita"), GetParam().dir);
    EXPECT_EQ(h.Interactable("Cima"), GetParam().cima);
    EXPECT_EQ(h.Interactable("Baixo"), GetParam().baixo);
}

// An arrow is usable only if there is a quarter on that side. In quarter 3, at the bottom right,
// that leaves left and up. The last two rows come back along another edge, so the arrows must also
// be enabled again, not just disabled.
INSTANTIATE_TEST_SUITE_P(
    Cases, Game6ArrowTest,
    ::testing::Values(Vista{"TopLeftAtTheStart", {}, 0, false, true, false, true},
                      Vista{"TopRight", {"Direita"}, 1, true, false, false, true},
                      Vista{"BottomRight", {"Direita", "Baixo"}, 3, true, false, true, false},
                      Vista{"BottomLeft", {"Direita", "Baixo", "Esquerda"}, 2, false, true, true, false},
                      Vista{"BackToTopLeft", {"Baixo", "Cima"}, 0, false, true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The logical position changes within the click, while the picture is held back by an offset that
// shrinks to zero. Showing the right side moves the scenery to the left, so x must fall by more
// than 100 during the slide. An offset other than (0, 0) at the end would leave the picture
// shifted against its parent.
TEST_F(Game6Test, TheSceneryJumpsAndItsPictureSlidesAfter) {
    const glm::vec2 home(h.Get("Paisagem").WorldPosition());
    h.Click("Direita");
    EXPECT_EQ(h.Get("Cenario6").LocalPosition(), glm::vec3(Game6::kDireita, Game6::kCima, 0));
    const glm::vec2 moving(h.Get("Paisagem").WorldPosition());
    EXPECT_GT(moving.x, home.x - 100);  // still near where it was drawn
    h.Run(0.45);
    const glm::vec2 rest(h.Get("Paisagem").WorldPosition());
    EXPECT_LT(rest.x, moving.x - 100);
    EXPECT_EQ(h.Get("Paisagem").rect->anchoredPosition, glm::vec2(0, 0));
}

struct Tela {
    glm::ivec2 size;
    float match;
};

class Game6FitTest : public ::testing::TestWithParam<Tela>, public Game6Play {};

TEST_P(Game6FitTest, TheGameScreenFollowsTheHeightOnlyOnScreensTwiceAsWideAsTall) {
    Open();
    // Set after the game has been opened but before Start is pressed, so a fit worked out only on
    // opening would miss the new size.
    h.Engine().screenSize = GetParam().size;
    h.Click("Start");
    EXPECT_EQ(h.Get("Canvas").GetComponent<engine::CanvasScaler>()->matchWidthOrHeight, GetParam().match);
}

// 1920 / 1080 is about 1.78, below 2, so the width decides and the match is 0. 2400 / 1080 is
// about 2.22, so the height decides and the match is 1.
INSTANTIATE_TEST_SUITE_P(Cases, Game6FitTest, ::testing::Values(Tela{{1920, 1080}, 0}, Tela{{2400, 1080}, 1}));

}  // namespace

/*
 * Plays the profile menu through its buttons and name field, then reads the outcome from the
 * stored "Saves" string, the Estaticos3D statics and the scene's objects. In that string a bar
 * opens a segment, which holds a name, a hash sign and the flag S (3D) or N (2D); the list
 * entries, the Delete button and the adding of a profile all depend on it. A test usually fills
 * the store, loads the scene, clicks and types, and compares. The parameterized suites run a table
 * of cases through one body on the shared fixture.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/audio/Mixer.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/TextInput.hpp"
#include "frame/Look.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // object name, label

// The harness is a member, and the test library builds a new fixture for each test, so a test does
// not see the scenes another one loaded.
class MainTest : public ::testing::Test {
protected:
    Harness h;

    // An empty optional leaves the key unset, while an empty string is stored as such, so both
    // kinds of missing list can be tested. The store is filled before the load because the list is
    // built from it.
    void Open(const std::optional<std::string>& saves) {
        if (saves) h.Store().SetString("Saves", *saves);
        h.Load("Main");
        h.Steps(1);  // the list places its entries in the first step
    }
    // The click gives the field the focus that typing needs. The text is added to what the field
    // already holds: "Ana" followed by "lia" gives "Analia".
    void TypeName(const std::string& name) {
        h.Click("Nome");
        h.Type(name);
    }
    std::string Field() const { return h.Get("Nome").GetComponent<engine::TextInput>()->text; }
    std::string Saves() { return h.Store().GetString("Saves"); }
    // Returns the entries in the order of the children of "Pai", so comparing with an expected
    // list checks order and count as well as names and labels.
    Entries ListEntries() const {
        Entries entries;
        for (const auto& entry : h.Get("Pai").Children())
            entries.emplace_back(entry->name, entry->GetComponentInChildren<engine::TextLabel>()->text);
        return entries;
    }
    // A prompt that was answered can still hang in the tree until its destruction is carried out,
    // so those marked for it are not counted. Each match adds one, since the bool converts to 0 or
    // 1.
    int OpenPrompts() {
        int open = 0;
        for (const auto& top : h.Engine().ActiveScene()->Root().Children())
            open += top->name == "Pergunta" && !top->DestroyPending();
        return open;
    }
};

struct ListCase {
    std::optional<std::string> saves;
    Entries entries;
};

class MainListTest : public MainTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(MainListTest, OneEntryPerStoredProfileNamedAfterItsSegmentAndFlag) {
    Open(GetParam().saves);
    EXPECT_EQ(ListEntries(), GetParam().entries);
}

// The number in an object name is the position of the segment, counted from 1 and including those
// that give no entry. In "|Ana|Bia#S#x|#N" the first has no flag and is passed over, the second
// becomes 3D_2 with the text after its second hash ignored, and the third becomes SS_3 with an
// empty label.
INSTANTIATE_TEST_SUITE_P(Lists, MainListTest,
                         ::testing::Values(ListCase{std::nullopt, {}}, ListCase{"", {}}, ListCase{"|", {}},
                                           ListCase{"|Maria#S|Pedro#N", {{"3D_1", "Maria"}, {"SS_2", "Pedro"}}},
                                           ListCase{"||Pedro#N", {{"SS_2", "Pedro"}}},
                                           ListCase{"|Ana|Bia#S#x|#N", {{"3D_2", "Bia"}, {"SS_3", ""}}}));

struct ButtonCase {
    std::string saves;
    std::string typed;
    bool play;
    bool del;
};

class MainButtonTest : public MainTest, public ::testing::WithParamInterface<ButtonCase> {};

// Both answers are checked after typing alone, without pressing either button, so the buttons must
// follow the field as it changes.
TEST_P(MainButtonTest, PlayNeedsFiveCharactersAndDeleteAlsoAStoredName) {
    Open(GetParam().saves);
    TypeName(GetParam().typed);
    EXPECT_EQ(h.Interactable("Play"), GetParam().play);
    EXPECT_EQ(h.Interactable("Delete"), GetParam().del);
}

// Length is counted in characters after trimming: "Joël" takes five bytes but has four characters,
// and "Mari" with trailing blanks still has four, so both are refused. A stored name must match
// whole and in the same case, which is why "maria" finds neither "Maria" nor "Anamaria". "Ana" is
// stored but too short, so even Delete stays off.
INSTANTIATE_TEST_SUITE_P(
    Names, MainButtonTest,
    ::testing::Values(ButtonCase{"|Maria#S", "", false, false}, ButtonCase{"|Maria#S", "Mari", false, false},
                      ButtonCase{"|Maria#S", "Maria", true, true}, ButtonCase{"|Maria#S", "Pedro", true, false},
                      ButtonCase{"|Maria#S", "maria", true, false}, ButtonCase{"|Anamaria#S", "maria", true, false},
                      ButtonCase{"|Mariana#S", "Maria", true, false}, ButtonCase{"|Ana#S", "Ana", false, false},
                      ButtonCase{"|Maria#S", "  Maria  ", true, true}, ButtonCase{"|Maria#S", "Mari    ", false, false},
                      ButtonCase{"||Pedro#N", "Pedro", true, true}, ButtonCase{"", "Joël", false, false},
                      ButtonCase{"", "Joëls", true, false}));

struct EnterCase {
    const char* name;
    std::string saves;
    bool toggle;  ///< press the toggle once before entering (to 2D)
    std::string typed;
    std::string savesAfter;
    std::string logado;
};

class MainEnterTest : public MainTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(MainEnterTest, EnteringAppendsOnlyANewNameWithTheToggleFlag) {
    const EnterCase& c = GetParam();
    // These values differ from a fresh start so that a reset would show. Entering must clear the
    // pause and leave the current game, the points and the money as they were.
    Estaticos3D::Pausa = true;
    Estaticos3D::GameAtual = 7;
    Estaticos3D::PONTOS = 5;
    Estaticos3D::GRANA = 40;
    Open(c.saves);
    // The mode starts as S, so one press gives N, which stores new names with #N and leads to the
    // games menu.
    if (c.toggle) h.Click("With3D");
    TypeName(c.typed);
    h.Click("Play");

    EXPECT_EQ(Saves(), c.savesAfter);
    EXPECT_EQ(Estaticos3D::Logado, c.logado);
    EXPECT_FALSE(Estaticos3D::Pausa);
    EXPECT_EQ(Estaticos3D::GameAtual, 7);
    EXPECT_EQ(Estaticos3D::PONTOS, 5);
    EXPECT_EQ(Estaticos3D::GRANA, 40);
    if (c.toggle) {
        EXPECT_EQ(h.TopScene(), "Games");
    } else {
        EXPECT_EQ(h.TopScene(), "Tutorial");  // world mode's first scene
    }
}

// A new segment goes at the end, and an emptied one is neither filled nor removed: "||Pedro#N"
// plus "Ana Maria" becomes "||Pedro#N|Ana Maria#N". The blanks around a name are dropped before it
// is stored, while the one inside stays.
INSTANTIATE_TEST_SUITE_P(
    Profiles, MainEnterTest,
    ::testing::Values(EnterCase{"NewInWorldMode", "", false, "Maria", "|Maria#S", "Maria"},
                      EnterCase{"NewIn2D", "|Maria#S", true, "Pedro", "|Maria#S|Pedro#N", "Pedro"},
                      EnterCase{"StoredAddsNothing", "|Maria#S", true, "Maria", "|Maria#S", "Maria"},
                      EnterCase{"NamesDifferInCase", "|Maria#S", true, "maria", "|Maria#S|maria#N", "maria"},
                      EnterCase{"PartOfAStoredName", "|Anamaria#N", false, "maria", "|Anamaria#N|maria#S", "maria"},
                      EnterCase{"AfterADeletion", "||Pedro#N", true, "  Ana Maria  ", "||Pedro#N|Ana Maria#N",
                                "Ana Maria"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainTest, PickingAnEntrySetsTheNameAndTheToggleButNotItsStoredFlag) {
    Open("|Maria#S|Pedro#N");
    EXPECT_EQ(h.Text("com3d"), "[  X  ]  With 3D");
    h.Click("SS_2");
    EXPECT_EQ(Field(), "Pedro");
    EXPECT_EQ(Estaticos3D::COM3D, "N");
    EXPECT_EQ(h.Text("com3d"), "[       ]  With 3D");
    EXPECT_TRUE(h.Interactable("Delete"));
    h.Click("3D_1");
    EXPECT_EQ(Field(), "Maria");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    EXPECT_EQ(h.Text("com3d"), "[  X  ]  With 3D");

    // Picking Pedro sets N from his stored flag, and the toggle turns it back to S. Play then
    // follows the toggle into the tutorial, while his segment keeps #N.
    h.Click("SS_2");
    h.Click("With3D");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    h.Click("Play");
    EXPECT_EQ(Saves(), "|Maria#S|Pedro#N");
    EXPECT_EQ(Estaticos3D::Logado, "Pedro");
    EXPECT_EQ(h.TopScene(), "Tutorial");
}

struct LanguageCase {
    int idioma;
    std::string title, placeholder, play, del, quit, com3d, deleteQuestion, quitQuestion, yes, no;
};

class MainLanguageTest : public MainTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MainLanguageTest, TheLanguageButtonsRewriteEveryText) {
    const LanguageCase& c = GetParam();
    // Starts in a different language than the one to be chosen, so the click has something to
    // change: for case 2 this gives (2 + 1) % 3 = 0.
    Estaticos3D::IDIOMA = (c.idioma + 1) % 3;
    Open("|Maria#S");
    h.Click("Lang" + std::to_string(c.idioma));
    EXPECT_EQ(Estaticos3D::IDIOMA, c.idioma);
    EXPECT_EQ(h.Text("Titulo"), c.title);
    EXPECT_EQ(h.Text("PraceNome"), c.placeholder);
    EXPECT_EQ(h.Text("Play"), c.play);
    EXPECT_EQ(h.Text("Delete"), c.del);
    EXPECT_EQ(h.Text("Quit"), c.quit);
    EXPECT_EQ(h.Text("com3d"), c.com3d);
    // All three buttons are compared, so the highlight of the language that was active before must
    // be gone too.
    for (int i = 0; i < 3; ++i)  // the chosen language's button stands out
        EXPECT_EQ(h.Get("Lang" + std::to_string(i)).GetComponent<engine::Picture>()->color,
                  i == c.idioma ? Look::kSunny.top : Look::kLight.top)
            << i;

    // The prompts are opened after the switch, so their texts must be in the new language as well.
    // The entry is clicked first because Delete needs a stored name in the field, and that name
    // appears in the question.
    h.Click("3D_1");
    h.Click("Delete");
    EXPECT_EQ(h.Text("txtPergunta"), c.deleteQuestion);
    EXPECT_EQ(h.Text("Yes"), c.yes);
    EXPECT_EQ(h.Text("No"), c.no);
    // The first prompt has to be closed before Quit is clicked, as the buttons behind an open
    // prompt do not react.
    h.Click("No");
    h.Click("Quit");
    EXPECT_EQ(h.Text("txtPergunta"), c.quitQuestion);
}

INSTANTIATE_TEST_SUITE_P(Languages, MainLanguageTest,
                         ::testing::Values(LanguageCase{0, "Choose the Name", "Name", "Play", "Delete ", "Quit",
                                                        "[  X  ]  With 3D", "Delete Maria?", "Quit?", "Yes", "No"},
                                           LanguageCase{1, "Escolha seu Nome", "Nome", "Jogar", "Deletar ", "Sair",
                                                        "[  X  ]  Com 3D", "Deletar Maria?", "Sair?", "Sim", "Não"},
                                           LanguageCase{2, "Elige el nombre", "Nombre", "Jugar", "Borrar ", "Salir",
                                                        "[  X  ]  Con 3D", "Borrar Maria?", "Salir?", "Sí", "No"}));

TEST_F(MainTest, OpensInTheLanguageOfTheRunWithEveryStateSetBeforeItsFirstStep) {
    Estaticos3D::IDIOMA = 2;
    Estaticos3D::COM3D = "N";
    // This stored profile has an empty name, which equals the empty field. Delete must still be
    // off, because the length rule comes on top of the match.
    h.Store().SetString("Saves", "|#N");
    // Loads directly instead of through Open, which would run a step; texts and buttons must
    // already be right without one.
    h.Load("Main");
    EXPECT_EQ(h.Text("Titulo"), "Elige el nombre");
    EXPECT_EQ(h.Text("PraceNome"), "Nombre");
    EXPECT_EQ(h.Text("com3d"), "[       ]  Con 3D");
    EXPECT_FALSE(h.Interactable("Play"));
    EXPECT_FALSE(h.Interactable("Delete"));
    h.Click("Delete");
    EXPECT_EQ(OpenPrompts(), 0);
}

TEST_F(MainTest, TheToggleFlipsTheModeAndItsLabel) {
    Open(std::nullopt);
    h.Click("With3D");
    EXPECT_EQ(Estaticos3D::COM3D, "N");
    EXPECT_EQ(h.Text("com3d"), "[       ]  With 3D");
    h.Click("With3D");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    EXPECT_EQ(h.Text("com3d"), "[  X  ]  With 3D");
}

class MainDeleteTest : public MainTest {
protected:
    // Lists the 24 keys a profile can have here: eight for its values and one for each of the 16
    // games. The character key carries the name at its end, the others at their start.
    static std::vector<std::string> KeysOf(const std::string& name) {
        std::vector<std::string> keys{name + "_Grana", name + "_Energia", name + "_Sede", name + "_Fome",
                                      "Sexo_" + name,  name + "_X",       name + "_Y",    name + "_Z"};
        for (int n = 1; n <= 16; ++n) keys.push_back(name + "_Game_" + std::to_string(n));
        return keys;
    }
    void StoreEveryKey(const std::string& name) {
        // Every key first gets an integer, then two are written again as a float and a string, so
        // deletion is tested on all three kinds of value.
        for (const auto& key : KeysOf(name)) h.Store().SetInt(key, 7);
        h.Store().SetFloat(name + "_Energia", 0.5f);
        h.Store().SetString("Sexo_" + name, "F");
    }
    // Each test starts with the question about Maria open. Mariana is stored too because her keys
    // begin with the same letters, so a deletion that matched by "Maria" alone would take hers as
    // well.
    void SetUp() override {
        for (const char* name : {"Maria", "Pedro", "Mariana"}) StoreEveryKey(name);
        Open("|Maria#S|Pedro#N|Mariana#S");
        h.Click("3D_1");
        h.Click("Delete");
    }
};

TEST_F(MainDeleteTest, YesEmptiesTheSegmentRemovesEveryKeyAndRebuildsTheList) {
    EXPECT_EQ(h.Text("txtPergunta"), "Delete Maria?");
    h.Click("Yes");
    // Only the text between the bars goes. The bar stays, so Pedro remains segment 2 and Mariana
    // segment 3, and their entries keep the names SS_2 and 3D_3.
    EXPECT_EQ(Saves(), "||Pedro#N|Mariana#S");
    for (const auto& key : KeysOf("Maria")) EXPECT_FALSE(h.Store().HasKey(key)) << key;
    for (const char* other : {"Pedro", "Mariana"})
        for (const auto& key : KeysOf(other)) EXPECT_TRUE(h.Store().HasKey(key)) << key;
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(ListEntries(), (Entries{{"SS_2", "Pedro"}, {"3D_3", "Mariana"}}));
    EXPECT_EQ(Field(), "");
    EXPECT_EQ(OpenPrompts(), 0);
}

// The name stays in the field after the refusal, so the player can go on with the profile that was
// picked.
TEST_F(MainDeleteTest, NoChangesNothing) {
    h.Click("No");
    EXPECT_EQ(Saves(), "|Maria#S|Pedro#N|Mariana#S");
    for (const auto& key : KeysOf("Maria")) EXPECT_TRUE(h.Store().HasKey(key)) << key;
    EXPECT_EQ(OpenPrompts(), 0);
    EXPECT_EQ(Field(), "Maria");
    EXPECT_EQ(ListEntries().size(), 3u);
}

TEST_F(MainDeleteTest, TheBackKeyAnswersNo) {
    h.PressBack();
    EXPECT_EQ(Saves(), "|Maria#S|Pedro#N|Mariana#S");
    EXPECT_EQ(OpenPrompts(), 0);
    EXPECT_EQ(h.TopScene(), "Main");
}

TEST_F(MainTest, TheBackKeyDoesNothingOnTheProfileMenu) {
    Open("|Maria#S|Pedro#N");
    h.PressBack();
    // Half a second passes before the checks, so a scene change or a quit that came with a delay
    // would be noticed.
    h.Run(0.5);
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(OpenPrompts(), 0);
    EXPECT_FALSE(h.Platform().QuitRequested());
}

struct ScrollBarCase {
    int profiles;
    bool shown;
};

class MainScrollBarTest : public MainTest, public ::testing::WithParamInterface<ScrollBarCase> {};

TEST_P(MainScrollBarTest, TheListShowsABarOnlyWhenItHoldsMoreThanItShowsAndTheWheelMovesIt) {
    std::string saves;
    for (int i = 1; i <= GetParam().profiles; ++i) saves += "|Aluno" + std::to_string(i) + "#N";
    Open(saves);
    h.Steps(1);
    // Ends the test at once when the bar is not as expected, since the steps below need it to be
    // there.
    ASSERT_EQ(h.Active("Barra"), GetParam().shown);
    if (!GetParam().shown) return;
    const float top = h.Get("Barra").rect->anchorMax.y;
    h.Wheel("Janela", -2);  // toward the player: the entries below
    EXPECT_LT(h.Get("Barra").rect->anchorMax.y, top) << "the bar moves down";
    EXPECT_GT(h.Get("Pai").rect->anchoredPosition.y, 0) << "the entries move up";
    h.Wheel("Janela", 2);
    // The comparison is exact: turning the wheel back by the same amount must bring the bar to its
    // starting place, with no remainder.
    EXPECT_EQ(h.Get("Barra").rect->anchorMax.y, top);
}

// Four and five are the two sides of the limit: four entries fit in the window, and the fifth
// brings the bar.
INSTANTIATE_TEST_SUITE_P(Profiles, MainScrollBarTest,
                         ::testing::Values(ScrollBarCase{2, false}, ScrollBarCase{4, false}, ScrollBarCase{5, true},
                                           ScrollBarCase{12, true}));

class MainPromptTest : public MainTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(MainPromptTest, ButtonsBehindAnOpenPromptDoNotReact) {
    Open("|Maria#S|Pedro#N");
    TypeName("Maria");
    h.Click("Delete");
    // Each parameter is a button, an entry or the field itself, and the checks below cover what
    // each would have changed: Lang2 the language, SS_2 the name and the mode, Play the scene and
    // the player.
    h.Click(GetParam());
    // The field had the focus before the prompt opened. Keys must not reach it now, not even after
    // a click on it, or the name would no longer be the one the question shows.
    h.Type("xyz");
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(OpenPrompts(), 1);
    EXPECT_EQ(Field(), "Maria");
    EXPECT_EQ(Estaticos3D::COM3D, "S");
    EXPECT_EQ(Estaticos3D::IDIOMA, 0);
    EXPECT_EQ(Estaticos3D::Logado, "");
    EXPECT_EQ(Saves(), "|Maria#S|Pedro#N");
    EXPECT_EQ(h.Text("txtPergunta"), "Delete Maria?");
    h.Click("No");
    EXPECT_EQ(OpenPrompts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MainPromptTest,
                         // The toggle is left out: the prompt's "Yes" lies over it.
                         ::testing::Values("Play", "Delete", "Quit", "Lang2", "SS_2", "Nome"));

TEST_F(MainTest, QuitAsksFirstAndYesQuits) {
    Open(std::nullopt);
    h.Click("Quit");
    EXPECT_EQ(h.Text("txtPergunta"), "Quit?");
    h.Click("No");
    EXPECT_FALSE(h.Platform().quit);
    EXPECT_EQ(OpenPrompts(), 0);
    h.Click("Quit");
    h.Click("Yes");
    EXPECT_TRUE(h.Platform().quit);
}

TEST_F(MainTest, WhereTheGameCannotEndItselfThereIsNoQuit) {
    // Set before the scene loads, so the menu opens with the button already hidden.
    h.Platform().canQuit = false;  // a page in a browser
    Open(std::nullopt);
    EXPECT_FALSE(h.Active("Quit"));
    EXPECT_TRUE(h.Active("Play"));
}

// Keeps three stages of a name apart: what was typed, what the field accepts, and what is used and
// stored after trimming.
struct OddNameCase {
    std::string typed;
    std::string field;
    std::string used;
};

class MainOddNameTest : public MainTest, public ::testing::WithParamInterface<OddNameCase> {};

// Repeats a whole string, because letters such as "Ñ" take more than one byte and the fill
// constructor of std::string repeats a single char.
std::string Times(int count, const std::string& text) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST_P(MainOddNameTest, TheFieldKeepsWhatTheListCanHoldAndTheNameIsTrimmed) {
    Open(std::nullopt);
    h.Click("With3D");
    TypeName(GetParam().typed);
    EXPECT_EQ(Field(), GetParam().field);
    h.Click("Play");
    EXPECT_EQ(Estaticos3D::Logado, GetParam().used);
    EXPECT_EQ(Saves(), "|" + GetParam().used + "#N");
    EXPECT_EQ(h.TopScene(), "Games");
}

// The bar and the hash sign are dropped while typing because they divide the stored list. The
// field holds 20 characters, not bytes: seven times "abc" is 21, so six times plus "ab" remains,
// and 20 of "Ñ" fit although they take 40 bytes. Outer blanks stay in the field and are cut only
// when the name is used.
INSTANTIATE_TEST_SUITE_P(
    Names, MainOddNameTest,
    ::testing::Values(OddNameCase{"Ma|ri#a", "Maria", "Maria"},
                      OddNameCase{Times(7, "abc"), Times(6, "abc") + "ab", Times(6, "abc") + "ab"},
                      OddNameCase{Times(21, "Ñ"), Times(20, "Ñ"), Times(20, "Ñ")},
                      OddNameCase{"  Ana Maria  ", "  Ana Maria  ", "Ana Maria"},
                      OddNameCase{"Joël Ñúñez", "Joël Ñúñez", "Joël Ñúñez"},
                      OddNameCase{"Ana😀-_.7", "Ana-_.7", "Ana-_.7"}));

}  // namespace

namespace {

// Twenty pairs of letter and accent are 40 code points but fill the field exactly, as each pair
// joins into one. An accent with no letter before it is dropped, and so are the tab, the control
// character and the zero-width space.
INSTANTIATE_TEST_SUITE_P(
    OtherAlphabets, MainOddNameTest,
    ::testing::Values(OddNameCase{"Наташа", "Наташа", "Наташа"}, OddNameCase{"Ελένη Π.", "Ελένη Π.", "Ελένη Π."},
                      // An accent typed after its letter joins it, also when the field counts its 20.
                      OddNameCase{"Jose\u0301 Lui\u0301s", "José Luís", "José Luís"},
                      OddNameCase{Times(20, "e\u0301"), Times(20, "é"), Times(20, "é")},
                      OddNameCase{"\u0301Ana\tBe\x01la\u200B", "AnaBela", "AnaBela"}));

TEST_F(MainTest, ANewNameMayNotBeginWithTheCharacterKeyPrefixButAStoredOneStillPlays) {
    // "Sexo_Ana"'s best score of Game 1 would be "Sexo_Ana_Game_1", the character key of "Ana_Game_1".
    Open("|Ana_Game_1#N");
    TypeName("Sexo_Ana");
    EXPECT_FALSE(h.Interactable("Play"));
    EXPECT_EQ(h.Text("Aviso"), "A name cannot begin with \"Sexo_\"");
    h.Click("Lang1");
    EXPECT_EQ(h.Text("Aviso"), "O nome não pode começar com \"Sexo_\"");
    // The click on the disabled button must add nothing to the stored list.
    h.Click("Play");
    EXPECT_EQ(Saves(), "|Ana_Game_1#N");

    // Here the name is already in the store, which exempts it from the rule on beginnings. The
    // list is replaced while the scene is open, so the check must read the store again.
    h.Store().SetString("Saves", "|Sexo_Bia#N");
    // Written straight into the component because the field still holds "Sexo_Ana", and typing
    // would be added to it. The step that follows lets the scene notice the new text.
    h.Get("Nome").GetComponent<engine::TextInput>()->text = "Sexo_Bia";
    h.Steps(1);
    EXPECT_TRUE(h.Interactable("Play"));
    EXPECT_TRUE(h.Interactable("Delete"));
    EXPECT_EQ(h.Text("Aviso"), "");
    h.Click("With3D");
    h.Click("Play");
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(Estaticos3D::Logado, "Sexo_Bia");
}

TEST_F(MainTest, ANameTooShortSaysWhyUnderTheField) {
    Open(std::nullopt);
    EXPECT_EQ(h.Text("Aviso"), "");
    TypeName("Ana");
    EXPECT_EQ(h.Text("Aviso"), "Type at least 5 letters");
    h.Click("Lang2");
    EXPECT_EQ(h.Text("Aviso"), "Escribe al menos 5 letras");
    // The field now holds "Analia", six characters, so the warning goes away without a further
    // click.
    TypeName("lia");
    EXPECT_EQ(h.Text("Aviso"), "");
}

TEST_F(MainTest, EnterInTheFieldPressesPlayWhenPlayCanBePressed) {
    Open(std::nullopt);
    h.Click("With3D");
    TypeName("Mari");
    // Sends the key through the engine and runs one step so that it is handled before the checks.
    const auto enter = [&] {
        h.Engine().PostKey({engine::KeyEvent::Kind::Enter, ""});
        h.Steps(1);
    };
    // "Mari" has four characters, so Play is disabled and Enter must neither leave the scene nor
    // store anything.
    enter();
    EXPECT_EQ(h.TopScene(), "Main");
    EXPECT_EQ(Saves(), "");
    h.Click("Nome");
    h.Type("a");
    enter();
    EXPECT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(Saves(), "|Maria#N");
    // Enter must also sound like a press of the button, so the last sound played has to be the
    // click.
    EXPECT_EQ(h.Mixer().played.back(), "fx:click");
}

}  // namespace

namespace {

// Typing stops at 20 characters, but a stored name has no such limit. The label keeps the first 40
// of the 65536 letters and adds an ellipsis, and the next entry must still come out right.
TEST_F(MainTest, AStoredNameFarLongerThanANameIsShownCut) {
    const std::string huge(64 * 1024, 'W');
    Open("|" + huge + "#N|Pedro#N");
    EXPECT_EQ(ListEntries(), (Entries{{"SS_1", std::string(40, 'W') + "…"}, {"SS_2", "Pedro"}}));
}

}  // namespace

namespace {

/// The caret as the next picture draws it, or nothing when it is not drawn.
std::optional<engine::DrawItem> Caret(const engine::Engine& engine) {
    // Builds the same list of items a picture is drawn from, so the tests judge what would appear
    // on screen and not a state inside the field.
    engine::DrawList list;
    engine::BuildDrawList(engine, list);
    for (const engine::DrawItem& item : list.items)
        if (item.kind == engine::DrawItem::Kind::Caret) return item;
    return std::nullopt;
}

TEST_F(MainTest, TheNameFieldShowsACaretAtTheEndOfItsTextAtOnceAndBlinksWhileItHasTheFocus) {
    Open(std::nullopt);
    // The different delays shift the moment of the press and of the key. The results must stay the
    // same, so the blinking has to start anew with each of them and not follow a clock that runs
    // on its own.
    for (const double late : {0.2, 0.45, 0.3}) {  // whenever the field is pressed, whenever a key comes
        h.Run(late);
        EXPECT_FALSE(Caret(h.Engine())) << "no caret before the field has the focus";
        h.Click("Nome");
        ASSERT_TRUE(Caret(h.Engine())) << "a caret as soon as the field is pressed";
        h.Run(late);
        h.Type("Lu");
        const auto caret = Caret(h.Engine());
        ASSERT_TRUE(caret) << "a caret right after a key";
        EXPECT_EQ(caret->text, Field()) << "it stands after the text";
        // The caret is hidden 0.75 seconds after the key and back at 1.25 seconds, counted from
        // the key and not from the press.
        h.Run(0.75);
        EXPECT_FALSE(Caret(h.Engine())) << "it blinks";
        h.Run(0.5);
        EXPECT_TRUE(Caret(h.Engine()));
        h.Click("Lang1");  // a press elsewhere takes the focus away
        EXPECT_FALSE(Caret(h.Engine()));
    }
}

}  // namespace

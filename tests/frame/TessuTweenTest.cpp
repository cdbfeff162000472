/*
 * Checks the tween component that animates scale, position, rotation, alpha and fill, through what
 * it does to one picture in a small scene. A test fills in the records while the scene is built,
 * loads it, which starts the active records, then advances fixed frames and compares values, log
 * text, played sounds and the end events collected in a list. Step counts follow one pattern: a
 * delay of 0 still uses up one step, so an animation of 1 s is halfway after 31 steps and done
 * after 61.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/TessuTween.hpp"

using namespace engine;

// Stands outside the unnamed namespace, because a type in there could not be named as a friend by
// the class it reaches into.
struct TessuTweenProbe {
    static TessuTween::ScreenRect LayoutRectToScreen(const SceneObject& object) {
        return TessuTween::LayoutRectToScreen(object);
    }
};

namespace {

constexpr float kFrame = 1.0f / 60.0f;

/// What the object looked like each time the end event was raised.
struct Ending {
    glm::vec3 scale;
    // Stays (0, 0) when the object has no layout rectangle at the time of the event.
    glm::vec2 anchored;
    float alpha;
    glm::vec3 euler;
};

class TessuTweenTest : public ::testing::Test {
protected:
    std::vector<Ending> endings;  // outlives the engine, whose scene may still raise events as it closes
    Engine engine{Services()};

    // Static because it runs while the members are still being initialized. The recording mixer
    // lets the tests read which clips were played.
    static EngineServices Services() {
        EngineServices services;
        services.mixer = std::make_unique<RecordingMixer>();
        return services;
    }
    // The cast to a reference throws if the engine holds another kind of mixer, so a wrong setup
    // fails here.
    RecordingMixer& Mixer() { return dynamic_cast<RecordingMixer&>(engine.GetMixer()); }

    /// Opens a scene with "Alvo", a picture in a layout rectangle inside a "Caixa", whose TessuTween
    /// `configure` fills in; each end event is recorded in `endings`.
    TessuTween& Open(const std::function<void(TessuTween&)>& configure) {
        engine.log.SetQuiet(true);
        // The builder is registered with the engine and can outlive this call, so it holds its own
        // copy of configure.
        engine.scenes.Register("S", [this, configure](Scene& scene) {
            SceneObject& box = scene.Create("Caixa");
            box.rect = LayoutRect{};
            box.rect->sizeDelta = {1000, 1000};
            SceneObject& alvo = box.CreateChild("Alvo");
            alvo.rect = LayoutRect::At({0.5f, 0.5f}, {0, 0}, {200, 100});
            alvo.AddComponent<Picture>();
            auto& tween = alvo.AddComponent<TessuTween>();
            // Runs before the scene is active, so the records are complete when activation reads
            // them.
            configure(tween);
            tween.TerminaAnimacao.Add([this](SceneObject& owner) {
                // The values are copied at the moment of the event, as the other animations go on
                // changing the object afterwards.
                endings.push_back({owner.transform.localScale, owner.rect ? owner.rect->anchoredPosition : glm::vec2(),
                                   owner.GetComponent<Picture>()->FadeAlpha(), owner.WorldEuler()});
            });
        });
        engine.Load("S");
        return *Alvo().GetComponent<TessuTween>();
    }
    // Looked up anew on each call, since a test may call Open several times and each call builds
    // another object. It is also used while the object is inactive.
    SceneObject& Alvo() { return *engine.FindPath("Alvo"); }
    Picture& Figura() { return *Alvo().GetComponent<Picture>(); }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
};

void Configure(TessuTween::Movimento& movimento, glm::vec3 inicio, glm::vec3 destino, float tempo, float espera = 0,
               Easing tipo = Easing::Linear) {
    // Fills in a record that starts from its written inicio, with tempo and espera in seconds. It
    // leaves eRect and curva alone but overwrites ativo and doEstadoAtual, so a test that wants
    // other values for those two must set them after this call.
    movimento.ativo = true;
    movimento.doEstadoAtual = false;
    movimento.inicio = inicio;
    movimento.destino = destino;
    movimento.tempo = tempo;
    movimento.espera = espera;
    movimento.tipo = tipo;
}

TEST_F(TessuTweenTest, RecordsThatAreNotActiveAreIgnoredWhateverElseTheySay) {
    Open([](TessuTween& tween) {
        Configure(tween.escala, {3, 3, 1}, {4, 4, 1}, 0.1f);
        Configure(tween.posicao, {50, 50, 0}, {90, 90, 0}, 0.1f);
        Configure(tween.rotacao, {0, 0, 45}, {0, 0, 90}, 0.1f);
        tween.posicao.eRect = true;
        tween.varAlpha = {false, false, 0.2f, 0.4f, 0.1f, 0, false};
        tween.preencherFill = {true, false, 0.3f, 0, 0.1f, 0};  // activation never starts the fill
        // Has to follow the Configure calls, which switch the three records on.
        tween.escala.ativo = tween.posicao.ativo = tween.rotacao.ativo = false;
        tween.SomQuandoInicia = {"pop", "pop.wav", 0.2};
    });
    Steps(60);
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(1, 1, 1));
    EXPECT_EQ(Alvo().rect->anchoredPosition, glm::vec2(0, 0));
    EXPECT_NEAR(Alvo().WorldEuler().z, 0, 1e-4);
    EXPECT_EQ(Figura().FadeAlpha(), 1);
    EXPECT_EQ(Figura().fillAmount, 1);
    EXPECT_TRUE(Mixer().played.empty());
    EXPECT_TRUE(endings.empty());
}

TEST_F(TessuTweenTest, WithNoDelayTheAnimationBeginsOnTheFirstStepAfterActivation) {
    TessuTween& tween = Open([](TessuTween& tween) {
        Configure(tween.escala, {0.5f, 0.5f, 1}, {1, 1, 1}, 0.5f);
        tween.SomQuandoInicia = {"pop", "pop.wav", 0.2};
    });
    // Loading has already applied the start value, but the sound waits for the first step.
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(0.5f, 0.5f, 1));  // the start is set on activation
    EXPECT_TRUE(Mixer().played.empty());
    Steps(1);
    EXPECT_EQ(Mixer().played, std::vector<std::string>{"pop"});
    // Open adds no AudioPlayer, so the tween must have provided one for its sound.
    ASSERT_NE(Alvo().GetComponent<AudioPlayer>(), nullptr);
    EXPECT_EQ(Alvo().GetComponent<AudioPlayer>()->clip.id, "pop");
    Steps(1);
    EXPECT_GT(Alvo().transform.localScale.x, 0.5f);
    EXPECT_TRUE(tween.HasRoutines());
}

TEST_F(TessuTweenTest, LoopRepeatsOnlyThePositionAndRaisesNoEventWhileItLoops) {
    TessuTween& tween = Open([](TessuTween& tween) {
        Configure(tween.escala, {0.5f, 0.5f, 1}, {1, 1, 1}, 0.1f);
        Configure(tween.posicao, {0, 0, 0}, {0, 100, 0}, 0.1f);
        tween.posicao.eRect = true;
        Configure(tween.rotacao, {0, 0, 0}, {0, 0, 30}, 0.1f);
        tween.varAlpha = {true, false, 0, 1, 0.1f, 0, false};
        tween.Loop = true;
    });
    int restarts = 0;
    float last = 0;
    // With linear easing the height only rises within a lap, so a drop marks a restart. A lap of
    // 0.1 s is 6 frames, and 20 restarts in 240 steps leave room for up to 12 steps a lap.
    for (int step = 0; step < 240; ++step) {
        Steps(1);
        const float y = Alvo().rect->anchoredPosition.y;
        if (y < last) ++restarts;
        last = y;
    }
    EXPECT_GE(restarts, 20);
    EXPECT_EQ(endings.size(), 3u);  // scale, rotation and alpha, once each
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(1, 1, 1));

    tween.Loop = false;  // the running lap is the last one, and it ends with the event
    Steps(30);
    EXPECT_EQ(endings.size(), 4u);
    EXPECT_EQ(endings.back().anchored, glm::vec2(0, 100));
}

TEST_F(TessuTweenTest, AnAlphaFromItsStartShowsTheStartAtOnceThenFadesToTheTarget) {
    // Start 0.2, target 0.8, lasting 0.5 s after a delay of 0.25 s, which makes 15 steps of
    // waiting and 30 of fading.
    Open([](TessuTween& tween) { tween.varAlpha = {true, false, 0.2f, 0.8f, 0.5f, 0.25f, true}; });
    EXPECT_EQ(Figura().FadeAlpha(), 0.2f);
    Steps(15);  // the delay
    EXPECT_EQ(Figura().FadeAlpha(), 0.2f);
    Steps(15);
    // Halfway is 0.2 + 0.6 / 2 = 0.5. One frame changes the alpha by 0.02, so the tolerance allows
    // the reading to be one frame off.
    EXPECT_NEAR(Figura().FadeAlpha(), 0.5f, 0.03f);
    Steps(15);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].alpha, 0.8f);
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(1, 1, 1));
    EXPECT_EQ(Alvo().rect->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(TessuTweenTest, HidingAtTheEndOfAFadeDeactivatesTheObjectWithNoEvent) {
    TessuTween& tween = Open([](TessuTween& tween) { tween.varAlpha = {false, true, 0, 0, 0.2f, 0, false}; });
    // The record is not active, so loading starts nothing and the fade is started by hand. It
    // lasts 0.2 s, or 12 frames, well within the 30 steps.
    tween.StartRoutine(tween.fun_alpha(true));
    Steps(30);
    EXPECT_FALSE(Alvo().ActiveSelf());
    EXPECT_EQ(Figura().FadeAlpha(), 0);
    EXPECT_TRUE(endings.empty());
}

TEST_F(TessuTweenTest, TheFillGrowsByItsStepOncePerStepThenRaisesTheEvent) {
    // The 0.1 serves twice: as the amount added per step and as the seconds waited before the
    // event. The 0.5 does not cap the fill, which runs on to 1.
    TessuTween& tween = Open([](TessuTween& tween) { tween.preencherFill = {false, false, 0, 0.5f, 0.1f, 0}; });
    tween.StartRoutine(tween.fun_fill());
    // StartRoutine runs the routine up to its first wait, so the start value shows before any
    // step.
    EXPECT_EQ(Figura().fillAmount, 0);
    Steps(1);  // the delay of 0
    for (int step = 1; step <= 10; ++step) {
        Steps(1);
        EXPECT_NEAR(Figura().fillAmount, 0.1f * static_cast<float>(step), 1e-5) << "step " << step;
    }
    // The closing wait of 0.1 s is 6 frames: five pass without the event and the sixth brings it.
    Steps(5);
    EXPECT_TRUE(endings.empty());
    Steps(1);  // tempo after the last step
    EXPECT_EQ(endings.size(), 1u);
    EXPECT_NEAR(Figura().fillAmount, 1, 1e-6);
}

TEST_F(TessuTweenTest, AFillStepThatIsNotPositiveFillsAtOnceAndSaysSo) {
    // Adding 0 or a negative amount could never bring the fill up to 1, so these values take a
    // path of their own.
    for (float tempo : {0.0f, -0.5f}) {
        // The list belongs to the fixture and would otherwise carry the first round's event into
        // the second.
        endings.clear();
        TessuTween& tween = Open([tempo](TessuTween& tween) { tween.preencherFill = {false, false, 0.2f, 0, tempo, 0}; });
        tween.StartRoutine(tween.fun_fill());
        Steps(1);
        EXPECT_EQ(Figura().fillAmount, 1);
        EXPECT_TRUE(engine.log.Contains("must be above 0"));
        Steps(1);
        EXPECT_EQ(endings.size(), 1u);
    }
}

TEST_F(TessuTweenTest, EachFinishedAnimationRaisesTheEventWithItsValueExactlyAtTheTarget) {
    Open([](TessuTween& tween) {
        // Elastic and back easing swing past the target on the way, so an exact match shows that
        // the target itself is written at the end.
        Configure(tween.escala, {0.6f, 0.6f, 1}, {1.3f, 0.7f, 1}, 0.2f, 0, Easing::OutElastic);
        Configure(tween.posicao, {0, 0, 0}, {37.3f, -12.9f, 0}, 0.3f, 0, Easing::OutBack);
        tween.posicao.eRect = true;
        tween.varAlpha = {true, false, 0, 0.35f, 0.45f, 0, false};
        Configure(tween.rotacao, {0, 0, 0}, {0, 0, 27.5f}, 0.37f, 0.2f, Easing::InOutSine);
    });
    // The animations end in order of delay plus duration. The scale needs 1 + 12 steps, the
    // position 1 + 18 = 19 and the alpha 1 + 27 = 28. The rotation, 0.2 s of delay plus 0.37 s, is
    // over by step 37.
    Steps(13);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].scale, glm::vec3(1.3f, 0.7f, 1));
    Steps(6);
    ASSERT_EQ(endings.size(), 2u);
    EXPECT_EQ(endings[1].anchored, glm::vec2(37.3f, -12.9f));
    Steps(9);
    ASSERT_EQ(endings.size(), 3u);
    EXPECT_EQ(endings[2].alpha, 0.35f);
    Steps(9);
    ASSERT_EQ(endings.size(), 4u);
    EXPECT_NEAR(endings[3].euler.z, 27.5f, 1e-3);
    // Two more seconds show that no event comes twice.
    Steps(120);
    EXPECT_EQ(endings.size(), 4u);
}

TEST_F(TessuTweenTest, DeactivationMidwayEndsEveryAnimationWithNoEvent) {
    TessuTween& tween = Open([](TessuTween& tween) {
        Configure(tween.escala, {0.5f, 0.5f, 1}, {1, 1, 1}, 1);
        Configure(tween.posicao, {0, 0, 0}, {100, 0, 0}, 1);
        tween.posicao.eRect = true;
        tween.varAlpha = {true, false, 0, 1, 1, 0, false};
    });
    Steps(30);
    Alvo().SetActive(false);
    EXPECT_FALSE(tween.HasRoutines());
    // Copied before the object is activated again, as that puts the scale back to its start. It
    // later proves that the first run had really moved.
    const glm::vec3 scale = Alvo().transform.localScale;
    Alvo().SetActive(true);
    Alvo().SetActive(false);
    Steps(120);
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(0.5f, 0.5f, 1));  // the new run set its start, then stopped
    EXPECT_GT(scale.x, 0.5f);
    EXPECT_TRUE(endings.empty());
}

TEST_F(TessuTweenTest, EachActivationStartsAfreshFromWhereTheLastRunLeftTheObject) {
    Open([](TessuTween& tween) {
        Configure(tween.escala, {}, {2, 2, 1}, 1);
        // The empty inicio written above is ignored, because this flag makes the run start from
        // the scale found on the object.
        tween.escala.doEstadoAtual = true;
    });
    Steps(31);  // halfway from 1 to 2
    EXPECT_NEAR(Alvo().transform.localScale.x, 1.5f, 1e-4);
    Alvo().SetActive(false);
    Alvo().SetActive(true);
    // The interrupted run left 1.5, so half of the remaining 0.5 gives 1.75. A restart from 1
    // would show 1.5 again.
    Steps(31);  // halfway from 1.5 to 2
    EXPECT_NEAR(Alvo().transform.localScale.x, 1.75f, 1e-4);
    Steps(30);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_EQ(endings[0].scale, glm::vec3(2, 2, 1));
}

TEST_F(TessuTweenTest, APositionMovesTheObjectOnScreenByItsLayoutRectangleOrItsLocalPosition) {
    for (bool eRect : {true, false}) {
        Open([eRect](TessuTween& tween) {
            Configure(tween.posicao, {10, 20, 5}, {110, -20, 5}, 1);
            tween.posicao.eRect = eRect;
        });
        // The object is anchored to the centre of its parent, so both ways of moving can be
        // measured from the same point.
        const glm::vec3 centre = Alvo().Parent()->WorldPosition();  // where local (0, 0) is
        const auto shown = [&] { return glm::vec2(Alvo().WorldPosition() - centre); };
        EXPECT_EQ(shown(), glm::vec2(10, 20)) << eRect;
        Steps(31);
        EXPECT_NEAR(shown().x, 60, 1e-3) << eRect;
        EXPECT_NEAR(shown().y, 0, 1e-3) << eRect;
        Steps(30);
        EXPECT_EQ(shown(), glm::vec2(110, -20)) << eRect;
        // A layout rectangle places the object in x and y only, while a local position also takes
        // the z of 5.
        EXPECT_EQ(Alvo().LocalPosition().z, eRect ? 0 : 5) << eRect;
    }
}

TEST_F(TessuTweenTest, ARotationFromTheCurrentAngleTurnsTheShortWay) {
    struct Case {
        float from, to, halfway;
    };
    // From -10 to 10 the short way passes 0, and from 170 to -170 it passes 180 after only 10
    // degrees. Plain interpolation of the last pair would pass 0 instead.
    for (const Case c : {Case{200, 270, 235}, Case{-10, 10, 0}, Case{170, -170, 180}}) {
        Open([c](TessuTween& tween) {
            tween.Object().SetWorldEuler({0, 0, c.from});
            Configure(tween.rotacao, {}, {0, 0, c.to}, 1);
            tween.rotacao.doEstadoAtual = true;
        });
        Steps(31);
        const float turned = Alvo().WorldEuler().z;
        // Compares angles as directions, since the same one may be read back as -180 or 180: their
        // difference of 360 has the remainder 0.
        EXPECT_NEAR(std::remainder(turned - c.halfway, 360.0f), 0, 0.05f) << c.from << " to " << c.to;
        Steps(30);
        EXPECT_NEAR(std::remainder(Alvo().WorldEuler().z - c.to, 360.0f), 0, 0.01f);
    }
}

TEST_F(TessuTweenTest, ARotationFromItsWrittenStartTurnsAllTheWayFromThere) {
    Open([](TessuTween& tween) { Configure(tween.rotacao, {0, 0, 0}, {0, 0, 720}, 1); });
    float turned = 0, last = 0;
    for (int step = 0; step < 70; ++step) {
        Steps(1);
        const float now = Alvo().WorldEuler().z;
        // Two full turns end at the angle they began with, so the turning is summed up step by
        // step. At 12 degrees a frame the change stays far below 180, where its direction would
        // become unclear.
        turned += std::remainder(now - last, 360.0f);
        last = now;
    }
    EXPECT_NEAR(turned, 720, 0.5f);
}

TEST_F(TessuTweenTest, EachLapOfALoopReadsItsRecordAgain) {
    TessuTween& tween = Open([](TessuTween& tween) {
        Configure(tween.posicao, {0, 0, 0}, {0, 100, 0}, 0.25f);
        tween.posicao.eRect = true;
        tween.Loop = true;
    });
    Steps(5);
    // The new range of 300 to 400 lies above the old one of 0 to 100, so a height over 300 can
    // come only from the changed record.
    tween.posicao.inicio = {0, 300, 0};
    tween.posicao.destino = {0, 400, 0};
    float highest = 0;
    for (int step = 0; step < 40; ++step) {
        Steps(1);
        highest = std::max(highest, Alvo().rect->anchoredPosition.y);
    }
    EXPECT_GT(highest, 300);
    EXPECT_LE(highest, 400);
}

TEST_F(TessuTweenTest, APositionOnAMissingLayoutRectangleMovesTheLocalPositionAndSaysSo) {
    Open([](TessuTween& tween) {
        // Removed before activation, so the tween finds eRect set but no rectangle to move.
        tween.Object().rect.reset();
        Configure(tween.posicao, {0, 0, 0}, {40, 0, 0}, 0.1f);
        tween.posicao.eRect = true;
    });
    Steps(10);
    EXPECT_EQ(Alvo().transform.localPosition, glm::vec3(40, 0, 0));
    EXPECT_TRUE(engine.log.Contains("has none"));
}

TEST_F(TessuTweenTest, TheEasingShapesTheWay) {
    Open([](TessuTween& tween) { Configure(tween.escala, {1, 1, 1}, {3, 3, 1}, 1, 0, Easing::InQuad); });
    Steps(31);  // half of the second
    // InQuad squares the progress: 0.5 becomes 0.25, and 1 + 2 * 0.25 = 1.5, where linear easing
    // would give 2.
    EXPECT_NEAR(Alvo().transform.localScale.x, 1.5f, 1e-4);
}

TEST_F(TessuTweenTest, ACustomCurveIsFollowed) {
    Open([](TessuTween& tween) {
        Configure(tween.escala, {1, 1, 1}, {2, 2, 1}, 1, 0, Easing::Custom);
        tween.escala.curva = [](float p) { return p < 0.5f ? 0.0f : 1.0f; };
    });
    // 30 steps are 29 frames of progress, just under one half, and two more make 31, just over it.
    // The jump at exactly one half is stepped across, so rounding does not matter.
    Steps(30);
    EXPECT_EQ(Alvo().transform.localScale.x, 1);
    Steps(2);
    EXPECT_EQ(Alvo().transform.localScale.x, 2);
}

TEST_F(TessuTweenTest, ACopyAnimatesItsOwnObject) {
    Open([](TessuTween& tween) {
        // Keeps the original from starting, so any change or event must come from the copy.
        tween.Object().SetActive(false);
        Configure(tween.escala, {0.5f, 0.5f, 1}, {1, 1, 1}, 0.2f);
    });
    SceneObject& copy = engine.Instantiate(Alvo(), Alvo().Parent());
    copy.SetActive(true);
    EXPECT_EQ(copy.transform.localScale, glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(Alvo().transform.localScale, glm::vec3(1, 1, 1));
    Steps(20);
    EXPECT_EQ(copy.transform.localScale, glm::vec3(1, 1, 1));
    // The copy carries the event handler along, and the untouched original adds no event.
    EXPECT_EQ(endings.size(), 1u);
}

TEST(TessuTweenScreenTest, LayoutRectToScreenMeasuresFromThePositionWithTheUnscaledWidth) {
    Engine engine{EngineServices{}};
    engine.screenSize = {1104, 621};
    engine.scenes.Register("UI", [](Scene& scene) {
        SceneObject& canvas = scene.Create("Canvas");
        canvas.rect = LayoutRect{};
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        SceneObject& panel = canvas.CreateChild("Painel");
        panel.rect = LayoutRect::At({0.5f, 0.5f}, {100, 50}, {400, 200});
        panel.transform.localScale = {1, 1.5f, 1};
    });
    engine.Load("UI");
    // The canvas is scaled by 0.5: the panel's pivot is at (552 + 50, 310.5 + 25) pixels.
    const auto rect = TessuTweenProbe::LayoutRectToScreen(*engine.FindPath("Painel"));
    // The left edge lies half of the unscaled 400 away from the pivot, not half of the 200 pixels
    // shown.
    EXPECT_FLOAT_EQ(rect.x, 602 - 200);
    // Counted down from the top of the screen, while the pivot's 335.5 is counted up from the
    // bottom.
    EXPECT_FLOAT_EQ(rect.y, 621 - 335.5f);
    EXPECT_FLOAT_EQ(rect.width, 400 * 0.5f);
    // The canvas scale of 0.5 times the panel's own 1.5 gives 0.75, so 150 pixels.
    EXPECT_FLOAT_EQ(rect.height, 200 * 0.75f);
}

}  // namespace

/*
 * Builds a whole engine around recorders and, unless given another, an in-memory store, then
 * drives it as a player would. Input goes in through a simulated finger or posted events, and
 * frames are stepped by count at a fixed length, not by the clock. Tests then read scenes, labels
 * and stored values back by name.
 */
#include "tests/support/Harness.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "app/SceneTable.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "state/Estaticos3D.hpp"

Harness::Harness(std::unique_ptr<engine::PreferenceStore> store, unsigned seed) {
    // The shared state is static and outlives a harness, so it is reset before any scene can see
    // values left by an earlier test.
    Estaticos3D::Reset();
    engine::EngineServices services;
    services.store = store ? std::move(store) : std::make_unique<engine::MemoryStore>();
    services.mixer = std::make_unique<engine::RecordingMixer>();
    services.platform = std::make_unique<engine::RecordingPlatform>();
    services.resources = engine::Resources(QUELLMOOR_DATA_DIR);
    engine_ = std::make_unique<engine::Engine>(std::move(services));
    engine_->log.SetQuiet(true);
    engine_->random.Seed(seed);
    RegisterScenes(*engine_);
}

Harness::~Harness() = default;

// The casts in these two getters hold because the constructor put the recorders in; otherwise they
// would throw std::bad_cast.
engine::RecordingMixer& Harness::Mixer() { return dynamic_cast<engine::RecordingMixer&>(engine_->GetMixer()); }
engine::RecordingPlatform& Harness::Platform() {
    return dynamic_cast<engine::RecordingPlatform&>(engine_->GetPlatform());
}

void Harness::Load(const std::string& scene) { engine_->Load(scene); }

void Harness::OpenGame(int number, const std::string& player) {
    Estaticos3D::Logado = player;
    Estaticos3D::COM3D = "N";
    Load("Games");
    Click("BtnGame" + std::to_string(number));
    // ASSERT leaves only this function, not the test that called it, so the caller goes on after a
    // failure here.
    ASSERT_EQ(TopScene(), "Titulo");
    Click("Play");
    ASSERT_EQ(TopScene(), "Game" + std::to_string(number));
}

void Harness::Steps(int count) {
    for (int i = 0; i < count; ++i) engine_->Step(kFrame);
}

// Rounds because kFrame as a float is a little over 1/60: 0.5 s divides to about 29.999998, which
// a plain cast would cut to 29 steps instead of 30.
void Harness::Run(double seconds) { Steps(static_cast<int>(std::lround(seconds / kFrame))); }

void Harness::Click(const std::string& path) {
    std::string error;
    engine::PointerSimulator finger(*engine_);
    ASSERT_TRUE(finger.Click(path, error)) << error;
    Steps(1);
}

void Harness::Drag(const std::string& from, const std::string& to) {
    std::string error;
    // The simulator steps the engine through the callback while it drags, so no extra step
    // follows.
    ASSERT_TRUE(engine::PointerSimulator(*engine_).Drag(from, to, [this](int frames) { Steps(frames); }, error)) << error;
}

void Harness::DragTo(glm::vec2 from, glm::vec2 to) {
    engine::PointerSimulator(*engine_).DragTo(from, to, [this](int frames) { Steps(frames); });
}

void Harness::Type(const std::string& text) {
    engine::PointerSimulator(*engine_).Type(text);
    Steps(1);
}

void Harness::PressBack() {
    engine_->PostKey({engine::KeyEvent::Kind::Back, {}});
    Steps(1);
}

void Harness::Wheel(const std::string& path, float notches) {
    glm::vec2 center;
    std::string error;
    ASSERT_TRUE(engine::PointerSimulator(*engine_).CenterOf(path, center, error)) << error;
    engine_->PostPointer({engine::PointerEvent::Kind::Wheel, center, notches});
    Steps(1);
}

std::string Harness::TopScene() const { return engine_->TopScene() ? engine_->TopScene()->Name() : ""; }

engine::SceneObject& Harness::Get(const std::string& path) const {
    engine::SceneObject* object = engine_->FindPath(path);
    // Throws instead of returning null, so that Text, Active and Interactable fail with the path
    // and the scene named.
    if (!object) throw std::runtime_error("no object " + path + " in scene " + TopScene());
    return *object;
}

std::string Harness::Text(const std::string& path) const {
    const auto* label = Get(path).GetComponentInChildren<engine::TextLabel>();
    // Gives a failed comparison a readable value when the object has no label.
    return label ? label->text : "(no label)";
}

bool Harness::Active(const std::string& path) const { return Get(path).ActiveInHierarchy(); }

bool Harness::Interactable(const std::string& path) const {
    const auto* button = Get(path).GetComponent<engine::Button>();
    // An object without a Button counts as not interactable.
    return button && button->interactable;
}

void Harness::ExpectPaidResult(int number, const std::string& player, int points) {
    ASSERT_EQ(TopScene(), "Score");
    EXPECT_EQ(Text("Info"), std::to_string(points));
    EXPECT_EQ(Store().GetInt(player + "_Game_" + std::to_string(number)), points);
    // Compares the whole sum, not the gain, so a player who already had money would fail here.
    EXPECT_EQ(Store().GetInt(player + "_Grana"), 10);
}

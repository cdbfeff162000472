#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/ui/PointerSimulator.hpp"

namespace engine {
class RecordingMixer;
class Button;
class TextLabel;
}  // namespace engine

/// The game as tests play it: the real scenes and content, a seeded random source, a fixed frame of
/// 1/60 s, an in-memory store (or the one given), silent audio that keeps clip lengths and records
/// what played, and a finger that presses objects by name. The shared game state starts fresh.
class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Harness(std::unique_ptr<engine::PreferenceStore> store = nullptr, unsigned seed = 7);
    ~Harness();

    engine::Engine& Engine() { return *engine_; }
    engine::PreferenceStore& Store() { return engine_->Store(); }
    engine::RecordingMixer& Mixer();
    engine::RecordingPlatform& Platform();

    /// Loads a scene at once, replacing all.
    void Load(const std::string& scene);
    /// Opens game `number` as `player` (a 2D profile) would: the games menu, the game's tile, its title
    /// screen's Play. Fails the test when the road does not lead there.
    void OpenGame(int number, const std::string& player);
    void Steps(int count = 1);
    void Run(double seconds);
    /// Clicks the object (by name or path) and lets one step pass. Fails the test when it is not shown.
    void Click(const std::string& path);
    void Type(const std::string& text);
    /// Drags the first object onto the second as a finger would (PointerSimulator::Drag), over a dozen
    /// steps.
    void Drag(const std::string& from, const std::string& to);
    /// The same between two points of the screen (pixels, y up).
    void DragTo(glm::vec2 from, glm::vec2 to);
    /// Presses the Back key (Escape) and lets one step pass.
    void PressBack();
    /// Turns the mouse wheel over the object's centre (positive away from the player, to see what lies
    /// above) and lets one step pass. Fails the test when the object is not shown.
    void Wheel(const std::string& path, float notches);

    /// Checks the result screen after a pass of game `number` by `player`: it shows `points`, stored
    /// as the best score, and 10 to spend.
    void ExpectPaidResult(int number, const std::string& player, int points);

    std::string TopScene() const;
    engine::SceneObject& Get(const std::string& path) const;
    /// The object's own text label, or the first one among its descendants.
    std::string Text(const std::string& path) const;
    bool Active(const std::string& path) const;
    bool Interactable(const std::string& path) const;

private:
    std::unique_ptr<engine::Engine> engine_;
};

#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/Mixer.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/InputAxes.hpp"
#include "engine/platform/InputEvent.hpp"
#include "engine/platform/Platform.hpp"
#include "engine/resource/Resources.hpp"
#include "engine/store/PreferenceStore.hpp"
#include "engine/ui/TextMeasurer.hpp"

namespace engine {

class BackButtonsOnly;
class ClipLibrary;
class Physics;
class PointerDispatcher;

/// What the engine is given by the program that runs it (the app or a test harness).
struct EngineServices {
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Platform> platform;
    /// Measures text for labels that fit their boxes; an ApproximateTextMeasurer when none is given.
    std::unique_ptr<TextMeasurer> textMeasurer;
    Resources resources;
};

/// The one engine instance: scenes, clock, random source, store, sound, input and log.
/// Scene loads and Destroy take effect at the end of the current step (or at once outside a step).
class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The running engine; there is exactly one while one exists.
    static Engine& Get();

    Log log;
    Clock clock;
    Random random;
    SceneRegistry scenes;
    TemplateRegistry templates;
    /// Size of the screen in pixels; the backend keeps it current.
    glm::ivec2 screenSize{2208, 1242};
    /// The player's own folder (save file, screenshots); empty when there is none.
    std::string persistentFolder;

    /// Replace a service before the first scene loads (the program opens them with the engine's log).
    void SetStore(std::unique_ptr<PreferenceStore> store) { services_.store = std::move(store); }
    /// Opens the store only when something first reads or writes it, so that the first picture does not
    /// wait for the save file (the opening needs none).
    void OpenStoreWhenNeeded(std::function<std::unique_ptr<PreferenceStore>()> open) {
        services_.store.reset();
        openStore_ = std::move(open);
    }
    void SetMixer(std::unique_ptr<Mixer> mixer) { services_.mixer = std::move(mixer); }
    void SetPlatform(std::unique_ptr<Platform> platform) { services_.platform = std::move(platform); }
    void SetTextMeasurer(std::unique_ptr<TextMeasurer> measurer) { services_.textMeasurer = std::move(measurer); }

    PreferenceStore& Store() const;
    /// The store if it has been opened, else null; looking does not open it.
    const PreferenceStore* OpenedStore() const { return services_.store.get(); }
    Mixer& GetMixer() const { return *services_.mixer; }
    Platform& GetPlatform() const { return *services_.platform; }
    TextMeasurer& GetTextMeasurer() const { return *services_.textMeasurer; }
    const Resources& GetResources() const { return services_.resources; }
    /// The build's clips, read from the data folder on first use.
    const ClipLibrary& Clips();
    /// The physics of every loaded scene, made when the first body is.
    Physics& GetPhysics();

    // Scenes.
    /// Replaces all loaded scenes with a new copy of `name`. An unknown name is logged and ignored.
    void Load(const std::string& name);
    /// Adds a copy of `name` on top of the loaded scenes.
    void LoadOnTop(const std::string& name);
    /// Removes the loaded scene `name`.
    void Unload(const std::string& name);
    /// Asked before each load with the scene's name; none means every scene's files are here. While it
    /// answers Coming the load waits, the loaded scenes playing on, and the changes asked after it wait
    /// behind it; it is asked again after each step and at FilesArrived. Missing drops the load (logged),
    /// as for an unknown scene.
    std::function<SceneFiles(const std::string& scene)> sceneFiles;
    /// Files came (or could not come): a waiting load is tried again now when outside a step, else at
    /// the step's end; and the mixer tries again a music it could not open.
    void FilesArrived();
    /// True while a load waits for its scene's files.
    bool LoadWaiting() const { return waiting_; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return loaded_; }
    /// The scene new objects go to: the first loaded one (scenes loaded on top do not change it).
    Scene* ActiveScene() const { return loaded_.empty() ? nullptr : loaded_.front().get(); }
    Scene* TopScene() const { return loaded_.empty() ? nullptr : loaded_.back().get(); }
    Scene* FindScene(const std::string& name) const;

    // Lookups in the loaded scenes, in load order; only active objects are found.
    SceneObject* Find(const std::string& name) const;
    SceneObject* FindWithTag(const std::string& tag) const;
    template <class T>
    T* FindComponent() const {
        for (const auto& scene : loaded_)
            if (T* found = FindActiveComponent<T>(scene->Root())) return found;
        return nullptr;
    }
    /// An object by name or by a path of names from a scene's top object ("Canvas/Panel/Play"),
    /// searching the topmost scene first and including inactive objects. For scripts and tests.
    SceneObject* FindPath(const std::string& path) const;

    /// A live copy of `original` under `parent` (default: the top of the active scene).
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    /// A live copy of the resource template `name`, or null (logged) when there is none.
    SceneObject* InstantiateTemplate(const std::string& name, SceneObject* parent = nullptr);

    // Input, delivered by the backend or a simulated pointer; handled in the next step.
    void PostPointer(const PointerEvent& event) { pointerEvents_.push_back(event); }
    void PostKey(const KeyEvent& event) { keyEvents_.push_back(event); }
    /// The keyboard's axes: the backend sets what is held, each step moves them on.
    InputAxes axes;
    /// The value of the input axis `name` ("Horizontal" or "Vertical"); 0 for any other name.
    float GetAxis(const std::string& name) const {
        if (name == "Horizontal") return axes.Horizontal();
        return name == "Vertical" ? axes.Vertical() : 0.f;
    }
    /// What the keyboard holds on the axis `name` now, without the axis's easing: -1, 0 or 1.
    float GetAxisRaw(const std::string& name) const {
        if (name == "Horizontal") return axes.HeldHorizontal();
        return name == "Vertical" ? axes.HeldVertical() : 0.f;
    }

    /// One frame step of `unscaledSeconds` real time.
    void Step(float unscaledSeconds);
    /// Asks for the next step soon: for what moves by its steps (a card turning, the opening) and would
    /// otherwise wait for input while the picture sits still. Cleared at the start of each step.
    void KeepStepping() { keepStepping_ = true; }
    bool WantsSteps() const { return keepStepping_; }
    /// The game time at which the earliest waiting routine is due; infinity when none waits. With
    /// WantsSteps, what tells a program how long it may sleep while the picture sits still.
    double NextRoutineWake() const;
    /// Runs at the end of every step, after its scene changes: for what the game shows over any scene.
    std::function<void()> afterStep;
    bool InStep() const { return inStep_; }

    // Called by the engine's own parts.
    void QueueDestroy(SceneObject& object);
    /// A live object was made, destroyed, shown, hidden or moved in the tree, or got a component: what
    /// takes part in the steps is gathered again at the next step.
    void TreeChanged() { ++treeVersion_; }
    /// A component started its first routine since it last had none.
    void ListRoutineOwner(Component& component);
    void ReportRoutineError(const Component& component, std::exception_ptr error);

private:
    template <class T>
    static T* FindActiveComponent(const SceneObject& at) {
        if (!at.ActiveSelf()) return nullptr;
        if (T* own = at.GetComponent<T>()) return own;
        for (const auto& child : at.Children())
            if (T* found = FindActiveComponent<T>(*child)) return found;
        return nullptr;
    }

    struct SceneChange {
        enum class Kind { Load, LoadOnTop, Unload } kind;
        std::string name;
    };
    void Request(SceneChange change);
    /// False while the first pending change is a load whose files are still coming; drops it when they
    /// cannot come.
    bool FirstChangeReady();
    void Apply(const SceneChange& change);
    void ApplyPending();
    std::unique_ptr<Scene> Construct(const std::string& name);
    void DestroyScene(std::size_t index);
    void FinishStep();
    /// Gathers the components of active objects that take part in the passes, in tree order.
    void Collect();
    void DispatchInput();
    void ResumeRoutines(const std::function<bool(const Component*)>& stillActive);

    mutable EngineServices services_;
    std::function<std::unique_ptr<PreferenceStore>()> openStore_;
    std::unique_ptr<ClipLibrary> clips_;
    std::unique_ptr<Physics> physics_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<SceneChange> pendingChanges_;
    /// The first pending change waits for its scene's files (logged once a wait).
    bool waiting_ = false;
    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<PointerEvent> pointerEvents_;
    std::vector<KeyEvent> keyEvents_;
    /// The components of objects active at the start of the step that override Step, and those that
    /// override PhysicsStep, in tree order; gathered again only when the tree changed. Nothing is
    /// destroyed during a step and every destroy changes the tree, so plain pointers stay valid.
    std::vector<Component*> steppers_;
    std::vector<Component*> physicsSteppers_;
    Ref<PointerDispatcher> dispatcher_;
    std::unique_ptr<BackButtonsOnly> backButtonsOnly_;
    std::uint64_t treeVersion_ = 1;
    std::uint64_t collectedVersion_ = 0;
    /// Components with routines, kept in tree order.
    std::vector<Ref<Component>> routineOwners_;
    bool routineOrderStale_ = false;
    bool keepStepping_ = false;
    double physicsDebt_ = 0;
    bool inStep_ = false;
    bool applying_ = false;
};

}  // namespace engine

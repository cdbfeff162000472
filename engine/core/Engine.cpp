/*
 * Runs the loaded scenes: it queues scene changes and destructions, walks the object tree and
 * advances every frame step. `Step` gathers the active components, hands out input, runs physics,
 * component steps and routines, and then `FinishStep` applies what was queued meanwhile. Outside a
 * step, the same queues are worked off at once by `ApplyPending`, so objects and scenes go only
 * where no pass is using them. The gathered lists stay in use until `treeVersion_` differs from
 * `collectedVersion_`. Lookups walk `loaded_`, which runs from the oldest scene to the newest.
 */
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/ui/ApproximateTextMeasurer.hpp"
#include "engine/ui/PointerDispatcher.hpp"

namespace engine {

namespace {
Engine* current = nullptr;
}  // namespace

Engine::Engine(EngineServices services) : services_(std::move(services)) {
    // Thrown before `current` is touched, so a failed second engine leaves the first one
    // registered; its destructor does not run.
    if (current) throw std::logic_error("only one engine may exist at a time");
    current = this;
    if (!services_.store) services_.store = std::make_unique<MemoryStore>();
    if (!services_.mixer) services_.mixer = std::make_unique<SilentMixer>();
    if (!services_.platform) services_.platform = std::make_unique<RecordingPlatform>();
    if (!services_.textMeasurer) services_.textMeasurer = std::make_unique<ApproximateTextMeasurer>();
    backButtonsOnly_ = std::make_unique<BackButtonsOnly>();
}

Engine::~Engine() {
    while (!loaded_.empty()) DestroyScene(loaded_.size() - 1);
    physics_.reset();
    current = nullptr;
}

Physics& Engine::GetPhysics() {
    // Created at the first request; `Step` skips the physics world while nobody has asked for it.
    if (!physics_) physics_ = std::make_unique<Physics>();
    return *physics_;
}

PreferenceStore& Engine::Store() const {
    if (!services_.store) services_.store = openStore_ ? openStore_() : std::make_unique<MemoryStore>();
    return *services_.store;
}

const ClipLibrary& Engine::Clips() {
    // The manifest is read once, at the first request. A library that came out empty is kept too
    // and not read again.
    if (!clips_) clips_ = std::make_unique<ClipLibrary>(ClipLibrary::Load(services_.resources, log));
    return *clips_;
}

Engine& Engine::Get() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::Load(const std::string& name) { Request({SceneChange::Kind::Load, name}); }
void Engine::LoadOnTop(const std::string& name) { Request({SceneChange::Kind::LoadOnTop, name}); }
void Engine::Unload(const std::string& name) { Request({SceneChange::Kind::Unload, name}); }

// Names to load are checked here, so an unknown scene never enters the queue; whether a scene to
// unload is loaded is only known when its turn comes, in `Apply`. Within a step the change waits
// for `FinishStep`.
void Engine::Request(SceneChange change) {
    if (change.kind != SceneChange::Kind::Unload && !scenes.Find(change.name)) {
        log.Warning("there is no scene named \"" + change.name + "\"; staying on the current scene");
        return;
    }
    pendingChanges_.push_back(std::move(change));
    if (!inStep_) ApplyPending();
}

void Engine::ApplyPending() {
    // Scenes built here may ask for more changes (a scene that moves on at once); they wait their turn,
    // so that no scene is destroyed while it is being built.
    if (applying_) return;
    applying_ = true;
    // Each round empties the destroy queue before taking one change, so objects queued while a
    // scene was built or torn down are gone before the next change.
    while (!pendingDestroy_.empty() || !pendingChanges_.empty()) {
        std::vector<Ref<SceneObject>> doomed;
        // Swapped out because destroying an object may queue others; they go into the fresh list
        // and the next round takes them. An object queued twice, or gone along with its parent,
        // leaves an empty Ref that is skipped.
        doomed.swap(pendingDestroy_);
        for (auto& object : doomed)
            if (object) object->DestroyNow();
        if (pendingChanges_.empty()) continue;
        if (!FirstChangeReady()) break;
        // Moved out and erased before it is applied, since building a scene may add to the queue
        // and move its elements.
        SceneChange change = std::move(pendingChanges_.front());
        pendingChanges_.erase(pendingChanges_.begin());
        Apply(change);
    }
    applying_ = false;
}

// Looks only at the front, so changes keep their order: one whose files are still coming holds
// back all behind it. With A missing and B here, A is dropped with a warning and the answer is
// true for B. `waiting_` keeps the waiting line from being logged on each call.
bool Engine::FirstChangeReady() {
    while (!pendingChanges_.empty()) {
        const SceneChange& change = pendingChanges_.front();
        if (change.kind == SceneChange::Kind::Unload || !sceneFiles) return true;
        switch (sceneFiles(change.name)) {
            case SceneFiles::Here:
                waiting_ = false;
                return true;
            case SceneFiles::Coming:
                if (!waiting_) log.Info("the scene \"" + change.name + "\" waits for its files");
                waiting_ = true;
                return false;
            case SceneFiles::Missing:
                log.Warning("the files of the scene \"" + change.name + "\" could not be fetched; staying on the current scene");
                waiting_ = false;
                pendingChanges_.erase(pendingChanges_.begin());
                break;
        }
    }
    return false;
}

void Engine::FilesArrived() {
    services_.mixer->RetryMusic();
    if (!inStep_) ApplyPending();
}

void Engine::Apply(const SceneChange& change) {
    switch (change.kind) {
        case SceneChange::Kind::Load:
        case SceneChange::Kind::LoadOnTop: {
            // Built before anything is destroyed, so a scene that fails to build leaves the loaded
            // ones untouched.
            std::unique_ptr<Scene> scene = Construct(change.name);
            if (!scene) return;
            if (change.kind == SceneChange::Kind::Load)
                while (!loaded_.empty()) DestroyScene(loaded_.size() - 1);
            Scene& built = *scene;
            loaded_.push_back(std::move(scene));
            // Goes live only once it is in `loaded_`, so components can find their own scene while
            // they are created.
            built.Root().GoLive(built);
            break;
        }
        case SceneChange::Kind::Unload:
            // Newest first, and only one: when a scene is loaded twice under one name, the later
            // copy goes.
            for (std::size_t i = loaded_.size(); i-- > 0;)
                if (loaded_[i]->Name() == change.name) {
                    DestroyScene(i);
                    return;
                }
            log.Warning("the scene \"" + change.name + "\" is not loaded; nothing to unload");
            break;
    }
}

// `name` must be registered, as `Request` has checked, because the builder is called without a
// test. Only exceptions derived from std::exception become a log line; others pass through.
std::unique_ptr<Scene> Engine::Construct(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    try {
        (*scenes.Find(name))(*scene);
    } catch (const std::exception& e) {
        log.Error("the scene \"" + name + "\" could not be built: " + e.what() + "; staying on the current scene");
        return nullptr;
    }
    return scene;
}

void Engine::DestroyScene(std::size_t index) {
    // Taken out of the list before its objects are destroyed, so lookups they make no longer meet
    // a dying scene; the local pointer keeps it alive until the end.
    std::unique_ptr<Scene> scene = std::move(loaded_[index]);
    loaded_.erase(loaded_.begin() + static_cast<std::ptrdiff_t>(index));
    scene->Root().DestroyNow();
}

Scene* Engine::FindScene(const std::string& name) const {
    for (const auto& scene : loaded_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

namespace {
// Depth first, a parent before its children. An inactive child hides its whole subtree, and `at`
// itself is never matched.
template <class Match>
SceneObject* FindActive(const SceneObject& at, const Match& match) {
    for (const auto& child : at.Children()) {
        if (!child->ActiveSelf()) continue;
        if (match(*child)) return child.get();
        if (auto* found = FindActive(*child, match)) return found;
    }
    return nullptr;
}
}  // namespace

SceneObject* Engine::Find(const std::string& name) const {
    for (const auto& scene : loaded_)
        if (auto* found = FindActive(scene->Root(), [&](const SceneObject& o) { return o.name == name; })) return found;
    return nullptr;
}

SceneObject* Engine::FindWithTag(const std::string& tag) const {
    for (const auto& scene : loaded_)
        if (auto* found = FindActive(scene->Root(), [&](const SceneObject& o) { return o.tag == tag; })) return found;
    return nullptr;
}

// Searches the newest scene first, unlike `Find`. A name with a slash is followed as a path from
// the root; a plain one is looked for among the descendants.
SceneObject* Engine::FindPath(const std::string& path) const {
    const bool isPath = path.find('/') != std::string::npos;
    for (std::size_t i = loaded_.size(); i-- > 0;) {
        const SceneObject& root = loaded_[i]->Root();
        SceneObject* found = isPath ? root.FindChild(path) : root.FindDescendant(path);
        if (found) return found;
    }
    return nullptr;
}

// Without a parent the copy goes under the active scene's root, and it throws when no scene is
// loaded. `InstantiateTemplate` passes that throw on, though an unknown template only gives null.
SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
    if (!parent) {
        if (loaded_.empty()) throw std::logic_error("no scene is loaded to hold a copy of " + original.name);
        parent = &ActiveScene()->Root();
    }
    return parent->AddChild(original.Clone());
}

SceneObject* Engine::InstantiateTemplate(const std::string& name, SceneObject* parent) {
    const SceneObject* found = templates.Get(name);
    if (!found) {
        log.Warning("there is no resource template named \"" + name + "\"");
        return nullptr;
    }
    return &Instantiate(*found, parent);
}

// Within a step the object lives on until `FinishStep`; outside one it may already be gone when
// this returns, so callers must not use it afterwards.
void Engine::QueueDestroy(SceneObject& object) {
    pendingDestroy_.emplace_back(&object);
    if (!inStep_) ApplyPending();
}

void Engine::ReportRoutineError(const Component& component, std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        log.Error("a routine of " + component.Object().Path() + " stopped: " + e.what());
    } catch (...) {
        log.Error("a routine of " + component.Object().Path() + " stopped with an unknown error");
    }
}

void Engine::ListRoutineOwner(Component& component) {
    routineOwners_.emplace_back(&component);
    routineOrderStale_ = true;
}

void Engine::Collect() {
    steppers_.clear();
    physicsSteppers_.clear();
    dispatcher_ = {};
    std::uint32_t order = 0;
    std::vector<const SceneObject*> stack;
    // Pushed in reverse because the stack hands back the last one first: children A, B go in as B,
    // A and come out as A, B. The oldest scene therefore comes first, and `treeOrder_` counts from
    // 1 in that order.
    for (std::size_t s = loaded_.size(); s-- > 0;) stack.push_back(&loaded_[s]->Root());
    while (!stack.empty()) {
        const SceneObject* at = stack.back();
        stack.pop_back();
        if (!at->ActiveSelf()) continue;
        for (const auto& owned : at->Components()) {
            Component* component = owned.get();
            component->treeOrder_ = ++order;
            if (!component->stepsNothing_) steppers_.push_back(component);
            if (!component->physicsNothing_) physicsSteppers_.push_back(component);
            if (!dispatcher_)
                if (auto* dispatcher = dynamic_cast<PointerDispatcher*>(component)) dispatcher_ = dispatcher;
        }
        const auto& children = at->Children();
        for (std::size_t c = children.size(); c-- > 0;) stack.push_back(children[c].get());
    }
    collectedVersion_ = treeVersion_;
    routineOrderStale_ = true;
}

void Engine::DispatchInput() {
    std::vector<PointerEvent> pointer;
    std::vector<KeyEvent> keys;
    // Swapped out first, so events that arrive during the dispatch wait for the next step.
    pointer.swap(pointerEvents_);
    keys.swap(keyEvents_);
    if (pointer.empty() && keys.empty()) return;
    if (!dispatcher_) {
        backButtonsOnly_->Dispatch(*this, pointer, keys);
        return;
    }
    backButtonsOnly_->Release();
    dispatcher_->Dispatch(pointer, keys);
}

void Engine::ResumeRoutines(const std::function<bool(const Component*)>& stillActive) {
    // Also drops destroyed owners, which the sort below relies on, as it follows each Ref without
    // a test. Clearing `routinesListed_` lets an owner be listed again later.
    std::erase_if(routineOwners_, [](const Ref<Component>& owner) {
        if (owner && owner->HasRoutines()) return false;
        if (owner) owner->routinesListed_ = false;
        return true;
    });
    if (routineOrderStale_) {
        // Stable, so components not yet collected, which all have order 0, keep the order they
        // were listed in and come first.
        std::stable_sort(routineOwners_.begin(), routineOwners_.end(),
                         [](const Ref<Component>& a, const Ref<Component>& b) { return a->treeOrder_ < b->treeOrder_; });
        routineOrderStale_ = false;
    }
    // Owners listed during the resumptions wait for the next step, as routines always do.
    for (std::size_t i = 0, count = routineOwners_.size(); i < count; ++i) {
        // Fetched by index at each turn, since a resumed routine may list new owners and so move
        // the vector's storage.
        Component* owner = routineOwners_[i].get();
        if (owner && owner->HasRoutines() && stillActive(owner)) owner->ResumeRoutines(clock.time, clock.step);
    }
}

double Engine::NextRoutineWake() const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& owner : routineOwners_)
        if (owner) earliest = std::min(earliest, owner->NextWake());
    return earliest;
}

void Engine::Step(float unscaledSeconds) {
    inStep_ = true;
    keepStepping_ = false;
    clock.unscaledDeltaTime = unscaledSeconds;
    clock.deltaTime = unscaledSeconds * clock.timeScale;
    clock.time += clock.deltaTime;
    ++clock.step;

    // Gathered once per step: components added later in this step wait for the next gathering, and
    // those deactivated or doomed are passed over by `stillActive`.
    if (collectedVersion_ != treeVersion_) Collect();
    // Until something changes in the tree, everything gathered is still active.
    const auto stillActive = [this](const Component* component) {
        return treeVersion_ == collectedVersion_ ||
               (component->Object().ActiveInHierarchy() && !component->Object().DestroyPending());
    };
    DispatchInput();
    axes.Update(clock.deltaTime);
    if (axes.Moving()) keepStepping_ = true;

    physicsDebt_ += clock.deltaTime;
    // Unspent time carries over: 0.05 s gives two physics steps of 0.02 and leaves 0.01 for the
    // next frame. The 1e-9 keeps rounding from delaying a step that is due. At time scale 0 no
    // debt is added, while `Step` still runs with a dt of 0.
    while (physicsDebt_ + 1e-9 >= Clock::physicsStep) {
        physicsDebt_ -= Clock::physicsStep;
        for (std::size_t i = 0, count = physicsSteppers_.size(); i < count; ++i)
            if (stillActive(physicsSteppers_[i])) physicsSteppers_[i]->PhysicsStep(Clock::physicsStep);
        // The base `PhysicsStep` sets this flag, so a component without an override drops out
        // after one call.
        std::erase_if(physicsSteppers_, [](const Component* component) { return component->physicsNothing_; });
        if (physics_) physics_->Step(Clock::physicsStep);
    }
    for (std::size_t i = 0, count = steppers_.size(); i < count; ++i)
        if (stillActive(steppers_[i])) steppers_[i]->Step(clock.deltaTime);
    std::erase_if(steppers_, [](const Component* component) { return component->stepsNothing_; });
    ResumeRoutines(stillActive);

    FinishStep();
}

void Engine::FinishStep() {
    // Cleared first, so that requests made from `afterStep` are applied at once instead of waiting
    // for another step.
    inStep_ = false;
    ApplyPending();
    if (afterStep) afterStep();
}

}  // namespace engine

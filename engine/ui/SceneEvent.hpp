#pragma once
#include <functional>
#include <vector>

namespace engine {

class SceneObject;

/// A list of calls configured in the scene, run in order. Each action receives the object that owns
/// the event, so an action in a template finds its targets from there and keeps working in every copy.
class SceneEvent {
public:
    using Action = std::function<void(SceneObject& owner)>;
    void Add(Action action) { actions_.push_back(std::move(action)); }
    void Clear() { actions_.clear(); }
    bool Empty() const { return actions_.empty(); }
    /// Runs the actions that were there when it began (an action may change the list).
    void Invoke(SceneObject& owner) const {
        const std::vector<Action> running = actions_;
        for (const auto& action : running) action(owner);
    }

private:
    std::vector<Action> actions_;
};

}  // namespace engine

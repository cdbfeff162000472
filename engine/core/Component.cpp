/*
 * Runs a component's routines: StartRoutine resumes a new one at once, and ResumeRoutines later
 * resumes those that are due. The resuming_ count tells how many such calls are on the stack;
 * finished routines are erased only when it is back to zero, because a routine may start or stop
 * others while it runs.
 */
#include "engine/core/Component.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"

namespace engine {

Component::~Component() = default;

Engine& Component::GetEngine() const { return Engine::Get(); }

SceneObject* Component::Find(const std::string& name) const { return Engine::Get().Find(name); }

void Component::StartRoutine(Routine routine) {
    if (routine.Finished()) return;
    routines_.push_back(std::move(routine));
    // Lists the owner once; the flag stays set until the engine drops a component that has no
    // routines left.
    if (!std::exchange(routinesListed_, true)) Engine::Get().ListRoutineOwner(*this);
    Routine& started = routines_.back();
    ++resuming_;
    std::exception_ptr error = started.Resume();
    --resuming_;
    if (error) Engine::Get().ReportRoutineError(*this, error);
    if (resuming_ == 0) EraseFinishedRoutines();
}

void Component::StopAllRoutines() {
    for (auto& routine : routines_) routine.Cancel();
    // Called from inside a routine, this leaves the erasing to the outermost resume, so that the
    // running one is not destroyed under itself.
    if (resuming_ == 0) EraseFinishedRoutines();
}

void Component::ResumeRoutines(double now, std::uint64_t step) {
    ++resuming_;
    // Routines started while resuming are appended; they already ran up to their first wait.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        if (!routines_[i].Due(now, step)) continue;
        std::exception_ptr error = routines_[i].Resume();
        if (error) Engine::Get().ReportRoutineError(*this, error);
    }
    --resuming_;
    if (resuming_ == 0) EraseFinishedRoutines();
}

double Component::NextWake() const {
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& routine : routines_)
        if (!routine.Finished()) earliest = std::min(earliest, routine.WakeAt());
    return earliest;
}

void Component::EraseFinishedRoutines() {
    std::erase_if(routines_, [](const Routine& routine) { return routine.Finished(); });
}

}  // namespace engine

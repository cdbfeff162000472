/*
 * Shuffles number and text lists through one template. For scene objects it shuffles a list of
 * indices instead and hands out positions recorded beforehand.
 */
#include "frame/Randomizar.hpp"

#include <utility>

#include "engine/core/Engine.hpp"

namespace {
template <class T>
void Shuffle(std::vector<T>& array) {
    auto& random = engine::Engine::Get().random;
    const int n = static_cast<int>(array.size());
    // The draw includes i itself, so an element may stay where it is.
    for (int i = 0; i < n; ++i) std::swap(array[static_cast<std::size_t>(i)], array[static_cast<std::size_t>(random.Range(i, n))]);
}
}  // namespace

void Randomizar::randomizaNumero(std::vector<int>& array) { Shuffle(array); }

void Randomizar::randomizaTexto(std::vector<std::string>& array) { Shuffle(array); }

void Randomizar::randomizaGO(const std::vector<engine::Ref<engine::SceneObject>>& array) {
    std::vector<glm::vec3> places;
    // Every place is read before any object moves; otherwise a later object could be given a place
    // already changed. A null entry still takes a slot, which keeps the indices of both lists
    // aligned.
    for (const auto& object : array) places.push_back(object ? object->WorldPosition() : glm::vec3(0));
    std::vector<int> idx = Sequence(static_cast<int>(array.size()));
    randomizaNumero(idx);
    for (std::size_t i = 0; i < array.size(); ++i)
        if (array[i]) array[i]->SetWorldPosition(places[static_cast<std::size_t>(idx[i])]);
}

// A count of 0 or less gives an empty list.
std::vector<int> Randomizar::Sequence(int count) {
    std::vector<int> sequence;
    for (int i = 0; i < count; ++i) sequence.push_back(i);
    return sequence;
}

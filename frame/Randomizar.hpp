#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/SceneObject.hpp"

/// The shuffles of the games. All shuffle in place with the engine's random source: for i = 0..n-1,
/// j is drawn from i <= j < n and elements i and j swap (every order equally likely).
class Randomizar {
public:
    static void randomizaNumero(std::vector<int>& array);
    static void randomizaTexto(std::vector<std::string>& array);
    /// Permutes the places of the objects, not the array: object i moves to the world position that
    /// object idx[i] had, idx being 0..n-1 shuffled.
    static void randomizaGO(const std::vector<engine::Ref<engine::SceneObject>>& array);
    /// 0, 1, ..., count-1.
    static std::vector<int> Sequence(int count);
    /// `count` of `all`, drawn at random and in a random order (all of them when there are fewer):
    /// how a scene gives its controller a different part of a larger bank on every play.
    template <typename T>
    static std::vector<T> Sorteia(std::vector<T> all, std::size_t count) {
        std::vector<int> ordem = Sequence(static_cast<int>(all.size()));
        randomizaNumero(ordem);
        std::vector<T> drawn;
        for (std::size_t k = 0; k < std::min(count, all.size()); ++k)
            drawn.push_back(std::move(all[static_cast<std::size_t>(ordem[k])]));
        return drawn;
    }
};

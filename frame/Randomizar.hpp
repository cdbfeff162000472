#pragma once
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
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"

/// The look of a cage: which bird sits in it. When the cage is made it takes the bird of its place among
/// the cages already in its parent (the first cage passaros[0], the next passaros[1], and round again),
/// and shows it on its picture child "Figura", so that the nine cages of a grid hold nine birds.
class Game12Gaiola : public engine::ComponentOf<Game12Gaiola> {
public:
    /// The birds (emoji), set by the scene.
    std::vector<std::string> passaros;
    /// The bird of this cage, once made.
    std::string passaro;

    void OnCreate() override;
};

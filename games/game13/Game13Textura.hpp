#pragma once
#include <string>

#include "engine/ui/DrawList.hpp"

/// A pot's picture: its name (the pot pictures are named "Game13_p_" and their colour, "Game13_p_rosa"
/// for the strong pink pot) and the colours it paints the pot's body (a gradient) and rim with.
struct Game13Textura {
    std::string name;
    engine::Color corpo;
    engine::Color corpoFundo;
    engine::Color borda;
};

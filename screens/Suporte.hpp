#pragma once
#include <string>

#include "engine/core/Component.hpp"

/// The support screen opened on top of another scene: a close button and link buttons.
class Suporte : public engine::ComponentOf<Suporte> {
public:
    std::string EstaCEna = "Suporte";
    void ClicouVoltar();
    /// Opens `paraOnde` in the system browser (the platform accepts only web addresses).
    void ClicouURL(const std::string& paraOnde);
};

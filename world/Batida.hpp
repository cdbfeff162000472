#pragma once
#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class Engine;
}

/// The hit effect's fade: the flash over the screen and its bang fade out in `duracao` seconds (the
/// effect's DestroiTempo then removes it).
class Batida : public engine::ComponentOf<Batida> {
public:
    static constexpr float kDuracao = 0.45f;
    float duracao = kDuracao;
    void OnCreate() override;
};

/// Registers the world's resource template "Batida" (the hit effect).
void RegisterWorldTemplates(engine::Engine& engine);

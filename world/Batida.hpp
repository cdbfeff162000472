#pragma once
#include <memory>

#include "engine/core/Component.hpp"

namespace engine {
class Engine;
}

/// The hit effect: a warm flash over the screen with a bang that fades in `duracao` seconds and goes.
class Batida : public engine::ComponentOf<Batida> {
public:
    float duracao = 0.45f;
    void OnCreate() override;

private:
    engine::Routine Some();
};

/// Registers the world's resource template "Batida" (the hit effect).
void RegisterWorldTemplates(engine::Engine& engine);

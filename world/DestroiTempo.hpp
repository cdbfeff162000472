#pragma once
#include "engine/core/Component.hpp"

/// Removes its object `Tempo` seconds after it was made.
class DestroiTempo : public engine::ComponentOf<DestroiTempo> {
public:
    float Tempo = 0;
    void OnCreate() override { StartRoutine(Destroi()); }

private:
    engine::Routine Destroi();
};

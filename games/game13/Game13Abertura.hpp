#pragma once
#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The opening's countdown: each time the opening shows, after `espera` seconds, "3", "2", "1", one a
/// second, each popping in with a tick; the opening itself lasts as long as the controller says.
class Game13Abertura : public engine::ComponentOf<Game13Abertura> {
public:
    engine::Ref<engine::TextLabel> contagem;
    engine::SoundClip somTick;
    float espera = 2.5f;

    void OnEnable() override;

private:
    engine::Routine Conta();
};

#pragma once
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// How a friend in the scenery shows a verdict: found, a tick pops on it with the right sound (and it
/// stays); tapped wrongly, a cross pops with the wrong sound until Limpa.
class Game6Amigo : public engine::ComponentOf<Game6Amigo> {
public:
    engine::Ref<engine::SceneObject> figura;
    engine::Ref<engine::SceneObject> certo;
    engine::Ref<engine::SceneObject> errado;
    engine::SoundClip somCerto;
    engine::SoundClip somErrado;

    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    void Achado();
    void Errado();
    void Limpa();
};

#pragma once
#include <array>

#include <glm/vec2.hpp>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/PointerDispatcher.hpp"

class Game12_Principal;

/// The slingshot's band, on the slingshot (positions in its own space, canvas units from its pivot, so
/// the band turns with it). While a shot is ready (the game's bloquearTiro clear) a stone waits in the
/// pouch with the dotted aim line ahead of it, and while a finger or the mouse is down the pouch is drawn
/// back `puxao` units: the two strips stretch from the fork's tips to it. When a stone is shot (the
/// moment bloquearTiro is set) the band snaps forward, swings past its rest and settles within
/// kEstalo seconds, with the sound `somTiro`. It asks for steps only while it moves.
class Game12Elastico : public engine::ComponentOf<Game12Elastico> {
public:
    static constexpr float kEstalo = 0.5f;

    engine::Ref<Game12_Principal> jogo;
    /// The two strips of the band, the left first.
    std::array<engine::Ref<engine::SceneObject>, 2> tiras;
    /// The fork's tips, where the strips are tied.
    std::array<glm::vec2, 2> pontas{};
    engine::Ref<engine::SceneObject> bolsa;
    /// Where the pouch rests.
    glm::vec2 repouso{0, 0};
    float puxao = 100;
    /// Half the pouch's width: the strips meet it at its sides.
    float meiaBolsa = 26;
    float espessura = 14;
    /// The stone in the pouch and the aim line: shown while a shot is ready.
    engine::Ref<engine::SceneObject> pedra;
    engine::Ref<engine::SceneObject> pontilhado;
    engine::SoundClip somTiro;

    void OnEnable() override { Coloca(); }
    void Step(float dt) override;

private:
    void Coloca();

    engine::Ref<engine::PointerDispatcher> ponteiro_;
    float puxado_ = 0;
    float soltoDe_ = 0;
    /// Seconds since the shot while the band swings; below 0 when it does not.
    float estalo_ = -1;
    bool bloqueado_ = true;
};

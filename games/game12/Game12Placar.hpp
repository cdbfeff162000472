#pragma once
#include <array>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game12/Game12_Principal.hpp"

/// What the slingshot game shows around the rules, kept up with the game every step: the birds freed
/// ("3/9"), the wrong answers left as hearts; when a question opens, the cage that was hit pops, the
/// panel shows its bird and sounds `somAbre`; the judgement of an answer at once (Julgou: a right one
/// turns its button green with a tick, a wrong one red with a cross, shaking, and when the question
/// closes on it the cage rattles); a freed bird flaps on
/// its way home and, once it is there, settles on the next perch of the forest (`pousados`, in order)
/// with `somPouso`, and the flying bird hides.
class Game12Placar : public engine::ComponentOf<Game12Placar> {
public:
    engine::Ref<Game12_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The bird of the open question, on the panel.
    engine::Ref<engine::Picture> figura;
    /// A tick or a cross on the panel while an answer is judged.
    engine::Ref<engine::Picture> selo;
    /// The perched birds of the forest, hidden until their bird comes home.
    std::vector<engine::Ref<engine::Picture>> pousados;
    engine::SoundClip somAbre;
    engine::SoundClip somPouso;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Bound to each answer button's press after the controller's TestarAcerto: marks the press judged.
    void Julgou(engine::SceneObject& botao);
    void OnCreate() override { Atualiza(); }
    void Step(float dt) override;

private:
    void Atualiza();
    void Abriu();
    void Fechou();
    void Pousou();
    void Voa(float dt);
    void Marca(engine::SceneObject& botao, int mark);

    bool aberta_ = false;
    bool julgado_ = false;
    bool voando_ = false;
    std::size_t pousou_ = 0;
    float asas_ = 0;
    Shake shake_;
};

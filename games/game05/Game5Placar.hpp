#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game05/Game5_Principal.hpp"

/// What the aquarium shows around the rules. It lives on the question panel, where every answer is
/// given, and is kept up with the game while the panel is open: the animals brought in ("3/8"), the
/// wrong answers left as hearts, a tick on every picture answered right, the open question's animal on
/// the panel, and the judgement of an answer at once: a right one turns its button green with a tick on
/// the panel, a wrong one turns it red and shakes it, with a cross. When the panel closes after a right
/// answer, the new animal and its path pop into the tank with a splash; after a wrong one, the heart
/// just spent pops.
class Game5Placar : public engine::ComponentOf<Game5Placar> {
public:
    engine::Ref<Game5_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The animal of the open question, on the panel.
    engine::Ref<engine::Picture> figura;
    /// A tick or a cross on the panel while an answer is judged.
    engine::Ref<engine::Picture> selo;
    /// The answer buttons, coloured by the judgement.
    std::array<engine::Ref<engine::SceneObject>, 3> respostas;
    /// The shelves of picture buttons; a button answered right shows its child "Certo".
    std::vector<engine::Ref<engine::SceneObject>> prateleiras;
    /// Played as a new animal pops into the tank.
    engine::SoundClip somPeixe;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Bound to each answer button's press after the controller's TestarAcerto: marks the press that was
    /// judged (the first since the panel opened), not one ignored while the feedback runs.
    void Julgou(engine::SceneObject& botao);
    /// Shows the counters as the game starts.
    void OnCreate() override { Atualiza(); }
    /// The panel opens: the question's animal, no marks yet.
    void OnEnable() override;
    /// The panel closes.
    void OnDisable() override;
    void Step(float dt) override;

private:
    void Atualiza();
    void Marca(engine::SceneObject& botao, int mark);

    bool julgado_ = false;
    /// Right and wrong answers when the panel opened.
    int acertos_ = 0;
    int erros_ = 0;
    Shake shake_;
};

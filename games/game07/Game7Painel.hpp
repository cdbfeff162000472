#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game07/Game7_Principal.hpp"

/// The judgement on the question panel, where it lives: a right answer turns its button green, pops the
/// costume as it takes its colours and shows a tick; a wrong one turns its button red and shakes it,
/// with a cross. Each opening of the panel starts clean.
class Game7Painel : public engine::ComponentOf<Game7Painel> {
public:
    engine::Ref<Game7_Principal> jogo;
    /// A tick or a cross on the panel while an answer is judged.
    engine::Ref<engine::Picture> selo;
    /// The costume's picture, popped as it takes its colours.
    engine::Ref<engine::SceneObject> figura;
    std::vector<engine::Ref<engine::SceneObject>> respostas;

    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Bound to each answer button's press after the controller's TestarAcerto: marks the press that was
    /// judged (the first since the panel opened), not one the cover caught.
    void Julgou(engine::SceneObject& botao);
    void OnEnable() override;
    void OnDisable() override;
    void Step(float dt) override;

private:
    void Pinta(engine::SceneObject& botao, int mark);

    bool julgado_ = false;
    int acertos_ = 0;
    Shake shake_;
};

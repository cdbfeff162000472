#pragma once
#include <array>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Shake.hpp"

class Game13_Principal;

/// The question panel's judgement: the pressed answer turns green with a tick and the right sound, or
/// red with a cross and a shake, and then the right answer turns green too. Each opening of the panel
/// clears the marks.
class Game13Resposta : public engine::ComponentOf<Game13Resposta> {
public:
    engine::Ref<Game13_Principal> jogo;
    std::array<engine::Ref<engine::SceneObject>, 3> respostas;
    engine::Ref<engine::Picture> selo;
    engine::SoundClip somCerto;

    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    void OnEnable() override;
    /// After answer `id` was tested.
    void Julgou(int id);
    void Step(float dt) override;

private:
    Shake shake_;
    int acertos_ = 0;
    bool julgado_ = false;
};

#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game14/Apoio14.hpp"
#include "games/game14/Game14.hpp"

/// How a photo of Game 14 looks, kept up with the game every step. It lights up and grows a little while
/// the box is held over it; judged right it turns green with a tick, judged wrong it turns red with a
/// cross and shakes, while the right photo turns green to show where the box belonged. A new photo pops
/// in. It sits on the photo's button object, whose own picture is the photo's frame.
class Game14Foto : public engine::ComponentOf<Game14Foto> {
public:
    engine::Ref<Game14> jogo;
    engine::Ref<Apoio14> apoio;
    engine::Ref<engine::Picture> figura;
    /// The tick or the cross, shown while a drop on this photo is judged.
    engine::Ref<engine::Picture> selo;

    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";
    static constexpr float kShakeSeconds = 0.45f;

    void Step(float dt) override;
    void OnDisable() override;

private:
    enum class Marca { Nenhuma, Alvo, Certa, Errada, Mostrada };
    Marca Atual() const;
    void Pinta(Marca marca);

    Marca marca_ = Marca::Nenhuma;
    std::string mostrada_;
    Shake shake_{kShakeSeconds, 8};
};

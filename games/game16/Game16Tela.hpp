#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// How a TV looks, on its screen object "Sombra<i>". Off, its screen is dark with a speaker that asks to
/// be pressed; it lights up while its recording plays (Falando) and glows sunny while a picture is held
/// over it (Acende). A wrong picture flashes the screen red with a cross and shakes the set for
/// kTremor seconds; the right one turns the screen bright with the person and the solved picture, their
/// words and a tick, for good.
class Game16Tela : public engine::ComponentOf<Game16Tela> {
public:
    static constexpr float kTremor = 0.5f;

    /// The set around the screen, which shakes and glows.
    engine::Ref<engine::Picture> corpo;
    engine::Ref<engine::Picture> tela;
    /// The speaker shown on an unsolved screen.
    engine::Ref<engine::SceneObject> som;
    /// The solved picture, shown once solved (the controller puts the picture in it).
    engine::Ref<engine::Picture> imagem;
    /// The picture that was dragged here, shown beside the solved one.
    engine::Ref<engine::Picture> pessoa;
    /// Shows `palavra` once solved.
    engine::Ref<engine::TextLabel> legenda;
    engine::Ref<engine::SceneObject> certo;
    engine::Ref<engine::SceneObject> errado;
    /// Who is on this TV ("a doctor").
    std::string palavra;
    /// The set's own colours.
    engine::Color cor;
    engine::Color corFundo;

    void Acende(bool aceso);
    void Falando(bool falando);
    void Certo();
    void Errado();

    void OnCreate() override;
    void Step(float dt) override;

private:
    void Pinta();

    bool aceso_ = false;
    bool falando_ = false;
    bool resolvida_ = false;
    /// Seconds into the shake; negative when still.
    float tremor_ = -1;
};

#pragma once
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"

/// Where are my friends. A scenery larger than its window hides the friends; the four arrows move it so
/// that one of its quarters is in view. The player asks about a friend (its question is said), then taps
/// a friend in the scenery: the right one says its answer and can be tapped no more, any other says
/// `oops`. Every question allows one tap. Seven right answers end the game with 10 points, the third
/// wrong one with 0; the points go straight to the result screen as the last sound ends.
///
/// `LastNum` is the friend asked about, kNenhum while no question is pending: a tap then does nothing.
/// Friend number id is the scene object named with the decimal text of id. While a sound plays,
/// `telaBloqueio` covers the game so that nothing can be pressed.
class Game6 : public engine::ComponentOf<Game6> {
public:
    /// `LastNum` while no question is pending.
    static constexpr int kNenhum = 99;
    /// Right answers that win, wrong ones that lose.
    static constexpr int kAcertos = 7;
    static constexpr int kErros = 3;
    /// Where the scenery stands (its local x and y) with its left or right, top or bottom half in view.
    static constexpr float kEsquerda = 187.5f;
    static constexpr float kDireita = -187.5f;
    static constexpr float kCima = -165;
    static constexpr float kBaixo = 165;

    engine::Ref<engine::SceneObject> CanvasStart;
    engine::Ref<engine::SceneObject> CanvasGame;
    engine::Ref<engine::SceneObject> telaBloqueio;
    engine::Ref<engine::SceneObject> Cenario6;
    engine::Ref<engine::AudioPlayer> Tocador;
    /// The question about friend id, at index id.
    std::vector<engine::SoundClip> audiosP;
    /// The answer of friend id, at index id.
    std::vector<engine::SoundClip> audiosR;
    engine::SoundClip oops;
    int LastNum = kNenhum;
    engine::Ref<engine::Button> cima;
    engine::Ref<engine::Button> esq;
    engine::Ref<engine::Button> dir;
    engine::Ref<engine::Button> baixo;
    int acertos = 0;
    int erros = 0;

    /// Shows the start screen.
    void OnCreate() override;
    /// The start button: the game screen, fitted to the screen's shape, with the top-left quarter in view.
    void ChamaGame();
    /// The arrows: each brings a half into view and turns off the arrows that cannot move further.
    void Esquerda();
    void Direita();
    void Cima();
    void Baixo();
    /// A question button: says the question about friend `id`, which is then pending.
    void ChamaTocaAudio(int id);
    /// A friend's button in the scenery.
    void ChamaTentativa(int id);
    engine::Routine TocaAudio(int id);
    engine::Routine Tentativa(int id);

private:
    glm::vec3 Posicao() const;
    /// Moves the scenery, keeping z.
    void Move(float x, float y);
    static void SetOn(const engine::Ref<engine::Button>& button, bool on);
    void Bloqueia(bool on);
    /// The friend's button object, named with the decimal text of `id`.
    engine::SceneObject* Amigo(int id) const;
    void TestaFim();
};

#pragma once
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "games/game10/InfoGame10.hpp"

/// The advice balloons. A question balloon shows a situation and its recording plays; the answer
/// balloons, one per question, show every question's advice in a shuffled order that holds for the
/// whole game. A click on the balloon whose text is the situation's advice shows it in BalaoCorreto,
/// plays its recording and then the success sound, and moves on to the next question; any other
/// balloon, an already answered one included, plays the error sound and keeps the question.
///
/// Question k is Lista[sortRodada[k]]. Clicks are ignored while one is judged (`testando`). Every
/// wait of a judgement lasts as long as the current question's AudioResposta, whichever sound plays:
/// a right click takes two such waits, a wrong one takes one. The eighth right answer hands 10 points
/// straight to the result screen, the fourth wrong one 0 points; no other score is possible.
class Textos : public engine::ComponentOf<Textos> {
public:
    /// Right answers that end the game.
    static constexpr int kAcertos = 8;
    /// Wrong answers that end the game.
    static constexpr int kErros = 4;

    /// The question balloon: its first text label shows the situation.
    engine::Ref<engine::SceneObject> BalaoPergunta;
    /// The answer balloons, one per entry of Lista, each with a text label; each passes itself to
    /// TestarAcerto.
    std::vector<engine::Ref<engine::SceneObject>> BaloesResposta;
    /// Shows the advice after a right answer; empty otherwise.
    engine::Ref<engine::SceneObject> BalaoCorreto;
    /// Its audio player plays every sound of the game.
    engine::Ref<engine::SceneObject> TocaSom;
    engine::SoundClip AudioCorreto;
    engine::SoundClip AudioErrado;
    /// The questions; at least kAcertos.
    std::vector<InfoGame10> Lista;
    /// Questions answered right so far; the place in sortRodada of the question shown.
    int rodada = 0;
    /// The order of the questions; shuffled afresh over all of Lista when the game starts.
    std::vector<int> sortRodada{0, 1, 2, 3, 4, 5, 6, 7};
    /// Wrong answers so far.
    int Erro = 0;
    /// A click is being judged.
    bool testando = false;

    /// The opening panel's start button, passing the panel: destroys it and starts the game.
    void Tira(engine::SceneObject& ele);
    /// Shuffles the questions, shows the first and fills the answer balloons.
    void Start2();
    /// An answer balloon, passing itself: judges its text against the question's advice, unless a
    /// click is already being judged.
    void TestarAcerto(engine::SceneObject& Resposta);
    /// Plays the judgement's sounds, each followed by a wait of the question's AudioResposta, then
    /// moves on (right) or counts the error (wrong); ends the game when it is won or lost.
    engine::Routine TocarAudio(bool Acertou);
    /// Shows the question of `rodada`, plays its recording and lets clicks count.
    void colocaTextoPergunta();
    /// Gives answer balloon i the advice of Lista[p[i]], p a fresh shuffle of 0..n-1.
    void colocaTextoResposta();

    /// The question shown now.
    const InfoGame10& Atual() const;

private:
    /// Plays `clip` once on TocaSom's audio player, over whatever it plays.
    void Tocar(const engine::SoundClip& clip);
};

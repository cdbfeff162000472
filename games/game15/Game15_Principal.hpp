#pragma once
#include <array>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game15/InfoGame15.hpp"

/// The interview. Each question has a gap; three answer boxes offer words with SOME, ANY or NO, and the
/// player drags one onto the question. A right word completes the question and its recording plays; a
/// wrong word plays the error sound. Every answer moves on to the next question: ten questions make a
/// game, and the third wrong answer ends it at once.
///
/// Question k is Lista[SortRodada[k]]; box i shows word SortNum[i] of it. Input (the scene's input
/// dispatcher EvntSyst) is off from a drop until the next question is shown, and stays off at the end.
/// A right answer takes twice the recording's length, a wrong one the error sound's length and 0.5 s.
/// Points: a third error gives min(Acertos, 6); ten answers give Acertos - Erros (10, 8 or 6).
class Game15_Principal : public engine::ComponentOf<Game15_Principal, DidaticosPrincipal> {
public:
    static constexpr int kRodadas = 10;
    /// Wrong answers that end the game.
    static constexpr int kErros = 3;

    /// The questions; at least kRodadas.
    std::vector<InfoGame15> Lista;
    /// The scene's input dispatcher: while it is inactive no button, drag or click of the scene reacts.
    engine::Ref<engine::SceneObject> EvntSyst;
    engine::Ref<engine::TextLabel> TxtPergunta;
    /// The round counter ("3/10"), set with each new question.
    engine::Ref<engine::TextLabel> TxtRodada;
    /// The answer boxes, each with a text label and a DragAndDrop.
    std::array<engine::Ref<engine::SceneObject>, 3> BotoesResp;

    /// Shuffles the order of the questions.
    void OnCreate() override;
    /// The start button: hides the opening panel and shows the first question.
    void Inicio();
    /// The boxes' drop: judges the box stored as element 1 of ColisorAndObjeto. A drop while input is
    /// off (an answer being judged, or the game over) is not judged.
    void TestarAcerto();
    /// Input off, plays `audio`, counts the round; after the clip, a right answer plays AudioAcerto and
    /// waits the length of `audio` again, a wrong one waits 0.5 s; then counts it and goes on.
    engine::Routine tocarSom(engine::SoundClip audio, bool acertou);
    void proxRodada();
    void verifica();

    /// The question shown now.
    const InfoGame15& Atual() const;

private:
    /// The audio player of the controller's own object.
    engine::AudioPlayer* Fonte();
};

#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game05/InfoGame5.hpp"

/// The aquarium. One picture button per record lies on two shelves, "BoxBotoes2" (the first four of the
/// shuffled order SortNum) and "BoxBotoes" (the rest). A picture opens the question panel: its sentence
/// with a gap and three answers in a shuffled order. A right answer fills the gap, brings the record's
/// path and animal into the tank (only the animal for the record at place kSemCaminho), says the
/// completed sentence, then the right sound for as long again, and leaves the picture unpressable; a
/// wrong one plays the error sound and closes the panel 0.5 s later. Answers count only while
/// podeClicar, which is false while the feedback runs.
///
/// Eight right answers win with 10, 9 or 8 points (no, one, two wrong answers); the third wrong answer
/// ends the game with the right answers, at most 6. Once the game is over nothing more is answered:
/// no panel opens and podeClicar stays false, so the points cannot change before the result screen.
class Game5_Principal : public engine::ComponentOf<Game5_Principal, DidaticosPrincipal> {
public:
    /// Right answers that win.
    static constexpr int kRodadas = 8;
    /// Wrong answers that end the game.
    static constexpr int kErros = 3;
    /// The place in Lista of the record whose animal comes without a path.
    static constexpr int kSemCaminho = 7;
    /// The first pictures of SortNum go on the shelf "BoxBotoes2", the rest on "BoxBotoes".
    static constexpr int kPrimeiraPrateleira = 4;

    /// The picture button: a Button with the picture shown on its child "Figura".
    std::shared_ptr<const engine::SceneObject> PrefabBtn;
    engine::Ref<engine::SceneObject> CanvasPergunta;
    /// The labels of the three answer buttons.
    std::array<engine::Ref<engine::TextLabel>, 3> TxtBotoesResp;
    engine::Ref<engine::TextLabel> TxtPergunta;
    /// The records; record i has ID i.
    std::vector<InfoGame5> Lista;
    /// The place in Lista of the open question.
    int idClicado = 0;
    bool podeClicar = true;
    /// The picture button of the open question.
    engine::Ref<engine::SceneObject> guardaBtn;

    /// SortNum = 0..n-1 shuffled (n = records of Lista).
    void OnCreate() override;
    /// The start button of CanvasInicio: hides it and lays out the picture buttons.
    void Inicio();
    /// An answer button's press, with its own object: judged by its label's text.
    void TestarAcerto(engine::SceneObject& botao);
    /// The game has ended (its points are on their way to the result screen).
    bool Acabou() const { return acabou_; }

private:
    void instanciaBtn();
    void aparecePergunta(int num, engine::SceneObject& botao);
    void verifica();
    /// Plays `audio`, waits its length, then closes the panel as the answer requires (see the class).
    engine::Routine tocarSom(engine::SoundClip audio, bool acertou);
    void Toca(const engine::SoundClip& clip);

    bool acabou_ = false;
};

#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The sentence pool, on the cue. A sentence with a gap is shown and four answer balls carry four words;
/// the player drags the aim handle onto a ball and lets go. The cue turns to that ball, draws back and
/// strikes; the cue ball rolls to the ball and pots it, and the ball's word is judged. A right word shows
/// the complete sentence and says it, then plays the right sound; a wrong word plays the wrong sound.
/// Each verdict lasts 2 s more, then the next sentence is laid out with the potted ball back in place.
/// Ten sentences at most; the third wrong answer ends the game; the points are the right answers.
///
/// Bank position k uses frases[k], Audios[k], alternativas<k+1> (the right word first) and
/// fraseCompleta<k+1>; sentence n of the game is bank position Index[n], Index shuffled on creation.
///
/// The shot is physics on the table's plane (canvas units): the cue moves by the frame, 11 frames of
/// 12 units back and 5 of 30 forward; its tip's body meeting the cue ball (Golpeia) rolls the cue ball
/// along the cue at kTacada units a second. The ball it meets is the chosen one, Estaticos3D::Game4_Colidiu
/// (another ball entered on the way is chosen instead): when the two touch, the cue ball keeps only its
/// speed across their line of centres, as between balls of one weight, and the chosen ball rolls
/// straight to its pocket with the rest (kBolaMinima at least), drops in (0.1 s) and is hidden, back at
/// its place. The balls' damping and these speeds carry every ball of the table where it goes.
/// A release while a shot or its verdict runs is not a shot; the handle is hidden then, and cannot be dragged.
class Game4_Taco : public engine::ComponentOf<Game4_Taco> {
public:
    static constexpr int kFrases = 10;
    static constexpr int kRespostas = 4;
    /// Wrong answers that end the game.
    static constexpr int kErros = 3;
    /// The draw back and the strike, counted in frames.
    static constexpr int kPuxadas = 11;
    static constexpr float kPuxada = 12;
    static constexpr int kGolpes = 5;
    static constexpr float kGolpe = 30;
    /// Speed of the cue ball off the cue, and the least speed of a potted ball, in canvas units a second.
    static constexpr float kTacada = 1600;
    static constexpr float kBolaMinima = 900;
    /// A potted ball drops in once its centre is this near its pocket's, in canvas units.
    static constexpr float kBoca = 30;
    /// How long a ball takes to drop into its pocket.
    static constexpr float kQueda = 0.1f;
    /// The cue's angle at rest (degrees: its tip towards the right, the stick along the table between
    /// the balls), and how long it takes to lie back there after a stroke.
    static constexpr float kRepouso = 0;
    static constexpr float kRecolhe = 0.35f;

    using Alternativas = std::array<std::string, kRespostas>;

    /// The cue: this component's own object, turned about the cue ball's centre.
    engine::Ref<engine::SceneObject> Taco;
    /// The aim handle, with a DragAndDrop whose drop calls Soltou.
    engine::Ref<engine::SceneObject> Fantasma;
    /// The cue ball, a dynamic circle body on the table.
    engine::Ref<engine::SceneObject> Bola;
    /// A shot has been released; the cue stops following the handle.
    bool Soltado = false;
    std::string fraseCompleta1, fraseCompleta2, fraseCompleta3, fraseCompleta4, fraseCompleta5;
    std::string fraseCompleta6, fraseCompleta7, fraseCompleta8, fraseCompleta9, fraseCompleta10;
    /// The sentences with the gap, in bank order.
    std::array<std::string, kFrases> frases;
    Alternativas alternativas1, alternativas2, alternativas3, alternativas4, alternativas5;
    Alternativas alternativas6, alternativas7, alternativas8, alternativas9, alternativas10;
    /// alternativas1 ... alternativas10 in order; filled on creation.
    std::vector<std::vector<std::string>> Respostas;
    /// fraseCompleta1 ... fraseCompleta10 in order; filled on creation.
    std::vector<std::string> Completas;
    /// The sentence order.
    std::vector<int> Index{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    /// Sentences finished; the place in Index of the sentence shown.
    int atual = 0;
    engine::Ref<engine::TextLabel> _Pergunta;
    /// The answer balls' labels; each ball's Game4_Bola::MeuTexto is one of them.
    std::array<engine::Ref<engine::TextLabel>, kRespostas> _Respostas;
    /// The right word of the sentence shown.
    std::string Certa;
    /// Says the complete sentences and plays the verdicts.
    engine::Ref<engine::AudioPlayer> Orelha;
    /// [0] the right sound, [1] the wrong one.
    std::vector<engine::SoundClip> CertErrado;
    /// The spoken complete sentence of each bank position.
    std::vector<engine::SoundClip> Audios;
    int acerto = 0;
    int erros = 0;
    /// The cue's place as found on creation.
    glm::vec3 PosTaco{0, 0, 0};
    /// The cue tip on the cue ball, and a ball dropping into its pocket (the audio player on the cue plays
    /// its own clip, the stroke, when two balls meet).
    engine::SoundClip SomTacada;
    engine::SoundClip SomBuraco;

    /// Fills Respostas and Completas, shuffles Index and lays out the first sentence: the game begins at once.
    void OnCreate() override;
    /// Aims: while no shot is released the cue turns its x axis to the handle.
    void Step(float dt) override;
    /// The handle's drop: with a ball chosen, turns the cue and the cue ball to it and fires the shot.
    void Soltou();
    /// The cue's tip met the cue ball: during a strike, the cue ball starts rolling along the cue.
    void Golpeia();
    /// Destroys `ele`.
    void Tira(engine::SceneObject& ele);

    /// Field fraseCompleta<k+1> and alternativas<k+1> of bank position k (0..9).
    std::string& FraseCompleta(int k);
    Alternativas& AlternativasDe(int k);

private:
    void ColocaGame();
    void Fim();
    engine::Routine Anima();
    /// Once the cue ball is struck, the cue lays itself back at rest, out of the rolling balls' way.
    engine::Routine Recolhe();
    engine::Routine TestaAcerto(std::string text);
    /// Moves the cue `units` along its own x axis.
    void Mover(float units);
    /// The chosen ball touches the cue ball.
    bool Encostou() const;
    /// The chosen ball takes the cue ball's speed along their line and rolls into its pocket; then it
    /// hides at its place and its word is judged.
    engine::Routine Encacapa(engine::Ref<engine::SceneObject> alvo);
    /// Shows the handle and lets it be dragged, or hides it.
    void DragLigado(bool ligado);

    /// From the start of the strike until the cue ball rolls.
    bool golpeando_ = false;
    /// The ball potted last, shown again when the next sentence is laid out.
    engine::Ref<engine::SceneObject> encacapada_;
};

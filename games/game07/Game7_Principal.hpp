#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game07/InfoGame7.hpp"

/// The costume maze. The friends' buttons say whose voice is whose; a click on the avatar `Player`
/// starts the walk and the countdown. Reaching a chest freezes the maze and asks whose costume it holds:
/// the costume in black on the question panel, a sentence with a gap, and one answer button per
/// costume. A right answer shows the costume in colour, fills the gap, says the sentence and removes the
/// chest; a wrong one leaves the chest, to be asked again. Three seconds after an answer the maze walks
/// on. The countdown runs on while a question is open.
///
/// Eight right answers win with 10, 9 or 8 points (no, one, two wrong answers); the third wrong answer,
/// or the countdown's end, gives the right answers, at most 6. Once the game is over everything stands
/// and nothing more is answered, so the points cannot change before the result screen.
class Game7_Principal : public engine::ComponentOf<Game7_Principal, DidaticosPrincipal> {
public:
    /// Right answers that win.
    static constexpr int kRodadas = 8;
    /// Wrong answers that end the game.
    static constexpr int kErros = 3;
    /// Seconds a ghost's touch leaves the avatar hurt, and before the maze walks on after an answer.
    static constexpr double kDano = 2;
    static constexpr double kVolta = 3;
    /// The avatar's picture while it is hurt, and otherwise.
    static constexpr engine::Color kFerido{1, 1, 1, 150.0f / 255.0f};
    static constexpr engine::Color kInteiro{1, 1, 1, 1};

    /// Freezes the avatar and the ghosts while true; set on creation.
    bool PararMovimentacao = false;
    engine::Ref<engine::TextLabel> TxtCronometro;
    std::vector<InfoGame7> Lista;
    /// Seconds left; the scene sets the start.
    int Tempo = 0;
    /// The avatar: its picture is its child "Figura"; its Animator runs once the walk starts.
    engine::Ref<engine::SceneObject> Player;
    engine::Ref<engine::SceneObject> CanvasPergunta;
    engine::Ref<engine::TextLabel> TxtPergunta;
    engine::Ref<engine::Picture> ImgPergunta;
    /// One per costume, each with a text label; each passes itself to TestarAcerto.
    std::vector<engine::Ref<engine::SceneObject>> BotoesResp;
    /// The friends, each with a picture and a text label; button i passes i to ChamaTocarSom.
    std::vector<engine::Ref<engine::SceneObject>> BotoesPersonagem;
    engine::SoundClip AudioDano;
    engine::SoundClip AudioPresente;
    bool tomouDano = false;
    bool podeClicar = true;
    bool clicouPersonagem = false;
    bool bloqueiaClique = false;
    /// The chest whose question is open.
    engine::Ref<engine::SceneObject> guardaBau;
    /// Covers the answer buttons while an answer is judged.
    engine::Ref<engine::SceneObject> telaBloqueio;

    /// SortRodada (the order costumes are asked in) and SortNum (the order of the answers on the
    /// buttons) are 0..n-1 shuffled; the answer buttons get their texts; the maze stands.
    void OnCreate() override;
    /// The start button of CanvasInicio: hides it, puts the friends' heads and names on their buttons and
    /// shuffles the buttons' places.
    void Inicio();
    /// A friend's button: says friend `id`'s line, unless a voice is playing.
    void ChamaTocarSom(int id);
    /// A click on the avatar: the first starts the walk and the countdown.
    void CliquePlayer();
    /// The avatar touched a ghost (its 5 seconds are already taken): unless it is hurt already, a sound
    /// and a faded avatar for kDano seconds.
    void ColidiuFantasma();
    /// The avatar picked up a gift (its 10 seconds are already given).
    void ColidiuPresente();
    /// The avatar reached chest `go`: the maze stands and the question of the round opens.
    void ColidiuBau(engine::SceneObject& go);
    /// An answer button, with its own object: judged by its label's text.
    void TestarAcerto(engine::SceneObject& go);

    /// The countdown's text for `tempo` seconds: minutes and seconds, "03:00", "01:05"; "00:00" once
    /// the time is over, also when a ghost took it below 0.
    static std::string Relogio(int tempo);
    /// The costume asked now.
    const InfoGame7& Atual() const;
    /// The game has ended (its points are on their way to the result screen).
    bool Acabou() const { return acabou_; }
    /// Gifts picked up and ghosts touched so far, for the view.
    int Presentes() const { return presentes_; }
    int Danos() const { return danos_; }

private:
    engine::Routine cronometro();
    engine::Routine tempoDano();
    engine::Routine voltarJogo();
    engine::Routine tocarSom(engine::SoundClip audio);
    void acabouTempo();
    void verifica();
    void Termina(int pontos);
    void Toca(const engine::SoundClip& clip);
    engine::Picture* FiguraPlayer() const;

    bool acabou_ = false;
    int presentes_ = 0;
    int danos_ = 0;
};

#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"

class Apoio14;

/// Drag the box to the photo. Each round shows three photos in shuffled places and a box; the player
/// plays the round's recording (the speaker control), and when it has played the box shows the
/// round's sentence and may be dragged. Dropping it on a photo answers the round: the right photo
/// plays AudioCertoErrado[0], another photo AudioCertoErrado[1], and the next round follows. The game
/// ends after the last round, or at once at the third wrong answer.
///
/// Round k is infoRodadas[sortRodada[k]]: the rounds play in stored order, at most eight. btn1, btn2 and
/// btn3 show the round's imgPainel[0], [1] and [2]; the right photo is always the one named "BTN2", only
/// its place changes. The box is locked (apoio->PodeArrastar clear) from each drop until a recording
/// has played again. A recording takes its own length, a judgement the length of AudioCertoErrado[0]
/// whichever clip plays; FundoEspera covers the play screen meanwhile, so nothing can be pressed.
/// Points: all rounds answered give 10, 9 or 8 with no, one or two wrong answers; the third wrong answer
/// gives acertos. They go straight to the result screen.
class Game14 : public engine::ComponentOf<Game14> {
public:
    /// One round.
    struct Rodada {
        /// The photos of btn1, btn2 and btn3; element 1 is the right one.
        std::array<std::string, 3> imgPainel;
        /// Describes the right photo.
        engine::SoundClip audioRodada;
        /// The sentence shown on the box once the recording has played.
        std::string frase;
    };

    static constexpr int kRodadas = 8;
    /// Wrong answers that end the game.
    static constexpr int kErros = 3;
    /// The name of the right photo.
    static constexpr const char* kCerta = "BTN2";
    /// The tag of the photos.
    static constexpr const char* kImagem = "imagem";

    /// The rounds; only the first kRodadas are played.
    std::vector<Rodada> infoRodadas;
    engine::Ref<Apoio14> apoio;
    /// Plays the recordings and the right and wrong clips.
    engine::Ref<engine::AudioPlayer> Tocador;
    /// The sentence on the box; its object is hidden until the recording has played.
    engine::Ref<engine::TextLabel> painelTexto;
    /// The photos: each tagged "imagem", with a trigger area and a child "Figura" whose picture
    /// (and hidden text label, for scripted players) shows its photo.
    engine::Ref<engine::Button> btn1;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::Button> btn3;

private:
    /// The objects of btn1, btn2, btn3, taken when play begins.
    std::array<engine::Ref<engine::SceneObject>, 3> botoes;

public:
    /// [0] right, [1] wrong.
    std::array<engine::SoundClip, 2> AudioCertoErrado;
    /// Covers the play screen while a clip plays.
    engine::Ref<engine::Picture> FundoEspera;
    engine::Ref<engine::SceneObject> canvasStart;
    engine::Ref<engine::SceneObject> canvasGame;
    int acertos = 0;
    int erros = 0;

private:
    std::vector<int> sortRodada{0, 1, 2, 3, 4, 5, 6, 7};

public:
    /// Rounds answered: the current round.
    int index = 0;

    /// Shows the start screen, hides the play screen and makes FundoEspera a faint white veil.
    void OnCreate() override;
    /// The start button: shows the play screen and sets up the first round.
    void chamaGame();
    /// The speaker control: plays the round's recording (TocaSom).
    void ChamaTocaSom();
    /// Covers the screen, plays the recording and waits its length; then shows the sentence and frees
    /// the box.
    engine::Routine TocaSom();
    /// The box was dropped on `colisao`, a photo: locks the box and judges the drop (see the class).
    engine::Routine Checa(engine::Ref<engine::SceneObject> colisao);

    /// The number of rounds a game plays: those given, at most kRodadas.
    int Rodadas() const;
    /// The round shown now; the last one once the rounds are over.
    const Rodada& Atual() const;
    /// The photo being judged, from a drop until the judgement ends; empty otherwise.
    const engine::Ref<engine::SceneObject>& Julgada() const { return julgada_; }

private:
    void IniciaRodada();
    void ChecaRodada();
    void acabouJogo(int pts);
    void Log(const std::string& line);

    engine::Ref<engine::SceneObject> julgada_;
};

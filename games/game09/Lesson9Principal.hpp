#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

class Game9_carta;
class Game9Papagaio;
class Game9Prancha;

/// The parrot cards. Eight rounds: a card with a food picture falls from the top (Game9_carta) and the
/// player clicks the board carrying its word while the card is still above kLinhaTarde. A right click
/// says the word, then plays the success sound; a wrong click, a late click or the card reaching the
/// bottom plays the error sound. Finishing the eight rounds scores 10 (also when the third error came
/// in the eighth round); a third error in an earlier round ends the game with 0. The points go
/// straight to the result screen.
///
/// Food id k pairs comidas[k], audiosGame9[k] and the board Pranchas[k], whose button calls
/// chamaCheca(k). Each round is judged once: by its first click or by the card reaching the bottom,
/// whichever comes first; clicks and bottom reports after that are ignored until the next round.
/// While a judgement's sounds play, FundoEspera covers the boards.
class Lesson9Principal : public engine::ComponentOf<Lesson9Principal> {
public:
    static constexpr int kRodadas = 8;
    /// A click with the card at this local height or lower is too late.
    static constexpr float kLinhaTarde = -412;
    /// The start of the card's fall, in the card's parent (canvas units).
    static constexpr float kInicioX = -491;
    static constexpr float kInicioY = 440;

private:
    /// The food id of each round, shuffled at the start of play.
    std::vector<int> sortRodada{0, 1, 2, 3, 4, 5, 6, 7};

public:
    int index = 0;
    int acertos = 0;
    int erros = 0;
    engine::SoundClip somAcerto;
    engine::SoundClip somErro;
    engine::Ref<engine::SceneObject> canvasStart;
    engine::Ref<engine::SceneObject> canvasGame;
    engine::Ref<engine::SceneObject> FundoEspera;
    engine::Ref<Game9_carta> cartaScirpt;
    engine::Ref<engine::SceneObject> carta;
    /// Has the Picture that shows the card's food, and may have a hidden TextLabel naming it.
    engine::Ref<engine::SceneObject> Comidacarta;
    std::vector<engine::Ref<engine::SceneObject>> Pranchas;
    std::vector<engine::SoundClip> audiosGame9;
    std::vector<std::string> comidas = std::vector<std::string>(kRodadas);
    engine::Ref<engine::AudioPlayer> Tocador;
    /// Polly, who eats a card named right and shakes her head at an error; may be empty.
    engine::Ref<Game9Papagaio> papagaio;
    /// Played as each new card appears at the top.
    engine::SoundClip somCarta;

    /// Shows the start screen, hides the play screen.
    void OnCreate() override;
    /// The start button: shuffles the boards' places and the food order, shows the play screen and
    /// starts the first round.
    void chamaGame();
    /// A board's click, with the id of its word.
    void chamaCheca(int id);
    /// The card's report that it reached the bottom of its fall.
    void Chama();

    engine::Routine Checa(int id);
    engine::Routine ChecaPosCarta();

    /// The food id of the current round; -1 once the eight are over.
    int Comida() const { return index < kRodadas ? sortRodada[static_cast<std::size_t>(index)] : -1; }
    /// True once the current round is judged, until the next starts.
    bool Julgada() const { return julgada_; }

private:
    void IniciaRodada();
    void ChecaPonto();
    void acabouJogo(int pts);
    void Marca(int id, bool certo);
    void Log(const std::string& line);

    glm::vec3 poscicaoInicial{0, 0, 0};
    bool julgada_ = true;
};

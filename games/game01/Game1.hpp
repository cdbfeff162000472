#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The word sequence. Each round says and shows a few English words one after another, hides them and
/// turns up fourteen picture cards in shuffled places; the player presses the pictures in the order in
/// which the words were said. Eight rounds at most; the third wrong press ends the game early.
///
/// Round r uses infos[r]. Card i always keeps its word palavras[i] and picture figuras[i]; only its
/// place changes. A round (game seconds): 1 s, then each word 1.5 s, then 1 s, then presses count; a
/// right press is judged for 1.5 s, a wrong one for 1 s, during which the card that was due shows green.
/// Presses outside that time are ignored. The faces turn up during the last moment before presses
/// count, and the board turns down during the last moment of the judgement that ends a round, so no
/// press meets a back and no shuffle shows a face.
/// At the end the points (acertos of 8, as 0..10) go straight to the result screen.
class Game1 : public engine::ComponentOf<Game1> {
public:
    /// One round.
    struct Cartas {
        /// The words, in the order they are to be pressed.
        std::vector<std::string> palavra;
        /// Their pictures (not used by the rules of the game).
        std::vector<std::string> imagem;
        /// The spoken word for each entry of palavra, same order and count.
        std::vector<engine::SoundClip> audioRodada;
    };

    static constexpr int kRodadas = 8;
    static constexpr int kCards = 14;
    /// Wrong presses that end the game.
    static constexpr int kVidas = 3;

    std::vector<Cartas> infos;
    /// The opening panel with the start button.
    engine::Ref<engine::SceneObject> CanvasStart;
    engine::Ref<engine::SceneObject> CanvasGame;
    std::vector<engine::SoundClip> audios;
    std::vector<engine::Ref<engine::TextLabel>> ChecagemTextos;
    std::vector<std::string> palavras;
    std::vector<std::string> figuras;
    /// The card buttons: each has an image, a button and a hidden text label with its word.
    std::vector<engine::Ref<engine::SceneObject>> Cards;
    /// The objects whose text labels show the round's words, at least as many as its longest round.
    std::vector<engine::Ref<engine::SceneObject>> textosPainel;
    /// [0] the right sound, [1] the wrong one.
    std::vector<engine::SoundClip> CertoErradoAudios;
    /// The picture on the back of a card.
    std::string verso;
    /// Says the words and plays the wrong sound.
    engine::Ref<engine::AudioPlayer> orelha;
    int rodada = 0;
    /// Place in the sequence of the next press expected.
    int contaClick = 0;
    /// Rounds completed without a wrong press.
    int acertos = 0;
    int erros = 0;

    /// Shows the opening panel, and gives every card its word on its hidden label.
    void OnCreate() override;
    /// The start button.
    void BTNstart();
    /// Presents round `rodada`, then lets the cards be pressed.
    engine::Routine IniciaRodada();
    /// Each card's button, passing the card; ignored unless presses count.
    void chamaClicaChecaCard(engine::SceneObject& botao);
    /// Judges one press: the card's label against the next word of the round.
    engine::Routine ClicaChecaCard(engine::Ref<engine::SceneObject> botao);
    void FinalizaJogo();

    /// The points of `acertos` rounds of eight: acertos x 10 / 8 to the nearest whole, halves to the
    /// even one (0, 1, 2, 4, 5, 6, 8, 9, 10).
    static int Pontos(int acertos);
    /// True while presses are judged.
    bool PodeClicar() const { return podeClicar; }

private:
    void ProximaRodada();
    /// Turns every card to its face (or its back, clearing its marks), one after another.
    void TurnBoard(bool faces);

    bool podeClicar = false;
};

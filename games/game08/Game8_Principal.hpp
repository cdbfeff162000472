#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game08/InfoGame8.hpp"

/// The odd piece out, in two parts on the same eight pictures.
///
/// First part: a scene picture and its pieces; every piece shows the scene's picture but one, and the
/// player clicks that odd piece. Each hit writes the picture's word on the next word button.
/// Second part: the word buttons become draggable and the sentences come one by one; the player drops
/// the right word on the sentence. Three errors in a part end the game at once with the right answers
/// of that part, at most 6; eight right sentences end it with 10, 9 or 8 (no, one, two errors in the
/// second part). The errors of the first part are forgotten when the second starts.
///
/// Every answer is judged by tocarSom: it plays the clip on the controller's audio player and waits
/// its length, while clicks (first part) or drops (second part) are ignored.
class Game8_Principal : public engine::ComponentOf<Game8_Principal, DidaticosPrincipal> {
public:
    /// Pictures and sentences of a game.
    static constexpr int kRodadas = 8;
    /// Errors that end a part.
    static constexpr int kErros = 3;
    /// The gap of a sentence.
    static constexpr const char* kLacuna = "_____";

    /// The scene pictures (emoji), each distinct: pictures are compared by name.
    std::vector<std::string> ListaImg;
    /// The pieces, each with a picture; at most 8 and at least 2 (piece i passes i to TestarAcerto).
    std::vector<engine::Ref<engine::SceneObject>> ListaFormas;
    /// Word, sentence and recording of each picture, in the order of ListaImg.
    std::vector<InfoGame8> Lista;
    /// The 8 word buttons, each with a text label and a DragAndDrop that starts disabled.
    std::vector<engine::Ref<engine::SceneObject>> ListaBotoes;
    /// The sentence of the second part (the drop area, tagged "Colisor").
    engine::Ref<engine::SceneObject> TxtFrase;
    /// The whole scene picture of the first part.
    engine::Ref<engine::SceneObject> ImgPrincipal;
    /// The panel of the first part.
    engine::Ref<engine::SceneObject> BoxImagens;
    /// The panel of the second part.
    engine::Ref<engine::SceneObject> BoxFrases;
    /// Piece clicks are ignored.
    bool bloqueiaClique = true;
    /// The first part is running.
    bool primeiroJogo = true;
    /// A drop is accepted.
    bool podeArrastar = true;

    /// The question order: SortRodada = 0..n-1 shuffled.
    void OnCreate() override;
    /// The start button: hides the opening panel and shows the first picture.
    void Inicio();
    /// A piece's click, with its place in ListaFormas.
    void TestarAcerto(int id);
    /// The word buttons' drop event: the dropped button is ColisorAndObjeto[1].
    void TestarColisao();
    /// Plays `audio`, waits its length, then counts the answer and moves on.
    engine::Routine tocarSom(engine::SoundClip audio, bool acertou);

    void colocarImagem();
    void segundoJogo();
    void colocaFrase();

    /// The points of a game that reached its end with `erros` errors in the second part.
    static int PontosFinais(int erros) { return 10 - erros; }

private:
    int RodadaAtual() const { return SortRodada[static_cast<std::size_t>(Rodada)]; }
    void PlayOnce(const engine::SoundClip& audio);
};

#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game03/Game3Rule.hpp"
#include "games/game03/InfoGame3.hpp"

/// Memory cards, then a jigsaw. Sixteen cards (eight pairs by ID) lie face down in "BoxCards"; the
/// player turns two; 2 s later a pair says its clip (Audio[ID]), sounds right and shows each card's
/// jigsaw piece; a mismatch turns both back and sounds wrong. After the eighth pair the cards give way
/// to BoxQuebraCabeca: sixteen pieces, eight in the row "BoxCimaQC" and eight in "BoxBaixoQC", which
/// stop arranging themselves 1 s later; each is dragged onto its slot among the children of
/// "Colisores" (slot and piece share the name "Peca" + record position). With all sixteen in place
/// the empty tray goes, ImgFinal shows, FraseFinal is said and the game ends with 10 points; the
/// twentieth mismatch ends it with 0. Clicks count only while PodeClicar; the controller's own audio
/// player says every clip.
class Game3_Principal : public engine::ComponentOf<Game3_Principal, DidaticosPrincipal> {
public:
    static constexpr int kPares = kGame3Pares;
    static constexpr int kPecas = kGame3Pecas;
    /// Mismatches that end the game.
    static constexpr int kErros = 20;

    std::vector<InfoGame3> Lista;
    /// One clip per pair number.
    std::vector<engine::SoundClip> Audio;
    /// Not played by the game.
    engine::SoundClip AudioTakeCare;
    /// The card: a Game3_Card, its picture, a label, and a button that calls CliqueCard.
    std::shared_ptr<const engine::SceneObject> PrefabCard;
    bool PodeClicar = true;
    /// The first and the second card turned in the current attempt.
    std::array<engine::Ref<engine::SceneObject>, 2> ObjCard;
    engine::Ref<engine::SceneObject> BoxQuebraCabeca;
    /// The piece: a picture, a sensor body and the drag component, whose drop calls VerificaColisao.
    std::shared_ptr<const engine::SceneObject> PrefabPeca;
    engine::Ref<engine::SceneObject> ImgFinal;
    engine::SoundClip FraseFinal;
    /// Pieces placed on their own slot.
    int contPeca = 0;

    /// SortNum = 0..n-1 shuffled (n = records of Lista).
    void OnCreate() override;
    /// The start button of CanvasInicio.
    void Inicio();
    /// Blocks clicks, waits 2 s, then VerificaAcerto.
    engine::Routine TempoVerificaAcerto();
    void VerificaAcerto();
    /// The drop of a piece: a piece dropped on its own slot goes, and the slot shows it.
    void VerificaColisao();

private:
    void instanciaCard();
    void mostrarPeca();
    void instanciaPeca();
    engine::Routine tocarSom(engine::SoundClip audio, bool acerto);
    engine::Routine tempoDesativa();
    engine::Routine mostrarImgFinal();
    void Toca(const engine::SoundClip& clip);
};

/*
 * Runs the game from the deal to the final score. Each attempt is held in ObjCard and judged by a
 * chain of routines that keeps PodeClicar false until its sound has ended; the chain then either
 * reveals two pieces or reopens the two cards. SortNum, a shuffled list of record positions, deals
 * the cards and is shuffled again to lay out the pieces. From there the drops drive the game:
 * VerificaColisao counts the placed pieces and starts the closing sequence.
 */
#include "games/game03/Game3_Principal.hpp"

#include <string>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Motion.hpp"
#include "frame/Randomizar.hpp"
#include "games/game03/Game3Grade.hpp"
#include "games/game03/Game3_Card.hpp"

namespace {
// Gives null for an empty reference as well as for an object without a card, so callers need one
// test for both.
Game3_Card* Carta(const engine::Ref<engine::SceneObject>& card) { return card ? card->GetComponent<Game3_Card>() : nullptr; }

// Accepts a null row, which is what a lookup by name gives when the row isn't shown.
void SetRowLayout(engine::SceneObject* row, bool on) {
    if (auto* grade = row ? row->GetComponent<Game3Grade>() : nullptr) grade->ativo = on;
}
}  // namespace

void Game3_Principal::OnCreate() {
    // The deal is as long as Lista is at this moment, so the records must be in place before this
    // runs.
    SortNum = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(SortNum);
}

void Game3_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    instanciaCard();
}

// Card i on the table shows record SortNum[i]: with SortNum[0] = 5, "Card0" gets the text and pair
// number of Lista[5]. The name tells the place on the table, not the record.
void Game3_Principal::instanciaCard() {
    engine::SceneObject* box = Find("BoxCards");
    if (!box || !PrefabCard) return;
    for (std::size_t i = 0; i < SortNum.size(); ++i) {
        const InfoGame3& info = Lista[static_cast<std::size_t>(SortNum[i])];
        engine::SceneObject& card = GetEngine().Instantiate(*PrefabCard, box);
        card.name = "Card" + std::to_string(i);
        card.transform.localScale = {1, 1, 1};
        if (auto* carta = card.GetComponent<Game3_Card>()) {
            carta->StrFrase = info.Frase;
            carta->ID = info.ID;
            // A new card refuses clicks by default, so without this line it could never be turned.
            carta->LiberaClique = true;
        }
    }
}

// Clicks are blocked before the wait, so no third card can join the attempt during the 2 s in
// which the player reads both faces.
engine::Routine Game3_Principal::TempoVerificaAcerto() {
    PodeClicar = false;
    co_await engine::Wait{2};
    VerificaAcerto();
}

void Game3_Principal::VerificaAcerto() {
    Game3_Card* primeira = Carta(ObjCard[0]);
    Game3_Card* segunda = Carta(ObjCard[1]);
    if (!primeira || !segunda) return;
    if (primeira->ID != segunda->ID) {
        // The text goes before the turn starts, and each card runs its own turn, so the two go
        // back side by side while the controller plays the sound.
        for (Game3_Card* carta : {primeira, segunda}) {
            if (carta->texto) carta->texto->text.clear();
            carta->MarcaErro(true);
            carta->StartRoutine(carta->ViraCarta(true));
        }
        Erros += 1;
        StartRoutine(tocarSom(AudioErro, false));
    } else {
        // A negative number becomes a huge one in this conversion, so the single test against the
        // size covers both ends; outside the range an empty clip is passed on, which Toca skips.
        const auto id = static_cast<std::size_t>(primeira->ID);
        StartRoutine(tocarSom(id < Audio.size() ? Audio[id] : engine::SoundClip{}, true));
        Acertos += 1;
    }
}

// The clip is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the wait. The verdict's consequences follow when the clip's length
// has passed.
engine::Routine Game3_Principal::tocarSom(engine::SoundClip audio, bool acerto) {
    PodeClicar = false;
    Toca(audio);
    co_await engine::Wait{audio.length};
    if (acerto) {
        Toca(AudioAcerto);
        PodeClicar = true;
        mostrarPeca();
        // The eighth pair opens the jigsaw, after mostrarPeca has dealt with the last two cards.
        if (Acertos == kPares) instanciaPeca();
    } else if (Erros == kErros) {
        // At the twentieth mismatch PodeClicar stays false, so the board is closed when the game
        // ends.
        AcabouJogo(0);
    } else {
        PodeClicar = true;
        // The loop variable is a reference, so assigning to it empties ObjCard itself and the next
        // attempt starts with both places free.
        for (auto& card : ObjCard) {
            if (auto* carta = Carta(card)) {
                carta->LiberaClique = true;
                carta->MarcaErro(false);
            }
            card = {};
        }
    }
}

// A card doesn't know its record, so the record is found by comparing its text with what the
// card's label shows. Each record serves at most one card.
void Game3_Principal::mostrarPeca() {
    for (const InfoGame3& info : Lista) {
        for (const auto& card : ObjCard) {
            Game3_Card* carta = Carta(card);
            if (!carta || !carta->texto || carta->texto->text != info.Frase) continue;
            // The label empties here, so the other card of a pair with one text takes the other record.
            carta->MostraPeca(info.ImgPeca);
            break;
        }
    }
    ObjCard = {};
}

void Game3_Principal::instanciaPeca() {
    if (engine::SceneObject* cards = Find("BoxCards")) cards->SetActive(false);
    if (BoxQuebraCabeca) BoxQuebraCabeca->SetActive(true);
    // Found once their box is shown: the lookup sees only what is shown.
    engine::SceneObject* cima = Find("BoxCimaQC");
    engine::SceneObject* baixo = Find("BoxBaixoQC");
    // A fresh shuffle, so the pieces don't lie in the order of the cards. With 16 records the
    // first 8 go to the upper row and the rest to the lower one.
    Randomizar::randomizaNumero(SortNum);
    const std::size_t n = SortNum.size();
    for (std::size_t i = 0; i < n && PrefabPeca; ++i) {
        engine::SceneObject* row = i < n / 2 ? cima : baixo;
        if (!row) continue;
        const InfoGame3& info = Lista[static_cast<std::size_t>(SortNum[i])];
        engine::SceneObject& peca = GetEngine().Instantiate(*PrefabPeca, row);
        if (auto* picture = peca.GetComponent<engine::Picture>()) picture->emoji = info.ImgPeca;
        peca.name = "Peca" + std::to_string(SortNum[i]);
        peca.SetActive(true);
    }
    // The rows arrange their new pieces for a second and then stop, so that dragging or removing
    // one piece doesn't shift the others.
    SetRowLayout(cima, true);
    SetRowLayout(baixo, true);
    StartRoutine(tempoDesativa());
}

engine::Routine Game3_Principal::tempoDesativa() {
    co_await engine::Wait{1};
    SetRowLayout(Find("BoxCimaQC"), false);
    SetRowLayout(Find("BoxBaixoQC"), false);
}

void Game3_Principal::VerificaColisao() {
    const auto& [slot, peca] = ColisorAndObjeto;
    // A piece already placed but not yet gone is ignored, which keeps it from being counted twice.
    if (!slot || !peca || peca->DestroyPending()) return;
    if (slot->name == peca->name) {
        peca->Destroy();
        if (auto* picture = slot->GetComponent<engine::Picture>()) picture->color = {1, 1, 1, 1};
        Motion::Replay(*slot);
        Toca(AudioAcerto);
        contPeca += 1;
    } else {
        // Already back where its drag began; nothing is counted.
        Toca(AudioErro);
    }
    // A wrong drop passes here too, but leaves the count unchanged; the slots are hidden once the
    // sixteenth piece is in.
    if (contPeca == kPecas) {
        if (engine::SceneObject* colisores = Find("Colisores"))
            for (const auto& child : colisores->Children()) child->SetActive(false);
        StartRoutine(mostrarImgFinal());
    }
}

engine::Routine Game3_Principal::mostrarImgFinal() {
    // The tray is empty now, and wider than the closing card that takes its place.
    if (engine::SceneObject* bandeja = Find("Bandeja")) bandeja->SetActive(false);
    if (ImgFinal) ImgFinal->SetActive(true);
    Toca(FraseFinal);
    // The game ends after the closing sentence has had its full length.
    co_await engine::Wait{FraseFinal.length};
    AcabouJogo(10);
}

void Game3_Principal::Toca(const engine::SoundClip& clip) {
    // An empty clip is silence, so a pair without a line still goes through its normal steps.
    if (clip.Empty()) return;
    if (auto* player = Object().GetComponent<engine::AudioPlayer>()) player->PlayOneShot(clip);
}

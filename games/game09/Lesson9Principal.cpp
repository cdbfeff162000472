/*
 * Runs the game as a cycle: IniciaRodada drops a card, a click or the card's landing starts a
 * judging routine, and ChecaPonto moves to the next round or ends the game. The flag julgada_
 * joins these steps: it starts true, so nothing is judged before chamaGame, is cleared by
 * IniciaRodada and is set before a routine starts. The routines wait for their sounds before they
 * change the counters, so index still names the judged round until ChecaPonto.
 */
#include "games/game09/Lesson9Principal.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Motion.hpp"
#include "frame/Randomizar.hpp"
#include "games/game09/Game9Papagaio.hpp"
#include "games/game09/Game9Prancha.hpp"
#include "games/game09/Game9_carta.hpp"
#include "state/Estaticos3D.hpp"

void Lesson9Principal::OnCreate() {
    if (canvasStart) canvasStart->SetActive(true);
    if (canvasGame) canvasGame->SetActive(false);
}

void Lesson9Principal::chamaGame() {
    Randomizar::randomizaGO(Pranchas);
    Randomizar::randomizaNumero(sortRodada);
    if (canvasGame) canvasGame->SetActive(true);
    if (canvasStart) canvasStart->SetActive(false);
    // Must be set before IniciaRodada, which puts the card there. The depth comes from this
    // object, not from the card.
    poscicaoInicial = {kInicioX, kInicioY, Object().transform.localPosition.z};
    IniciaRodada();
}

void Lesson9Principal::IniciaRodada() {
    julgada_ = false;
    // Ends a flight still running and restores the card's size before the card is placed at the
    // top again.
    if (papagaio) papagaio->Calma();
    for (const auto& prancha : Pranchas)
        if (auto* marca = prancha ? prancha->GetComponent<Game9Prancha>() : nullptr) marca->Limpa();
    if (carta) {
        carta->SetLocalPosition(poscicaoInicial);
        Motion::Replay(*carta);
    }
    if (cartaScirpt) cartaScirpt->vaiCair = true;
    // Comida() is not -1 here: chamaGame starts at index 0, and ChecaPonto calls this with index 7
    // at most.
    const std::string& comida = comidas[static_cast<std::size_t>(Comida())];
    if (auto* figura = Comidacarta ? Comidacarta->GetComponent<engine::Picture>() : nullptr) figura->emoji = comida;
    // A hidden label beside the picture names it too, for scripted players, who read text.
    if (auto* nome = Comidacarta ? Comidacarta->GetComponent<engine::TextLabel>() : nullptr) nome->text = comida;
    if (Tocador) Tocador->PlayOneShot(somCarta);
}

void Lesson9Principal::chamaCheca(int id) {
    if (julgada_) return;
    // Set before the routine starts, so a second click or a landing during the sounds returns at
    // once and cannot count the round twice.
    julgada_ = true;
    StartRoutine(Checa(id));
}

void Lesson9Principal::Chama() {
    if (julgada_) return;
    julgada_ = true;
    StartRoutine(ChecaPosCarta());
}

engine::Routine Lesson9Principal::ChecaPosCarta() {
    if (FundoEspera) FundoEspera->SetActive(true);
    // No board was clicked, so the parrot is called directly instead of through Marca.
    if (papagaio) papagaio->Errado();
    if (Tocador) Tocador->PlayOneShot(somErro);
    co_await engine::WaitClip(somErro);
    ++erros;
    ChecaPonto();
}

engine::Routine Lesson9Principal::Checa(int id) {
    const int k = Comida();
    Log(std::to_string(k));
    // The line itself is late: -411.5 still counts, -412 does not. From 440 at 30 units a second
    // the player has 852 / 30 = 28.4 seconds. Without a card the click is also judged late.
    if (carta && carta->LocalPosition().y > kLinhaTarde) {
        if (id == k) {
            if (FundoEspera) FundoEspera->SetActive(true);
            // Stops the fall, so the card neither sinks during its flight to the parrot nor
            // reports a landing.
            if (cartaScirpt) cartaScirpt->vaiCair = false;
            Marca(id, true);
            const engine::SoundClip palavra = audiosGame9[static_cast<std::size_t>(k)];
            if (Tocador) Tocador->PlayOneShot(palavra);
            // Waits out the word so that the success sound does not play over it.
            co_await engine::WaitClip(palavra);
            if (Tocador) Tocador->PlayOneShot(somAcerto);
            co_await engine::WaitClip(somAcerto);
            Log("a");
            ++acertos;
        } else {
            if (cartaScirpt) cartaScirpt->vaiCair = false;
            if (FundoEspera) FundoEspera->SetActive(true);
            Marca(id, false);
            if (Tocador) Tocador->PlayOneShot(somErro);
            co_await engine::WaitClip(somErro);
            ++erros;
            Log("aa");
        }
    } else {
        // Too late: the card goes on to the bottom, whose report this round no longer counts.
        if (FundoEspera) FundoEspera->SetActive(true);
        Marca(id, false);
        if (Tocador) Tocador->PlayOneShot(somErro);
        co_await engine::WaitClip(somErro);
        ++erros;
    }
    ChecaPonto();
}

// An id outside Pranchas marks no board, but the parrot still reacts, with an empty word if the
// answer was right.
void Lesson9Principal::Marca(int id, bool certo) {
    engine::SceneObject* prancha =
        id >= 0 && id < static_cast<int>(Pranchas.size()) ? Pranchas[static_cast<std::size_t>(id)].get() : nullptr;
    if (auto* marca = prancha ? prancha->GetComponent<Game9Prancha>() : nullptr) {
        if (certo)
            marca->Certo();
        else
            marca->Errado();
    }
    if (!papagaio) return;
    const auto* palavra = prancha ? prancha->GetComponentInChildren<engine::TextLabel>() : nullptr;
    if (certo)
        papagaio->Come(carta, palavra ? palavra->text : std::string());
    else
        papagaio->Errado();
}

void Lesson9Principal::ChecaPonto() {
    ++index;
    // Tested before the errors, and this order decides the score: with three errors, index 8 gives
    // 10 while index 5 gives 0.
    if (index > kRodadas - 1) {
        Log(erros < 3 ? "ACABOU POR INDEX " : "ACABOU POR INDEX e ERROS");
        acabouJogo(10);
    } else if (erros > 2) {
        Log("ACABOU POR ERROS");
        acabouJogo(0);
    } else {
        IniciaRodada();
    }
    // Lifted after the next round is set up, so the boards are already cleared when they can be
    // pressed again.
    if (FundoEspera) FundoEspera->SetActive(false);
}

void Lesson9Principal::acabouJogo(int pts) {
    Log("///////////////");
    Estaticos3D::FinalizaDidatico(pts);
}

void Lesson9Principal::Log(const std::string& line) { GetEngine().log.Debug(line); }

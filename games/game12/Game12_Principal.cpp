/*
 * Runs the game from shot to judgement: a release shoots, the stone's contact comes back through
 * ColisaoGaiola or AtivaAlvo, and an answer goes through TestarAcerto into routines that end in
 * Libera or Termina. guardaID and guardaGaiola carry the cage that was hit from the contact to the
 * judgement and the bird's flight. bloquearTiro starts set, and a path that lets play go on has to
 * clear it, or no further stone can be shot.
 */
#include "games/game12/Game12_Principal.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "frame/MoverObjeto.hpp"
#include "frame/Randomizar.hpp"
#include "games/game12/Game12Gaiola.hpp"
#include "games/game12/Game12Grade.hpp"

void Game12_Principal::OnCreate() {
    // Inicio has to use this order before the first question opens, because colocaPergunta
    // overwrites SortNum with the order of the answers.
    SortNum = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(SortNum);
    if (EvntSyst) ponteiro_ = EvntSyst->GetComponent<engine::PointerDispatcher>();
}

void Game12_Principal::Inicio() {
    if (CanvasInicio) CanvasInicio->SetActive(false);
    engine::SceneObject* caixa = Find("BoxGaiolas");
    if (caixa && PrefabGaiola) {
        // With fewer than nine records only that many cages are built, so SortNum is not read past
        // its end.
        const int count = std::min(kGaiolas, static_cast<int>(SortNum.size()));
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& gaiola = GetEngine().Instantiate(*PrefabGaiola, caixa);
            gaiola.transform.localScale = {1, 1, 1};
            gaiola.name = kPrefixoGaiola + std::to_string(SortNum[static_cast<std::size_t>(i)]);
        }
    }
    StartRoutine(tempoTiro());
}

engine::Routine Game12_Principal::tempoTiro() {
    co_await engine::Wait{kEsperaTiro};
    bloquearTiro = false;
}

void Game12_Principal::Step(float) {
    if (bloquearTiro || !ponteiro_ || !ponteiro_->ReleasedThisStep()) return;
    atirar();
}

void Game12_Principal::atirar() {
    if (!PrefabPedra || !AlvoEstilingue) return;
    engine::SceneObject* campo = Find("CanvasGame");
    if (!campo) return;
    // Set only after the checks above: a shot that cannot be made must not block the next release,
    // since no stone would fly to clear the flag.
    bloquearTiro = true;
    engine::SceneObject& pedra = GetEngine().Instantiate(*PrefabPedra, AlvoEstilingue.get());
    pedra.SetLocalPosition({0, 0, 0});
    pedra.transform.localScale = {1, 1, 1};
    // The 3x3 part of the matrix turns the up vector without adding the object's position.
    // Normalizing then takes the scale out of the speed: turned 90 degrees to the left, up becomes
    // (-1, 0) and the velocity (-500, 0). A vector of length zero cannot be normalized, so it
    // falls back to straight up.
    const glm::vec3 cima = glm::mat3(AlvoEstilingue->WorldMatrix()) * glm::vec3{0, 1, 0};
    const glm::vec2 direcao = glm::length(glm::vec2(cima)) > 0 ? glm::normalize(glm::vec2(cima)) : glm::vec2{0, 1};
    if (auto* corpo = pedra.GetComponent<engine::Body2D>()) corpo->SetVelocity(direcao * kVelocidadePedra);
    // The world position is read before the change of parent and written back after it, so the
    // stone starts at AlvoEstilingue but does not turn with it in flight.
    const glm::vec3 noLugar = pedra.WorldPosition();
    pedra.SetParent(*campo);
    pedra.SetWorldPosition(noLugar);
    if (ImgAlvo) ImgAlvo->SetActive(false);
}

void Game12_Principal::AtivaAlvo() {
    if (ImgAlvo) ImgAlvo->SetActive(true);
    bloquearTiro = false;
}

void Game12_Principal::ColisaoGaiola(engine::SceneObject& go) {
    const std::string& name = go.name;
    const std::string prefixo = kPrefixoGaiola;
    int id = -1;
    // "Gaiola_7" gives 7. When no number follows the prefix, from_chars leaves id at -1 and the
    // range check below rejects it.
    if (name.rfind(prefixo, 0) == 0) std::from_chars(name.data() + prefixo.size(), name.data() + name.size(), id);
    if (id < 0 || id >= static_cast<int>(Lista.size())) {
        // No question opens for this object, so no answer would come to clear bloquearTiro; it is
        // cleared here instead.
        AtivaAlvo();
        return;
    }
    guardaGaiola = &go;
    guardaID = id;
    colocaPergunta();
}

void Game12_Principal::colocaPergunta() {
    const InfoGame12& q = Lista[static_cast<std::size_t>(guardaID)];
    if (TxtPergunta) TxtPergunta->text = q.Pergunta;
    SortNum = Randomizar::Sequence(static_cast<int>(BotoesResp.size()));
    Randomizar::randomizaNumero(SortNum);
    for (std::size_t i = 0; i < BotoesResp.size(); ++i) {
        // SortNum[i] is the answer shown on button i: the order 2, 0, 1 puts the right answer,
        // element 0, on the second button.
        const auto resposta = static_cast<std::size_t>(SortNum[i]);
        if (!BotoesResp[i] || resposta >= q.Respostas.size()) continue;
        if (auto* label = BotoesResp[i]->GetComponentInChildren<engine::TextLabel>()) label->text = q.Respostas[resposta];
    }
    julgamento_.reset();
    if (CanvasPergunta) CanvasPergunta->SetActive(true);
}

void Game12_Principal::TestarAcerto(int id) {
    if (id < 0 || id >= static_cast<int>(BotoesResp.size()) || !BotoesResp[static_cast<std::size_t>(id)]) return;
    const InfoGame12& q = Lista[static_cast<std::size_t>(guardaID)];
    const auto* label = BotoesResp[static_cast<std::size_t>(id)]->GetComponentInChildren<engine::TextLabel>();
    // Comparing texts rather than places makes the shuffled order irrelevant here; an answer
    // worded exactly like element 0 also counts as right.
    const bool certo = label && !q.Respostas.empty() && label->text == q.Respostas[0];
    julgamento_ = certo;
    StartRoutine(certo ? tocarSom(q.Audio, true) : tocarSom(AudioErro, false));
}

void Game12_Principal::Toca(const engine::SoundClip& clip) {
    if (auto* orelha = Object().GetComponent<engine::AudioPlayer>()) orelha->PlayOneShot(clip);
}

// The clip is taken by value because the coroutine still uses it after the caller has returned.
engine::Routine Game12_Principal::tocarSom(engine::SoundClip audio, bool acertou) {
    // Switched off before the first wait, so that a second press cannot start another judgement
    // while this one plays. Libera switches it on again.
    if (EvntSyst) EvntSyst->SetActive(false);
    Toca(audio);
    co_await engine::WaitClip(audio);
    if (!acertou) {
        Erros += 1;
        if (Erros == kErros) {
            // Leaves without Libera, so input stays off. Eight right answers still give 6 here,
            // four give 4.
            Termina(std::min(Acertos, 6));
            co_return;
        }
        if (CanvasPergunta) CanvasPergunta->SetActive(false);
        Libera();
        co_return;
    }
    Toca(AudioAcerto);
    co_await engine::WaitClip(AudioAcerto);
    Rodada += 1;
    Acertos += 1;
    desativaGaiola();
}

void Game12_Principal::desativaGaiola() {
    if (engine::SceneObject* caixa = Find("BoxGaiolas"))
        if (auto* grade = caixa->GetComponent<Game12Grade>()) grade->ativo = false;
    if (CanvasPergunta) CanvasPergunta->SetActive(false);
    if (Passaro && guardaGaiola) {
        // The local position can be copied as it stands because the bird and the cages share the
        // parent "BoxGaiolas".
        Passaro->SetLocalPosition(guardaGaiola->LocalPosition());
        if (const auto* gaiola = guardaGaiola->GetComponent<Game12Gaiola>())
            if (auto* figura = Passaro->GetComponentInChildren<engine::Picture>()) figura->emoji = gaiola->passaro;
        Passaro->SetActive(true);
        Passaro->SetAsLastSibling();
        if (CaminhoPassaro) CaminhoPassaro->SetActive(true);
        if (auto* voo = Passaro->GetComponent<MoverObjeto>()) {
            // The same bird serves each flight, so its path index goes back to 0 before it is let
            // go.
            voo->CurrentWayPointID = 0;
            voo->parar = false;
        }
    }
    if (guardaGaiola) guardaGaiola->SetActive(false);
    StartRoutine(tempoAnimacaoPassaro());
}

engine::Routine Game12_Principal::tempoAnimacaoPassaro() {
    co_await engine::Wait{kVooPassaro};
    // Rodada was already raised for this bird, so it is 9 after the ninth. With two errors the
    // result is then 10 - 2 = 8.
    if (Rodada < kGaiolas)
        Libera();
    else
        Termina(10 - Erros);
}

void Game12_Principal::Libera() {
    if (ImgAlvo) ImgAlvo->SetActive(true);
    bloquearTiro = false;
    if (EvntSyst) EvntSyst->SetActive(true);
}

void Game12_Principal::Termina(int pontos) {
    acabou_ = true;
    AcabouJogo(pontos);
}

/*
 * Runs the rounds as a loop of two coroutines around one index. chamaGame collects the photo
 * objects and sets up round 0; TocaSom then plays the recording and unlocks the box, and a drop
 * starts Checa, which locks it again, counts the answer and advances index. ChecaRodada either
 * sets up the next round, still locked, or sends the points on. Both coroutines raise the same
 * cover while they wait.
 */
#include "games/game14/Game14.hpp"

#include <algorithm>

#include "engine/core/Engine.hpp"
#include "frame/Randomizar.hpp"
#include "games/game14/Apoio14.hpp"
#include "state/Estaticos3D.hpp"

namespace {
constexpr engine::Color kVeu{1, 1, 1, 0.1f};

/// Shows `foto` on a photo: its child "Figura" has the picture and a hidden label naming it.
void Mostra(const engine::Ref<engine::SceneObject>& botao, const std::string& foto) {
    engine::SceneObject* figura = botao ? botao->FindChild("Figura") : nullptr;
    if (!figura) return;
    if (auto* picture = figura->GetComponent<engine::Picture>()) picture->emoji = foto;
    if (auto* nome = figura->GetComponent<engine::TextLabel>()) nome->text = foto;
}

engine::Ref<engine::SceneObject> ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? engine::Ref<engine::SceneObject>(&button->Object()) : engine::Ref<engine::SceneObject>();
}
}  // namespace

void Game14::OnCreate() {
    if (canvasStart) canvasStart->SetActive(true);
    if (canvasGame) canvasGame->SetActive(false);
    if (FundoEspera) FundoEspera->color = kVeu;
}

void Game14::chamaGame() {
    if (canvasGame) canvasGame->SetActive(true);
    if (canvasStart) canvasStart->SetActive(false);
    // Must be filled before IniciaRodada, which reads it; an unset button gives an empty entry
    // that Mostra skips.
    botoes = {ObjectOf(btn1), ObjectOf(btn2), ObjectOf(btn3)};
    IniciaRodada();
}

int Game14::Rodadas() const {
    return std::min(static_cast<int>(infoRodadas.size()), static_cast<int>(sortRodada.size()));
}

// Needs at least one stored round. After the last answer index equals Rodadas(), so it is held
// back: with 8 rounds, index 8 still reads entry 7.
const Game14::Rodada& Game14::Atual() const {
    const int k = std::min(index, Rodadas() - 1);
    return infoRodadas[static_cast<std::size_t>(sortRodada[static_cast<std::size_t>(k)])];
}

void Game14::IniciaRodada() {
    const Rodada& r = Atual();
    // The shuffle gets a copy of the list, so botoes keeps its order and botoes[1] still receives
    // the right photo below.
    Randomizar::randomizaGO(std::vector<engine::Ref<engine::SceneObject>>(botoes.begin(), botoes.end()));
    if (painelTexto) {
        painelTexto->text = r.frase;
        painelTexto->Object().SetActive(false);
    }
    for (std::size_t i = 0; i < botoes.size(); ++i) Mostra(botoes[i], r.imgPainel[i]);
}

void Game14::ChamaTocaSom() { StartRoutine(TocaSom()); }

engine::Routine Game14::TocaSom() {
    const engine::SoundClip gravacao = Atual().audioRodada;
    if (FundoEspera) {
        FundoEspera->Object().SetActive(true);
        FundoEspera->Object().SetAsLastSibling();
    }
    if (Tocador) Tocador->PlayOneShot(gravacao);
    co_await engine::WaitClip(gravacao);
    if (FundoEspera) FundoEspera->Object().SetActive(false);
    if (painelTexto) painelTexto->Object().SetActive(true);
    // Unlocked only after the wait, so no drop can be judged before the recording ends.
    if (apoio) apoio->PodeArrastar = true;
}

engine::Routine Game14::Checa(engine::Ref<engine::SceneObject> colisao) {
    if (apoio) apoio->PodeArrastar = false;
    julgada_ = colisao;
    Log(colisao ? colisao->name : std::string());
    const bool certo = colisao && colisao->name == kCerta;
    Log(certo ? "a" : "b");
    if (FundoEspera) {
        FundoEspera->Object().SetActive(true);
        FundoEspera->Object().SetAsLastSibling();
    }
    if (Tocador) Tocador->PlayOneShot(AudioCertoErrado[certo ? 0 : 1]);
    co_await engine::WaitClip(AudioCertoErrado[0]);
    if (FundoEspera) FundoEspera->Object().SetActive(false);
    julgada_ = {};
    if (certo)
        ++acertos;
    else
        ++erros;
    // Advanced after the counters and before ChecaRodada, which compares it with the number of
    // rounds.
    ++index;
    ChecaRodada();
}

void Game14::ChecaRodada() {
    if (index < Rodadas()) {
        if (erros <= kErros - 1) {
            Log("Rod");
            IniciaRodada();
        } else {
            Log("erro");
            acabouJogo(acertos);
        }
        return;
    }
    Log("Ind");
    // Reached after the last round: two wrong of eight give 10 - 2 = 8, but a third wrong on the
    // eighth gives the 5 right answers.
    acabouJogo(erros < kErros ? 10 - erros : acertos);
}

void Game14::acabouJogo(int pts) {
    Log("///////////////");
    Estaticos3D::FinalizaDidatico(pts);
}

void Game14::Log(const std::string& line) { GetEngine().log.Debug(line); }

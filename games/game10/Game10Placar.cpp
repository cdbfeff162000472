/*
 * Keeps the board's display in step with the rules by polling: Step compares the question and
 * advice labels, the error count and the judging flag of the Textos component with what is on
 * show, and repaints what changed. Clicks are the exception, since Julgou marks the balloon at
 * once instead of waiting for the judgement's sounds. Pinta derives a balloon's whole look from
 * the stored state, so callers update marcado_, certo_ and usados_ first and paint afterwards.
 */
#include "games/game10/Game10Placar.hpp"

#include <algorithm>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "frame/Motion.hpp"

namespace {
/// How far an answered balloon's colours go towards white.
constexpr float kPalidez = 0.6f;

// Moves each channel 60% of the way to white and keeps alpha: 0.5 becomes 0.5 + 0.5 * 0.6 = 0.8,
// while 1 stays 1.
engine::Color Palido(engine::Color color) {
    return {color.r + (1 - color.r) * kPalidez, color.g + (1 - color.g) * kPalidez, color.b + (1 - color.b) * kPalidez,
            color.a};
}

engine::TextLabel* Etiqueta(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}

engine::Picture* Selo(engine::SceneObject& balao) {
    engine::SceneObject* selo = balao.FindChild("Selo");
    return selo ? selo->GetComponent<engine::Picture>() : nullptr;
}
}  // namespace

// Returns the size of BaloesResposta when the balloon is not in it, an index that Pinta ignores.
std::size_t Game10Placar::Lugar(const engine::SceneObject& balao) const {
    const auto& baloes = jogo->BaloesResposta;
    const auto found = std::find_if(baloes.begin(), baloes.end(),
                                    [&balao](const engine::Ref<engine::SceneObject>& b) { return b.get() == &balao; });
    return static_cast<std::size_t>(found - baloes.begin());
}

void Game10Placar::Pinta(std::size_t i) {
    if (i >= jogo->BaloesResposta.size() || !jogo->BaloesResposta[i]) return;
    engine::SceneObject& balao = *jogo->BaloesResposta[i];
    const bool marcado = marcado_.get() == &balao;
    // A used balloon clicked again is judged wrong, so the mark outranks the pale look until the
    // judgement ends.
    const bool usado = i < usados_.size() && usados_[i];
    const Look::ButtonColors own = i < cores.size() ? cores[i] : Look::kLight;
    const Look::ButtonColors colors = !marcado ? own : certo_ ? Look::kJudgedRight : Look::kJudgedWrong;
    if (auto* picture = balao.GetComponent<engine::Picture>()) {
        picture->color = usado && !marcado ? Palido(colors.top) : colors.top;
        picture->colorBottom = usado && !marcado ? Palido(colors.bottom) : colors.bottom;
    }
    if (auto* label = Etiqueta(jogo->BaloesResposta[i])) label->color = usado && !marcado ? Look::kInkSoft : colors.text;
    if (auto* selo = Selo(balao)) selo->Object().SetActive(marcado);
}

void Game10Placar::Julgou(engine::SceneObject& balao) {
    if (!jogo) return;
    const engine::TextLabel* correto = Etiqueta(jogo->BalaoCorreto);
    const engine::TextLabel* texto = balao.GetComponentInChildren<engine::TextLabel>();
    // The advice label is empty unless the last click was right, so an empty one must not match a
    // balloon without text.
    certo_ = correto && texto && !correto->text.empty() && correto->text == texto->text;
    const engine::Ref<engine::SceneObject> antes = marcado_;
    marcado_ = &balao;
    // marcado_ already points at the new balloon here, so the earlier one is painted without its
    // mark.
    if (antes && antes.get() != &balao) Pinta(Lugar(*antes));
    Pinta(Lugar(balao));
    if (auto* selo = Selo(balao)) {
        selo->emoji = certo_ ? kCerto : kErrado;
        Motion::Replay(selo->Object());
    }
    if (certo_) {
        Motion::Replay(balao);
        return;
    }
    ++errados_;
    shake_.Start(balao);
}

void Game10Placar::Ouvir() {
    // Before the game starts shown_ is empty. After the last right answer testando stays true,
    // which keeps Atual() from being asked for a question past the end.
    if (!jogo || jogo->testando || shown_.empty()) return;
    if (auto* fonte = jogo->TocaSom ? jogo->TocaSom->GetComponent<engine::AudioPlayer>() : nullptr)
        fonte->PlayOneShot(jogo->Atual().AudioPergunta);
}

void Game10Placar::NovaPergunta() {
    const auto k = static_cast<std::size_t>(jogo->sortRodada[static_cast<std::size_t>(jogo->rodada)]);
    if (figura && k < figurasPergunta.size()) figura->emoji = figurasPergunta[k];
    if (jogo->BalaoPergunta) Motion::Replay(*jogo->BalaoPergunta);
    usados_.resize(jogo->BaloesResposta.size(), false);
    // Must run before marcado_ is cleared: the balloon just answered right is remembered as used,
    // and the loop below then paints it pale.
    if (marcado_ && certo_ && Lugar(*marcado_) < usados_.size()) usados_[Lugar(*marcado_)] = true;
    marcado_ = {};
    for (std::size_t i = 0; i < jogo->BaloesResposta.size(); ++i) {
        Pinta(i);
        if (primeira_ && jogo->BaloesResposta[i]) Motion::Replay(*jogo->BaloesResposta[i]);
    }
    primeira_ = false;
    errados_ = jogo->Erro;
    if (rodada) rodada->text = std::to_string(std::min(jogo->rodada + 1, Textos::kAcertos)) + "/" +
                               std::to_string(Textos::kAcertos);
}

void Game10Placar::Step(float dt) {
    if (!jogo) return;
    // A new question is recognised by its changed text. Both strings are empty until the game
    // starts, so nothing happens before then.
    if (const auto* pergunta = Etiqueta(jogo->BalaoPergunta); pergunta && pergunta->text != shown_) {
        shown_ = pergunta->text;
        if (!shown_.empty()) NovaPergunta();
    }
    if (marcado_ && !certo_ && !jogo->testando) {
        // Pinta looks at marcado_, so it is cleared first and a copy keeps the balloon to repaint.
        const engine::Ref<engine::SceneObject> julgado = marcado_;
        marcado_ = {};
        Pinta(Lugar(*julgado));
    }
    if (const auto* correto = Etiqueta(jogo->BalaoCorreto)) {
        const bool aberto = !correto->text.empty();
        if (aberto != jogo->BalaoCorreto->ActiveSelf()) {
            // The advice opens while rodada still stands at the answered question, because
            // TocarAudio advances it only after its waits.
            const auto k = static_cast<std::size_t>(jogo->sortRodada[static_cast<std::size_t>(jogo->rodada)]);
            if (aberto && figuraConselho && k < figurasResposta.size()) figuraConselho->emoji = figurasResposta[k];
            jogo->BalaoCorreto->SetActive(aberto);
        }
    }
    // The larger count wins, so a heart goes at the click and not when Erro catches up. With one
    // error left is 3, and heart 3, the rightmost, is spent first.
    const int left = Textos::kErros - std::max(jogo->Erro, errados_);
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        const bool gasta = static_cast<int>(k) >= left;
        if (vidas[k]->emoji != (gasta ? kVidaGasta : kVida)) {
            vidas[k]->emoji = gasta ? kVidaGasta : kVida;
            Motion::Replay(vidas[k]->Object());
        }
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    if (ouvir) ouvir->interactable = !shown_.empty() && !jogo->testando;
    shake_.Step(dt, GetEngine());
}

/*
 * Runs the rules of the advice balloons: it shuffles the questions, shows one at a time and judges
 * clicks by text. `rodada` leads through sortRodada to an entry of Lista, and every step reads the
 * current question that way. TestarAcerto sets `testando` and hands over to the TocarAudio
 * routine, which waits for the sounds and then changes the counts. Start2 has to run before any
 * click is judged.
 */
#include "games/game10/Textos.hpp"

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Randomizar.hpp"
#include "state/Estaticos3D.hpp"

namespace {
// Gives null for a null object or one without a label, so callers must test the result.
engine::TextLabel* Etiqueta(const engine::SceneObject* object) {
    return object ? object->GetComponentInChildren<engine::TextLabel>() : nullptr;
}
}  // namespace

const InfoGame10& Textos::Atual() const {
    return Lista[static_cast<std::size_t>(sortRodada[static_cast<std::size_t>(rodada)])];
}

void Textos::Tira(engine::SceneObject& ele) {
    ele.Destroy();
    Start2();
}

void Textos::Start2() {
    sortRodada = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(sortRodada);
    colocaTextoPergunta();
    colocaTextoResposta();
}

void Textos::colocaTextoPergunta() {
    const InfoGame10& q = Atual();
    if (auto* label = Etiqueta(BalaoPergunta.get())) label->text = q.Pergunta;
    Tocar(q.AudioPergunta);
    testando = false;
}

void Textos::colocaTextoResposta() {
    // This shuffle is separate from sortRodada, so a balloon's place tells nothing about when its
    // question comes.
    std::vector<int> p = Randomizar::Sequence(static_cast<int>(Lista.size()));
    Randomizar::randomizaNumero(p);
    for (std::size_t i = 0; i < BaloesResposta.size() && i < p.size(); ++i)
        if (auto* label = Etiqueta(BaloesResposta[i].get()))
            label->text = Lista[static_cast<std::size_t>(p[i])].RespostaCerta;
}

void Textos::TestarAcerto(engine::SceneObject& Resposta) {
    if (testando) return;
    testando = true;
    const InfoGame10& q = Atual();
    const engine::TextLabel* label = Etiqueta(&Resposta);
    // A balloon without a label counts as empty text.
    const std::string clicada = label ? label->text : std::string();
    auto& log = GetEngine().log;
    log.Debug(clicada + " " + q.RespostaCerta);
    if (clicada == q.RespostaCerta) {
        if (auto* correto = Etiqueta(BalaoCorreto.get())) correto->text = clicada;
        StartRoutine(TocarAudio(true));
    } else {
        log.Debug("Errado");
        StartRoutine(TocarAudio(false));
    }
}

engine::Routine Textos::TocarAudio(bool Acertou) {
    const engine::SoundClip espera = Atual().AudioResposta;
    if (Acertou) {
        Tocar(espera);
        co_await engine::WaitClip(espera);
        Tocar(AudioCorreto);
        co_await engine::WaitClip(espera);
        ++rodada;
        // The end is tested before the next question is shown: with 8 questions, sortRodada has no
        // place 8. Returning here also leaves `testando` set, so later clicks are ignored.
        if (rodada >= kAcertos) {
            Estaticos3D::FinalizaDidatico(10);
            co_return;
        }
        // Clears `testando` too, which ends the judgement.
        colocaTextoPergunta();
        if (auto* correto = Etiqueta(BalaoCorreto.get())) correto->text.clear();
    } else {
        Tocar(AudioErrado);
        co_await engine::WaitClip(espera);
        ++Erro;
        testando = false;
        if (Erro >= kErros) Estaticos3D::FinalizaDidatico(0);
    }
}

void Textos::Tocar(const engine::SoundClip& clip) {
    if (auto* fonte = TocaSom ? TocaSom->GetComponent<engine::AudioPlayer>() : nullptr) fonte->PlayOneShot(clip);
}

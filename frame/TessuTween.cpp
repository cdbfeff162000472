/*
 * Plays an object's scale, position, rotation, alpha and fill animations as coroutines that sleep
 * between frames and measure game time. The three vector animations are one routine, Anima, given
 * a record and a pair of functions that read and write the property; alpha and fill have routines
 * of their own. All of them reach the object through go, which each entry point sets again, so
 * none depends on OnEnable having run first. A run that reaches its end goes through
 * terminouAnimacao, except a fade that hides its object.
 */
#include "frame/TessuTween.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Graphic.hpp"

namespace {
double Now() { return engine::Engine::Get().clock.time; }
}  // namespace

namespace {
/// The angles of `from` each moved by whole turns to within half a turn of `to`: the current angle is
/// only known as -180..180, and the turn to the target goes the short way round.
glm::vec3 NearestTurn(glm::vec3 from, const glm::vec3& to) {
    // Example: from -170 to 170 the difference is 340, which rounds to one turn, so the start
    // becomes 190 and the tween covers 20 degrees instead of 340.
    for (int axis = 0; axis < 3; ++axis) from[axis] += 360.0f * std::round((to[axis] - from[axis]) / 360.0f);
    return from;
}
}  // namespace

void TessuTween::OnEnable() {
    go = &Object();
    if (escala.ativo) StartRoutine(fun_escala());
    if (posicao.ativo) StartRoutine(fun_posicao());
    if (rotacao.ativo) StartRoutine(fun_rotacao());
    if (varAlpha.ativo) StartRoutine(fun_alpha(false));
}

bool TessuTween::Resizing() const { return Now() < escalaAte_; }

// Not a coroutine itself: it runs in full when called and returns Anima's routine, so the end time
// is set at the call. Started at 10 with a delay of 0.5 and a duration of 2, Resizing is true
// until 12.5.
engine::Routine TessuTween::fun_escala() {
    go = &Object();
    escalaAte_ = Now() + escala.espera + escala.tempo;
    return Anima(escala,
                 {[this] { return go->transform.localScale; }, [this](const glm::vec3& v) { go->transform.localScale = v; }},
                 [this] { TocaSomQuandoInicia(); }, false, false);
}

engine::Routine TessuTween::fun_posicao() {
    go = &Object();
    if (posicao.eRect && !go->rect)
        GetEngine().log.Warning("the position animation of " + go->Path() +
                                " moves a layout rectangle, but the object has none; it moves its local position");
    return Anima(posicao, PropriedadePosicao(), {}, true, false);
}

engine::Routine TessuTween::fun_rotacao() {
    go = &Object();
    return Anima(rotacao, {[this] { return go->WorldEuler(); }, [this](const glm::vec3& v) { go->SetWorldEuler(v); }},
                 {}, false, true);
}

TessuTween::Propriedade TessuTween::PropriedadePosicao() {
    // eRect is read at each use, so that each lap of a loop follows the record as it is then.
    const auto doRect = [this] { return posicao.eRect && go->rect; };
    // A layout rectangle has no depth: z reads as 0 and is dropped on writing, so the z of inicio
    // and destino has no effect there.
    return {[this, doRect] { return doRect() ? glm::vec3(go->rect->anchoredPosition, 0) : go->LocalPosition(); },
            [this, doRect](const glm::vec3& v) {
                if (doRect())
                    go->rect->anchoredPosition = {v.x, v.y};
                else
                    go->SetLocalPosition(v);
            }};
}

// The record is held by reference across suspensions, so it must live as long as the routine, as
// the component's own fields do; a temporary would dangle. The functions are taken by value
// because the caller has returned by the time they run.
engine::Routine TessuTween::Anima(const Movimento& registro, Propriedade propriedade, std::function<void()> aoComecar,
                                  bool repeteEmLoop, bool angulos) {
    do {
        // Read afresh at each lap: a scene may change the record while the loop runs.
        const Movimento movimento = registro;
        // A written start shows during the delay already, while a current value is read only after
        // it, so changes made meanwhile count. In a loop with doEstadoAtual, a second lap starts
        // where the first ended, at the target, unless something moved the object.
        if (!movimento.doEstadoAtual) propriedade.escrever(movimento.inicio);
        co_await engine::Wait{movimento.espera};
        if (aoComecar) aoComecar();
        glm::vec3 inicio = movimento.doEstadoAtual ? propriedade.ler() : movimento.inicio;
        if (angulos && movimento.doEstadoAtual) inicio = NearestTurn(inicio, movimento.destino);
        const engine::Tween<glm::vec3> tween{inicio, movimento.destino, movimento.tempo, movimento.tipo, movimento.curva};
        const double begin = Now();
        for (;;) {
            const double elapsed = Now() - begin;
            // Written before the end test: testing first would leave the value of the frame
            // before.
            propriedade.escrever(tween.At(elapsed));
            if (tween.Over(elapsed)) break;
            co_await engine::NextStep();
        }
    } while (repeteEmLoop && Loop);
    terminouAnimacao();
}

void TessuTween::TocaSomQuandoInicia() {
    // Returns before the lookup, so an object without a sound gets no player added.
    if (SomQuandoInicia.Empty()) return;
    auto* player = go->GetComponent<engine::AudioPlayer>();
    if (!player) player = &go->AddComponent<engine::AudioPlayer>();
    player->clip = SomQuandoInicia;
    player->Play();
}

engine::Graphic* TessuTween::Grafico() const { return go->GetComponent<engine::Graphic>(); }

engine::Routine TessuTween::fun_alpha(bool ocultarObj) {
    go = &Object();
    // One copy serves the whole run, so changes to the record during the fade wait for the next
    // one.
    const Alphapublic alpha = varAlpha;
    if (!alpha.doEstadoAtual)
        if (auto* graphic = Grafico()) graphic->SetFadeAlpha(alpha.inicio);
    co_await engine::Wait{alpha.espera};
    go->SetActive(true);
    // The graphic is looked up again after each wait, as it may have changed; without one the
    // waits and the event still happen.
    if (auto* graphic = Grafico()) graphic->CrossFadeAlpha(alpha.destino, alpha.tempo);
    co_await engine::Wait{alpha.tempo};
    // The cross-fade sums frame times in single precision; the end must read exactly the target.
    if (auto* graphic = Grafico()) graphic->SetFadeAlpha(alpha.destino);
    // Hiding the object also cuts off its other running animations, without their events.
    if (ocultarObj) {
        go->SetActive(false);
        co_return;
    }
    terminouAnimacao();
}

engine::Routine TessuTween::fun_fill() {
    go = &Object();
    const Fill fill = preencherFill;
    const auto setFill = [this](float amount) {
        if (auto* picture = go->GetComponent<engine::Picture>()) picture->fillAmount = std::clamp(amount, 0.0f, 1.0f);
    };
    const auto amount = [this] {
        const auto* picture = go->GetComponent<engine::Picture>();
        return picture ? picture->fillAmount : 0.0f;
    };
    if (!fill.doEstadoAtual) setFill(fill.inicio);
    co_await engine::Wait{fill.espera};
    if (fill.tempo > 0) {
        const float r = 1 / fill.tempo;
        // The number of steps is 1 / tempo rounded up, whatever the starting amount: 0.25 gives 4
        // steps, 0.3 gives 4 as well (1 / 0.3 is about 3.33), and setFill clamps the excess. Each
        // step adds to the amount read at that moment, so a change from elsewhere is kept.
        for (int i = 0; r > static_cast<float>(i); ++i) {
            co_await engine::Wait{fill.tempo / 100.0};
            setFill(amount() + fill.tempo);
        }
    } else {
        // A step of nothing would never fill.
        GetEngine().log.Warning("the fill animation of " + go->Path() + " has a step (tempo) of " +
                                std::to_string(fill.tempo) + "; it must be above 0, so the fill is made full at once");
        setFill(1);
    }
    co_await engine::Wait{std::max(fill.tempo, 0.0f)};
    terminouAnimacao();
}

void TessuTween::terminouAnimacao() {
    if (!TerminaAnimacao.Empty()) TerminaAnimacao.Invoke(Object());
}

// Example: on a screen 1080 high, a 200 x 100 rectangle at (500, 300) with scale 2 gives x 400, y
// 780, width 400 and height 200.
TessuTween::ScreenRect TessuTween::LayoutRectToScreen(const engine::SceneObject& transform) {
    const glm::vec2 size = transform.RectSize();
    const glm::vec3 position = transform.WorldPosition();
    const glm::vec3 scale = transform.WorldScale();
    const float screenHeight = static_cast<float>(engine::Engine::Get().screenSize.y);
    // x from the unscaled width, as the rectangle has always been measured there.
    return {position.x - 0.5f * size.x, screenHeight - position.y, size.x * scale.x, size.y * scale.y};
}

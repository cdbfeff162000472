#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/SceneEvent.hpp"

/// Animates its own object each time the object becomes active: scale, position, rotation and
/// transparency, each with its own start, target, duration (`tempo`), delay (`espera`) and easing, all
/// filled in by the scene. On activation it starts, side by side, the scale, position, rotation and
/// alpha animations whose record is `ativo`; the fill animation runs only when `fun_fill` is started.
/// Every animation that ends raises `TerminaAnimacao` on its own (two finished animations, two
/// events), with the animated value already exactly at its target. Deactivating the object ends every
/// animation at once, with no event; the next activation starts them afresh (from where the last run
/// left the object when `doEstadoAtual` is set). The fun_ routines may also be started by the scene,
/// with StartRoutine.
class TessuTween : public engine::ComponentOf<TessuTween> {
public:
    /// A 3D value animated along an easing curve.
    struct Movimento {
        bool ativo = false;
        /// Begin from the object's current value; false first sets `inicio`.
        bool doEstadoAtual = true;
        glm::vec3 inicio{0, 0, 0};
        glm::vec3 destino{0, 0, 0};
        float tempo = 0;   ///< seconds
        float espera = 0;  ///< seconds before the animation begins
        engine::Easing tipo = engine::Easing::Linear;
        /// The curve of `engine::Easing::Custom`.
        engine::EasingCurve curva;
    };
    /// The local scale.
    struct Escala : Movimento {};
    /// The local position (for an object the layout places, where the layout puts it: its anchored
    /// position moves with it), or with `eRect` the anchored position (x, y) of the layout rectangle.
    struct Posicao : Movimento {
        bool eRect = false;
    };
    /// The world rotation, as Euler angles in degrees. From the current angle the turn goes the short way
    /// round (200 to 270 turns 70 degrees); a longer turn starts from `inicio` (doEstadoAtual false).
    struct Rotacao : Movimento {};
    /// The drawn alpha (0..1) of the object's graphic, cross-faded linearly.
    struct Alphapublic {
        bool ativo = false;
        bool doEstadoAtual = true;
        float inicio = 0;
        float destino = 0;
        float tempo = 0;
        float espera = 0;
        /// The graphic is a raw image rather than a sprite image; both are the object's graphic here.
        bool imagemRaw = false;
    };
    /// The fill amount (0..1) of the object's picture, grown by `tempo` per step until full (see fun_fill).
    struct Fill {
        bool ativo = false;
        bool doEstadoAtual = true;
        float inicio = 0;
        float destino = 0;  ///< not used: the fill grows until it is full
        float tempo = 0;    ///< the step size
        float espera = 0;
    };
    /// A screen rectangle in pixels.
    struct ScreenRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

private:
    /// Always the component's own object, set on activation.
    engine::Ref<engine::SceneObject> go;

public:
    Escala escala;
    Posicao posicao;
    Rotacao rotacao;
    Alphapublic varAlpha;
    Fill preencherFill;
    /// Played by the object's audio player (one is added when it has none) as the scale animation begins.
    engine::SoundClip SomQuandoInicia;
    /// Repeats the position animation, from its first step each time, raising no event; once it is
    /// cleared, the running lap is the last and ends with the event.
    bool Loop = false;
    /// Raised each time one animation ends.
    engine::SceneEvent TerminaAnimacao;

    void OnEnable() override;
    /// While the scale animation waits or plays.
    bool Resizing() const override;

    engine::Routine fun_escala();
    engine::Routine fun_posicao();
    engine::Routine fun_rotacao();
    /// Fades to `varAlpha.destino`; with `ocultarObj` the object is deactivated at the end instead of
    /// raising the event.
    engine::Routine fun_alpha(bool ocultarObj);
    /// Adds `preencherFill.tempo` to the fill amount once per step (each waits tempo / 100 seconds)
    /// while 1 / tempo is above the steps taken, waits tempo, raises the event. The amount stays in 0..1.
    /// A tempo of 0 or less fills at once (with a warning).
    engine::Routine fun_fill();
    /// Raises TerminaAnimacao when it has actions.
    void terminouAnimacao();

private:
    friend struct TessuTweenProbe;  // the tests' way to LayoutRectToScreen

    /// Reads and writes the animated property of `go`.
    struct Propriedade {
        std::function<glm::vec3()> ler;
        std::function<void(const glm::vec3&)> escrever;
    };
    /// Sets the start, waits, calls `aoComecar`, plays the tween, raises the event; with
    /// `repeteEmLoop`, while Loop is set it begins again instead of raising the event, reading `registro`
    /// afresh for each lap. Without doEstadoAtual the tween starts from `inicio` exactly as written; with
    /// it, from the value read, and `angulos` values read are turned the short way round to the target.
    engine::Routine Anima(const Movimento& registro, Propriedade propriedade, std::function<void()> aoComecar,
                          bool repeteEmLoop, bool angulos);
    Propriedade PropriedadePosicao();
    void TocaSomQuandoInicia();
    engine::Graphic* Grafico() const;
    /// The object's layout rectangle on the screen: x is its world x less half its unscaled width, y its
    /// height from the top of the screen, width and height its size times its world scale.
    static ScreenRect LayoutRectToScreen(const engine::SceneObject& transform);

    /// The game time the scale animation started last ends.
    double escalaAte_ = -1;
};

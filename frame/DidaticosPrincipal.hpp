#pragma once
#include <array>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// Base of the mini-game controllers that share the common round pattern. A derived controller
/// calls AcabouJogo(points) once when its game is over: two seconds later the points go to the
/// result screen.
class DidaticosPrincipal : public engine::Component {
public:
    engine::Ref<engine::SceneObject> CanvasInicio;
    engine::Ref<engine::SceneObject> CanvasScore;
    engine::SoundClip AudioAcerto;
    engine::SoundClip AudioErro;
    engine::SoundClip AudioFinal;
    int Rodada = 0;
    std::vector<int> SortRodada;
    std::vector<int> SortNum;
    int Acertos = 0;
    int Erros = 0;
    /// The last drop reported by the drag component: [0] the target area, [1] the dragged piece.
    static inline std::array<engine::Ref<engine::SceneObject>, 2> ColisorAndObjeto;

    void AcabouJogo(int pontos);
    engine::Routine Finaliza(int pontos);
    static void Colidiu(engine::SceneObject* Colisor, engine::SceneObject* Objeto);
};

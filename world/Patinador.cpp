#include "world/Patinador.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.hpp"

void Patinador::Step(float) {
    if (!animator) return;
    const float phase = animator->Time() * ritmo * glm::two_pi<float>();
    const float swing = std::sin(phase);
    if (corpo) {
        // It sways by leaning its weight from side to side, not by turning: a turned picture is drawn
        // the slow way, and the skater is the biggest picture on the screen.
        corpo->Object().transform.localPosition.x = 0.09f * swing;
        corpo->lift = 0.16f + 0.06f * std::fabs(std::cos(phase));
        if (cabeca) {
            cabeca->Object().transform.localPosition.x = corpo->Object().transform.localPosition.x;
            cabeca->lift = corpo->lift + alturaDaCabeca;
        }
    }
    if (patinEsquerdo) patinEsquerdo->transform.localPosition.z = 0.22f * swing;
    if (patinDireito) patinDireito->transform.localPosition.z = -0.22f * swing;
}

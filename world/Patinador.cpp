#include "world/Patinador.hpp"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/SceneObject.hpp"

void Patinador::Step(float) {
    if (!animator) return;
    const float phase = animator->Time() * ritmo * glm::two_pi<float>();
    const float swing = std::sin(phase);
    if (corpo) {
        corpo->tilt = 7 * swing;
        corpo->lift = 0.16f + 0.06f * std::fabs(std::cos(phase));
    }
    if (patinEsquerdo) patinEsquerdo->transform.localPosition.z = 0.22f * swing;
    if (patinDireito) patinDireito->transform.localPosition.z = -0.22f * swing;
}

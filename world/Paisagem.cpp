/*
 * Slides a window along z with the character and moves children that fall outside it by whole
 * lengths.
 */
#include "world/Paisagem.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.hpp"

void Paisagem::Step(float) {
    // A length of zero would keep the loops below from ever ending.
    if (!personagem || comprimento <= 0) return;
    const glm::vec3 ahead = personagem->transform.localRotation * glm::vec3{0, 0, 1};
    // With length 240, 40 behind and the character at z 0 looking along +z, the centre is 80 and
    // the window runs from -40 to 200.
    const float centre = personagem->WorldPosition().z + ahead.z * (comprimento / 2 - atras);
    const float half = comprimento / 2;
    for (const auto& piece : Object().Children()) {
        float& z = piece->transform.localPosition.z;
        while (z < centre - half) z += comprimento;
        while (z > centre + half) z -= comprimento;
    }
}

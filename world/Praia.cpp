#include "world/Praia.hpp"

#include <array>
#include <cstdint>

#include "engine/view3d/View3D.hpp"
#include "frame/Look.hpp"
#include "world/Paisagem.hpp"

using engine::Color;
using engine::SceneObject;

namespace Praia {

void Chao(engine::Scene& scene) {
    auto& ground = scene.Create("Chao").AddComponent<engine::Ground3D>();
    ground.base = Look::kSand;
    ground.strips = {
        {-1e6f, 226, Look::kSeaDeep, {0.09f, 0.50f, 0.78f, 1}, 14},
        {226, 236, Look::kSea, {0.22f, 0.70f, 0.90f, 1}, 6},
        {236, 241, {0.93f, 0.80f, 0.58f, 1}, {0.90f, 0.76f, 0.54f, 1}, 3},
        {241, 251, Look::kSand, {0.99f, 0.87f, 0.62f, 1}, 5},
        {251, 259, {1.00f, 0.72f, 0.62f, 1}, {0.97f, 0.66f, 0.56f, 1}, 2},
        {259, 269, Look::kSand, {0.99f, 0.87f, 0.62f, 1}, 5},
        {272, 1e6f, {0.60f, 0.82f, 0.45f, 1}, {0.55f, 0.78f, 0.42f, 1}, 9},
    };
}

namespace {

struct Peca {
    const char* emoji;
    glm::vec2 tamanho;  // metres
    float lift;
    bool shadow;
};

/// A fixed layout, the same on every run: the world's random source is the game's, and the beach
/// must not take turns from it.
class Sementes {
public:
    float Entre(float min, float max) {
        state_ = state_ * 1664525u + 1013904223u;
        return min + (max - min) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_ = 20261224u;
};

void Coloca(SceneObject& parent, const Peca& peca, glm::vec3 at, bool mirrored = false) {
    SceneObject& object = parent.CreateChild(peca.emoji);
    object.transform.localPosition = at;
    auto& billboard = object.AddComponent<engine::Billboard>();
    billboard.emoji = peca.emoji;
    billboard.size = peca.tamanho;
    billboard.lift = peca.lift;
    billboard.shadow = peca.shadow;
    billboard.mirrored = mirrored;
}

}  // namespace

void Paisagem(engine::Scene& scene, SceneObject& personagem) {
    SceneObject& root = scene.Create("Paisagem");
    auto& recycle = root.AddComponent<::Paisagem>();
    recycle.personagem = &personagem;
    recycle.comprimento = kComprimento;

    const Peca palm{"🌴", {4.5f, 6.5f}, 0, true};
    const Peca hut{"🛖", {6, 5}, 0, true};
    const Peca rock{"🪨", {1.6f, 1.2f}, 0, true};
    const Peca ball{"🏐", {0.8f, 0.8f}, 0, true};
    const Peca dolphin{"🐬", {3, 3}, 0.4f, false};
    const Peca shell{"🐚", {0.7f, 0.7f}, 0, false};
    const Peca star{"⭐", {0.6f, 0.6f}, 0, false};
    const Peca crab{"🦀", {0.8f, 0.7f}, 0, false};
    const Peca boat{"⛵", {7, 7}, 0, false};
    const Peca cloud{"☁️", {34, 20}, 24, false};
    const Peca flower{"🌺", {1.2f, 1.2f}, 0, false};

    Sementes r;
    for (float z = 0; z < kComprimento; z += 16) {
        Coloca(root, palm, {r.Entre(272, 278), 0, z + r.Entre(-3, 3)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, palm, {r.Entre(236, 240), 0, z + 8 + r.Entre(-3, 3)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, r.Entre(0, 1) < 0.5f ? shell : star, {r.Entre(242, 250), 0, z + r.Entre(0, 16)});
        Coloca(root, r.Entre(0, 1) < 0.5f ? flower : rock, {r.Entre(270, 274), 0, z + 4 + r.Entre(0, 8)});
    }
    for (float z = 20; z < kComprimento; z += 60) {
        Coloca(root, hut, {r.Entre(279, 284), 0, z});
        Coloca(root, ball, {r.Entre(243, 249), 0, z + 30});
        Coloca(root, dolphin, {r.Entre(205, 222), 0, z + 45}, r.Entre(0, 1) < 0.5f);
        Coloca(root, crab, {r.Entre(260, 267), 0, z + 12});
        Coloca(root, rock, {r.Entre(260, 268), 0, z + 42});
        Coloca(root, boat, {r.Entre(190, 215), 0, z + r.Entre(0, 40)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, cloud, {r.Entre(150, 360), 0, z + r.Entre(0, 60)}, r.Entre(0, 1) < 0.5f);
    }
}

}  // namespace Praia

/*
 * Creates the beach: the striped ground, the recycled scenery with its kiosks and patrols, the two
 * barriers, and the obstacle templates for the spawner. Nearly everything visible goes through
 * `Coloca`, which hangs an emoji billboard under a parent. Scenery and barriers each get their own
 * root with a recycler, so their direct children are the units that get moved along z; whatever
 * must stay together has to be grouped under one child.
 */
#include "world/Praia.hpp"

#include <array>
#include <cstdint>

#include "engine/physics/Body2D.hpp"
#include "engine/view3d/View3D.hpp"
#include "frame/EditorPoints.hpp"
#include "frame/Look.hpp"
#include "frame/MoverObjeto.hpp"
#include "world/Assassino.hpp"
#include "world/Barraca.hpp"
#include "world/DestroyPorPos.hpp"
#include "world/Paisagem.hpp"

using engine::Color;
using engine::SceneObject;

namespace Praia {

void Chao(engine::Scene& scene) {
    auto& ground = scene.Create("Chao").AddComponent<engine::Ground3D>();
    ground.base = Look::kSand;
    // Each strip starts with its two x limits. Nothing covers 269 to 272, so the base sand is left
    // there, and the limits of a million make the sea and the grass endless in practice.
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
    // The multiplication wraps at 32 bits by design. The upper 24 bits, which a float holds
    // exactly, are divided by 2^24 to give a fraction from 0 to just under 1, so a fraction of 0.5
    // between 272 and 278 gives 275. Every call advances the state, so adding or removing one
    // rearranges all the pieces placed after it.
    float Entre(float min, float max) {
        state_ = state_ * 1664525u + 1013904223u;
        return min + (max - min) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    std::uint32_t state_ = 20261224u;
};

SceneObject& Coloca(SceneObject& parent, const Peca& peca, glm::vec3 at, bool mirrored = false) {
    SceneObject& object = parent.CreateChild(peca.emoji);
    object.transform.localPosition = at;
    auto& billboard = object.AddComponent<engine::Billboard>();
    billboard.emoji = peca.emoji;
    billboard.size = peca.tamanho;
    billboard.lift = peca.lift;
    billboard.shadow = peca.shadow;
    billboard.mirrored = mirrored;
    return object;
}

// Returns the body so that a caller can adjust it further, as `Obstaculos` does with the shape.
engine::Body2D& Corpo(SceneObject& object, engine::Body2D::Type type, glm::vec2 size) {
    auto& body = object.AddComponent<engine::Body2D>();
    body.plane = engine::Plane::Ground;
    body.type = type;
    body.size = size;
    return body;
}

/// A kiosk across the course: its area spans the course and the sand on both sides, its hut stands on
/// the dunes' side with a drink and a snack over the roof.
void Quiosque(SceneObject& parent, float z) {
    SceneObject& kiosk = parent.CreateChild("Quiosque");
    kiosk.transform.localPosition = {kCurso, 0, z};
    auto& area = kiosk.AddComponent<engine::TriggerArea>();
    area.plane = engine::Plane::Ground;
    // The width is the distance between the two borders plus 4, and the depth along the course is
    // 12.
    area.size = {kBordaDuna - kBordaMar + 4, 12};
    kiosk.AddComponent<Barraca>();
    Coloca(kiosk, {"🛖", {7, 6}, 0, true}, {18, 0, 0});
    // Drink and snack sit 1.2 to either side of the hut's x of 18, lifted to 6.2, just over its
    // height of 6.
    Coloca(kiosk, {"🍹", {1.8f, 1.8f}, 6.2f, false}, {16.8f, 0, 0});
    Coloca(kiosk, {"🍔", {1.8f, 1.8f}, 6.2f, false}, {19.2f, 0, 0});
}

/// Something that goes back and forth between two points of its group, at `speed` metres a second.
void Patrulha(SceneObject& parent, const Peca& peca, glm::vec3 from, glm::vec3 to, float speed) {
    SceneObject& group = parent.CreateChild("Patrulha");
    // The group takes the starting z, and the points inside are relative to it: a path from z 90
    // to 96 becomes 0 to 6. When the recycler moves the group, path and walker move together.
    group.transform.localPosition = {0, 0, from.z};
    SceneObject& path = group.CreateChild("Caminho");
    auto& points = path.AddComponent<EditorPoints>();
    path.CreateChild("Ida").transform.localPosition = {from.x, from.y, 0};
    path.CreateChild("Volta").transform.localPosition = {to.x, to.y, to.z - from.z};
    // Has to follow the creation of both points, because it works on the children present.
    points.TakeChildren();
    SceneObject& walker = Coloca(group, peca, {from.x, from.y, 0});
    auto& mover = walker.AddComponent<MoverObjeto>();
    mover.scriptPoints = &points;
    mover.Velocidade = speed;
    mover.parar = false;
    mover.Rotaciona = true;
}

}  // namespace

void Paisagem(engine::Scene& scene, SceneObject& personagem) {
    SceneObject& root = scene.Create("Paisagem");
    // The leading colons are needed: inside this namespace the plain name means the function, not
    // the component.
    auto& recycle = root.AddComponent<::Paisagem>();
    recycle.personagem = &personagem;
    // The recycling length must equal the length filled below, or the pieces would overlap or
    // leave a gap where the beach repeats.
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
    // Two rows of palms, one on the dunes' side and one near the water, offset by 8 so that they
    // alternate; each may stray up to 3 either way.
    for (float z = 0; z < kComprimento; z += 16) {
        Coloca(root, palm, {r.Entre(272, 278), 0, z + r.Entre(-3, 3)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, palm, {r.Entre(236, 240), 0, z + 8 + r.Entre(-3, 3)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, r.Entre(0, 1) < 0.5f ? shell : star, {r.Entre(242, 250), 0, z + r.Entre(0, 16)});
        Coloca(root, r.Entre(0, 1) < 0.5f ? flower : rock, {r.Entre(270, 274), 0, z + 4 + r.Entre(0, 8)});
    }
    // Rarer pieces repeat every 60, spread within each stretch: the first has its hut at 20, crab
    // at 32, ball at 50, rock at 62 and dolphin at 65.
    for (float z = 20; z < kComprimento; z += 60) {
        Coloca(root, hut, {r.Entre(279, 284), 0, z});
        Coloca(root, ball, {r.Entre(243, 249), 0, z + 30});
        Coloca(root, dolphin, {r.Entre(205, 222), 0, z + 45}, r.Entre(0, 1) < 0.5f);
        Coloca(root, crab, {r.Entre(260, 267), 0, z + 12});
        Coloca(root, rock, {r.Entre(260, 268), 0, z + 42});
        Coloca(root, boat, {r.Entre(190, 215), 0, z + r.Entre(0, 40)}, r.Entre(0, 1) < 0.5f);
        Coloca(root, cloud, {r.Entre(150, 360), 0, z + r.Entre(0, 60)}, r.Entre(0, 1) < 0.5f);
    }
    // Starting at half the spacing keeps the gap across the repeat equal to the others, provided
    // the total length is a multiple of the spacing.
    for (float z = kEntreQuiosques / 2; z < kComprimento; z += kEntreQuiosques) Quiosque(root, z);
    Patrulha(root, {"🕊️", {1.6f, 1.6f}, 0, true}, {232, 7, 90}, {278, 9, 96}, 6);
    Patrulha(root, {"🏃", {1.7f, 1.7f}, 0, true}, {246, 0, 150}, {246, 0, 185}, 3);
}

void Barreiras(engine::Scene& scene, SceneObject& personagem) {
    SceneObject& root = scene.Create("Perigos");
    auto& recycle = root.AddComponent<::Paisagem>();
    recycle.personagem = &personagem;
    // Two barriers in a length of two spacings stay evenly spread: they start at one and two
    // spacings, and the first comes back at three.
    recycle.comprimento = 2 * kEntreBarreiras;
    for (int i = 0; i < 2; ++i) {
        const float z = kEntreBarreiras * static_cast<float>(i + 1);
        const float x = i == 0 ? kCurso - 3 : kCurso + 3;  // a side free to skate past, each time the other
        SceneObject& barrier = Coloca(root, {"🚧", {3.4f, 2.6f}, 0, true}, {x, 0, z});
        Corpo(barrier, engine::Body2D::Type::Static, {3.2f, 0.8f});
        barrier.AddComponent<Assassino>();
        // The sign stands 50 before its barrier, one unit beyond the border on the side that is
        // free to pass.
        Coloca(root, {"⚠️", {1.6f, 1.6f}, 1.2f, true}, {i == 0 ? kBordaDuna + 1 : kBordaMar - 1, 0, z - 50});
    }
}

// Builds the templates outside any scene and hands them over as shared, read-only objects. `Tempo`
// is not set here, and an obstacle without it is never removed for being left behind.
std::vector<std::shared_ptr<const SceneObject>> Obstaculos() {
    struct Kind {
        Peca peca;
        bool walks;
        float speed;
        float turn;
    };
    const Kind kinds[] = {
        {{"🐕", {1.6f, 1.4f}, 0, true}, true, 4, 0},
        {{"🦀", {1.3f, 1.1f}, 0, true}, true, 2.5f, 180},  // turned about, it scuttles to its left: across
        {{"🏰", {2.4f, 2.4f}, 0, true}, false, 0, 0},
    };
    std::vector<std::shared_ptr<const SceneObject>> templates;
    for (const Kind& kind : kinds) {
        auto root = std::make_unique<SceneObject>(std::string("Obstaculo") + kind.peca.emoji);
        // The collision circle is narrower than the picture, at 70 percent of its width: 1.6 gives
        // 1.12 for the dog.
        Corpo(*root, engine::Body2D::Type::Dynamic, {kind.peca.tamanho.x * 0.7f, 0.8f}).shape = engine::Body2D::Shape::Circle;
        auto& moves = root->AddComponent<DestroyPorPos>();
        moves.EmFrente = kind.walks;
        moves.vel = kind.speed;
        moves.viraTantosGraus = kind.turn;
        // The spawner places obstacles 2 m up: the picture stands on the sand below that point.
        Coloca(*root, kind.peca, {0, -2, 0});
        templates.push_back(std::move(root));
    }
    return templates;
}

}  // namespace Praia

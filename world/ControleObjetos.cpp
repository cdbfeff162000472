/*
 * Keeps the track ahead of the character stocked with obstacles. A routine wakes every kEspera,
 * compares the number of live "inimigo" objects with the level's quota and adds at most one copy
 * of a random template.
 */
#include "world/ControleObjetos.hpp"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"
#include "world/DestroyPorPos.hpp"

namespace {

// An inactive or dying object is skipped with its whole subtree, so it frees its place in the
// quota.
int Tagged(const engine::SceneObject& object, const std::string& tag) {
    if (!object.ActiveSelf() || object.DestroyPending()) return 0;
    int count = object.tag == tag ? 1 : 0;
    for (const auto& child : object.Children()) count += Tagged(*child, tag);
    return count;
}

}  // namespace

engine::Routine ControleObjetos::ColocaInimigos() {
    for (;;) {
        co_await engine::Wait{kEspera};
        const auto nivel = static_cast<std::size_t>(Tessu::Estaticos::Nivel);
        // A negative Nivel becomes a huge unsigned number, so the one upper bound rejects it too.
        if (Estaticos3D::Pausa || Objetos.empty() || nivel >= QtdePorNivel.size()) continue;
        if (NaCena() >= QtdePorNivel[nivel] + kBase) continue;
        const int pick = GetEngine().random.Range(0, static_cast<int>(Objetos.size()));
        if (const auto& ele = Objetos[static_cast<std::size_t>(pick)]) Add(*ele);
    }
}

void ControleObjetos::Add(const engine::SceneObject& ele) {
    if (!Personagem) return;
    engine::Engine& engine = GetEngine();
    const int a = engine.random.Range(-10, 10);
    const int d = engine.random.Range(150, 250);
    const glm::vec3 personagem = Personagem->WorldPosition();
    engine::SceneObject& copia = engine.Instantiate(ele);
    // Sideways it lands within 10 of x 255, and 150 to 250 ahead in z.
    copia.transform.localPosition = {255.f + static_cast<float>(a), personagem.y + 2, personagem.z + static_cast<float>(d)};
    // It looks at the character across the flat beach: a turn about y only.
    const glm::vec3 gap = personagem - copia.transform.localPosition;
    // With the character straight behind, at gap (0, -200), the angle is 180 degrees.
    copia.transform.localRotation = glm::angleAxis(std::atan2(gap.x, gap.z), glm::vec3{0, 1, 0});
    if (auto* destroy = copia.GetComponent<DestroyPorPos>()) destroy->Tempo = Personagem;
    // NaCena counts by this tag and Anda::OnContact reacts to it.
    copia.tag = "inimigo";
}

int ControleObjetos::NaCena() const {
    int count = 0;
    for (const auto& scene : GetEngine().LoadedScenes()) count += Tagged(scene->Root(), "inimigo");
    return count;
}

#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.hpp"

/// The obstacle spawner: every 3 seconds, while the world runs and fewer than `QtdePorNivel[Nivel]` + 4
/// objects tagged "inimigo" exist, it places a copy of one of `Objetos` (picked at random) 150 to 249
/// units ahead of `Personagem`, 245 to 264 across, turned to face it, to be removed once behind it.
class ControleObjetos : public engine::ComponentOf<ControleObjetos> {
public:
    static constexpr double kEspera = 3;
    static constexpr int kBase = 4;

    /// Obstacle templates, each carrying a DestroyPorPos.
    std::vector<std::shared_ptr<const engine::SceneObject>> Objetos;
    std::vector<int> QtdePorNivel;
    engine::Ref<engine::SceneObject> Personagem;

    void OnCreate() override { StartRoutine(ColocaInimigos()); }
    engine::Routine ColocaInimigos();
    void Add(const engine::SceneObject& ele);
    /// The objects tagged "inimigo" in the loaded scenes.
    int NaCena() const;
};

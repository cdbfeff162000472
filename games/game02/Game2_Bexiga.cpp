/*
 * Sinks the balloon while the controller allows it and reports what touches it; the controller is
 * looked up on first use and kept.
 */
#include "games/game02/Game2_Bexiga.hpp"

#include "engine/core/Engine.hpp"
#include "games/game02/Game2_Principal.hpp"

Game2_Principal* Game2_Bexiga::Jogo() {
    if (!jogo_) jogo_ = GetEngine().FindComponent<Game2_Principal>();
    return jogo_.get();
}

void Game2_Bexiga::PhysicsStep(float) {
    Game2_Principal* jogo = Jogo();
    if (!jogo || !jogo->DescerBalao) return;
    glm::vec3 onde = Object().LocalPosition();
    onde.y -= VelocidadeBalao;
    Object().SetLocalPosition(onde);
    GetEngine().KeepStepping();
}

void Game2_Bexiga::OnTriggerEnter(engine::SceneObject& other) {
    Game2_Principal* jogo = Jogo();
    if (other.tag == Game2_Principal::kTagBala) {
        // A ball arriving after the decision is still removed, just not judged.
        other.Destroy();
        if (jogo && !jogo->ColidiuBalao) jogo->TestarAcerto(&Object());
    } else if (other.tag == Game2_Principal::kTagFinal && jogo && !jogo->ColidiuBalao) {
        // Null stands for no balloon, which TestarAcerto counts as a miss.
        jogo->TestarAcerto(nullptr);
    }
}

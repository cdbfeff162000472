#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"

/// The end screen of world mode: one of its two screens, chosen by Estaticos3D::FIM on creation, the
/// score board button and the way back to the profile menu.
class TelaFim : public engine::ComponentOf<TelaFim> {
public:
    std::vector<engine::Ref<engine::SceneObject>> Telas;  ///< [0] shown when FIM is true, [1] when false

    void OnCreate() override;
    /// Opens the score board on top of the end screen.
    void ClicouScore();
    /// Shows the loading overlay and goes to the profile menu, replacing every scene.
    void ClicouVoltar();
};

#pragma once
#include <vector>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The opening of the intro, driven by game time since the scene opened: the sun rises, the title's
/// letters pop in one by one, a skater rolls along the beach, toys bob on the sea, the welcome lines are
/// spoken, and the picture fades out just before the profile menu.
class IntroOpening : public engine::ComponentOf<IntroOpening> {
public:
    engine::Ref<engine::SceneObject> Sol;
    std::vector<engine::Ref<engine::SceneObject>> Letras;
    engine::Ref<engine::SceneObject> Patinador;
    std::vector<engine::Ref<engine::SceneObject>> Brinquedos;
    engine::Ref<engine::Picture> Cortina;
    engine::Ref<engine::AudioPlayer> Voz;
    std::vector<engine::SoundClip> Falas;

    void OnEnable() override { elapsed_ = 0; nextLine_ = 0; }
    void Step(float dt) override;

private:
    float elapsed_ = 0;
    std::size_t nextLine_ = 0;
};

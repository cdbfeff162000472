#pragma once
#include <string>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game13/Game13Textura.hpp"

/// How a pot looks: its picture (the name of the texture it wears, and the colours of its body and
/// rim), and its drop when it turns over.
class Game13Pote : public engine::ComponentOf<Game13Pote> {
public:
    /// The drawing of the pot, which drops to its place when the pot turns over.
    engine::Ref<engine::SceneObject> imagem;
    engine::Ref<engine::Picture> corpo;
    engine::Ref<engine::Picture> borda;
    /// Shown on the strong pot only.
    engine::Ref<engine::SceneObject> estrela;
    /// The name of the texture it wears ("Game13_p_rosa").
    std::string textura;
    /// Played as it turns over.
    engine::SoundClip somVira;

    void Veste(const Game13Textura& nova, bool forte);
    /// The pot has just turned over and fallen `queda` canvas units: its drawing follows it down.
    void Caiu(float queda);
    void RemapRefs(const engine::CloneMap& map) override;
};

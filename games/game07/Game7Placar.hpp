#pragma once
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game07/Game7_Principal.hpp"

/// What the maze shows around the rules, kept up with the game every step: the chests opened ("3/8"),
/// the wrong answers left as hearts, the countdown turning red with a tick each second in its last ten,
/// "+10" or "-5" by the countdown as a gift or a ghost changes it, a tick on each friend whose costume
/// was found and a speaker on the friend whose voice plays, and, until the walk starts, a hand over the
/// avatar and the direction buttons off.
class Game7Placar : public engine::ComponentOf<Game7Placar> {
public:
    /// Seconds left from which the countdown warns.
    static constexpr int kAviso = 10;
    /// Seconds the "+10" or "-5" stays.
    static constexpr double kBonus = 1.2;
    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";

    engine::Ref<Game7_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The countdown's panel (its label is the controller's TxtCronometro).
    engine::Ref<engine::SceneObject> relogio;
    engine::Ref<engine::TextLabel> bonus;
    /// The hand over the avatar that says where to tap first.
    engine::Ref<engine::SceneObject> dica;
    std::vector<engine::Ref<engine::Button>> setas;
    engine::SoundClip tique;

    /// Bound to each friend's press after the controller's ChamaTocarSom: the friend whose voice started.
    void Falou(int id);
    void OnCreate() override;
    void Step(float dt) override;

private:
    void Vidas();
    void Amigos();
    void Relogio();
    void Bonus(const std::string& text, engine::Color color);
    engine::Routine EscondeBonus(int vez);

    int falando_ = -1;
    int tempo_ = 0;
    int presentes_ = 0;
    int danos_ = 0;
    int vez_ = 0;
};

#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game08/Game8_Principal.hpp"

/// The board's counters, kept up with the game every step: the part (a puzzle piece, then a pencil),
/// the round of the part ("3/8"), the errors left in the part as hearts (a spent heart turns white
/// and pops), and the word buttons, pale and marked "?" until their word is found, then sunny; and
/// keeps the hidden name of each picture up to date.
class Game8Placar : public engine::ComponentOf<Game8Placar> {
public:
    engine::Ref<Game8_Principal> jogo;
    engine::Ref<engine::Picture> parte;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per error allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The mark on each word button until its word is written, in the order of ListaBotoes.
    std::vector<engine::Ref<engine::SceneObject>> vazios;
    /// Hidden labels that name the picture shown beside them (for scripted players, who read text):
    /// each pair is the picture and its label.
    std::vector<std::pair<engine::Ref<engine::Picture>, engine::Ref<engine::TextLabel>>> nomes;

    static constexpr const char* kParte1 = "🧩";
    static constexpr const char* kParte2 = "✏️";
    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";

    void Step(float dt) override;
};

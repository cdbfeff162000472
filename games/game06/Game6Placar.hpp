#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game06/Game6.hpp"

/// The game screen's counters, kept up with the game every step: friends found ("3/7"), the mistakes
/// left as hearts, the clue being asked written in its bubble (while it is said and while it is
/// pending), the question pending lit on its button and a found friend's picture on its question, and
/// the quarter in view on the little map.
class Game6Placar : public engine::ComponentOf<Game6Placar> {
public:
    engine::Ref<Game6> jogo;
    engine::Ref<engine::TextLabel> contador;
    /// One heart per mistake allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The bubble's text and icon.
    engine::Ref<engine::TextLabel> dica;
    engine::Ref<engine::Picture> dicaIcone;
    /// Per friend number: its question button, its button in the scenery, its picture and its clue.
    std::vector<engine::Ref<engine::Button>> perguntas;
    std::vector<engine::Ref<engine::Button>> amigos;
    std::vector<std::string> figuras;
    std::vector<std::string> dicas;
    /// The map's cells, by quarter (0 top left, 1 top right, 2 bottom left, 3 bottom right).
    std::vector<engine::Ref<engine::Picture>> mapa;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kPergunta = "🔊";
    static constexpr const char* kOuvindo = "👂";
    static constexpr const char* kEspera = "❓";

    /// A question button was pressed: its clue is the one being asked.
    void Perguntou(int id) { perguntada_ = id; }
    /// Shows the game as it stands from the first picture on.
    void OnEnable() override { Step(0); }
    void Step(float dt) override;

private:
    void ShowQuestions();
    void ShowClue();
    void ShowMap();
    int perguntada_ = Game6::kNenhum;
};

#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

/// The phrase box of the result screen: a cheering phrase on a pass, an invitation to try again
/// otherwise.
class Score : public engine::ComponentOf<Score> {
public:
    engine::Ref<engine::SceneObject> BoxPerdeu;
    engine::Ref<engine::SceneObject> BoxGanhou;
    engine::Ref<engine::TextLabel> TxtFrase;
    engine::Ref<engine::TextLabel> TxtScore;

    /// Shuffles the phrase order.
    void OnEnable() override;
    /// "Score: " + points in TxtScore, when the scene has one (the result screen shows its points on a
    /// medal instead); on a pass shows BoxGanhou and a phrase, otherwise BoxPerdeu and frasePerdeu.
    void Pontuacao(int pontos);

private:
    std::array<std::string, 5> frasesGanhou{"Congratulations! You've got 10 dollars.", "Awesome! You've got 10 dollars.",
                                            "Great! You've got 10 dollars.", "Good job! You've got 10 dollars.",
                                            "Excellent! You've got 10 dollars."};
    std::string frasePerdeu = "Sorry. Would you like to try again?";
    std::vector<int> sortNum;
};

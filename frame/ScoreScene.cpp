#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/resource/ContentFile.hpp"
#include "frame/FrameScenes.hpp"
#include "frame/Motion.hpp"
#include "frame/Score.hpp"
#include "frame/Score2.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

const char* const kTentarDeNovo = "Try again|Tentar de novo|Intentar de nuevo";

/// Shows the phrase box for the points as soon as the result screen opens (after the box has shuffled
/// its phrases, which it does when it becomes active).
class ShowScoreOnOpen : public engine::ComponentOf<ShowScoreOnOpen> {
public:
    // Relies on a Score on the same object; without one, nothing is shown.
    void OnEnable() override {
        if (auto* box = Object().GetComponent<Score>()) box->Pontuacao(Estaticos3D::PONTOS);
    }
};

// Gives one clip per reference, in the order of the content file.
std::vector<engine::SoundClip> Clips(const std::vector<std::string>& references) {
    std::vector<engine::SoundClip> clips;
    for (const auto& reference : references) clips.push_back(engine::Engine::Get().Clips().Get(reference));
    return clips;
}

// Both boxes fill the card and lie over each other, so each starts hidden and Score::Pontuacao
// switches on the one that fits the result.
SceneObject& Box(SceneObject& parent, const char* name, const char* emoji, const char* sideEmoji) {
    SceneObject& box = parent.CreateChild(name);
    box.rect = LayoutRect::Fill();
    Widgets::Emoji(box, "Figura", LayoutRect::At({0.5f, 1}, {0, 20}, {260, 260}), emoji);
    Widgets::Emoji(box, "Esquerda", LayoutRect::At({0, 1}, {40, -10}, {150, 150}), sideEmoji);
    Widgets::Emoji(box, "Direita", LayoutRect::At({1, 1}, {-40, -10}, {150, 150}), sideEmoji);
    box.SetActive(false);
    return box;
}

}  // namespace

void BuildScoreScene(engine::Scene& scene) {
    auto& engine = engine::Engine::Get();
    const auto content = engine::ContentFile::Load(engine.GetResources(), "content/score.json");

    SceneObject& canvas = Widgets::SkyScreen(scene);

    SceneObject& controle = scene.Create("Controle");
    auto& orelha = controle.AddComponent<engine::AudioPlayer>();
    Score2& score2 = controle.AddComponent<Score2>();
    score2.Orelha = &orelha;
    score2.AudiosCorretos = Clips(content.Strings("AudiosCorretos"));
    score2.AudiosErros = Clips(content.Strings("AudiosErros"));
    score2.AudioGanhou = engine.Clips().Get("fx:pass");
    score2.AudioPerdeu = engine.Clips().Get("fx:fail");

    // The card stands clear of the continue button under it.
    SceneObject& card = Widgets::Panel(canvas, "Score", LayoutRect::At({0.5f, 0.5f}, {0, 60}, {1500, 800})).Object();
    Motion::PopIn(card, 0, 0.35f, 0.8f);
    Score& box = card.AddComponent<Score>();
    box.BoxGanhou = &Box(card, "BoxGanhou", "🏆", "🎉");
    SceneObject& perdeu = Box(card, "BoxPerdeu", "💪", "🌱");
    box.BoxPerdeu = &perdeu;
    box.TxtFrase = &Widgets::Label(card, "TxtFrase", LayoutRect::At({0.5f, 0.5f}, {0, 130}, {1380, 200}), "",
                                   Look::kHeading, Look::kInk, true);
    // The points show once, on the medal: the phrase box's own points line is left out.
    auto& medalha = Widgets::Panel(card, "Medalha", LayoutRect::At({0.5f, 0.5f}, {0, -60}, {200, 200}),
                                   Look::kSunny.top, 100);
    score2.Info = &Widgets::Label(card, "Info", LayoutRect::At({0.5f, 0.5f}, {0, -60}, {200, 200}), "", Look::kTitle,
                                  Look::kInk, true);
    // The medal and the points on it pop together, once the box is in.
    for (SceneObject* medal : {&medalha.Object(), &score2.Info->Object()}) Motion::PopIn(*medal, 0.25f, 0.35f, 0.5f);
    card.AddComponent<ShowScoreOnOpen>();
    score2.Cartao = &card;
    score2.NaoSalvo = &Widgets::Label(card, "TxtNaoSalvo", LayoutRect::At({0.5f, 0}, {0, 75}, {1380, 80}), "",
                                      Look::kBody, Look::kDangerInk, true);
    score2.NaoSalvo->fit = true;
    score2.NaoSalvo->maxLines = 1;
    score2.NaoSalvo->Object().SetActive(false);

    auto& next = Widgets::MakeButton(canvas, "Continue", LayoutRect::At({0.5f, 0}, {0, 140}, {560, 170}), "",
                                     Look::kPrimary, Look::kButton, "➡️");
    const engine::Ref<Score2> ref(&score2);
    Widgets::Bind(next, ref, &Score2::Volta);
    // The answer to "Would you like to try again?", under it in the box of a fail.
    auto& again = Widgets::MakeButton(perdeu, "TentarDeNovo", LayoutRect::At({0.5f, 0.5f}, {0, -280}, {720, Look::kMinTouch + 4}),
                                      Trilingual::Pick(kTentarDeNovo, Estaticos3D::IDIOMA), Look::kCalm, Look::kButton, "🔁");
    again.Object().FindChild("Label")->GetComponent<engine::TextLabel>()->maxLines = 1;
    Widgets::Bind(again, ref, &Score2::TentaDeNovo);
}

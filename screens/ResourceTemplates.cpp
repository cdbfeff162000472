#include "screens/ResourceTemplates.hpp"

#include <array>
#include <memory>

#include "engine/core/Engine.hpp"
#include "frame/Widgets.hpp"
#include "screens/SemNavegador.hpp"
#include "screens/Voltar.hpp"
#include "state/Estaticos3D.hpp"
#include "state/Pergunta.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

constexpr int kOverlayOrder = 1000;
constexpr int kUnkeptOrder = 750;
constexpr int kPromptOrder = 500;
constexpr int kBackOrder = 100;

/// The overlay covers the screen while the next scene loads, which happens at the end of the step that
/// asked for it. It leaves at the end of that same step whether or not the load happened, so a load that
/// could not happen (an unknown scene) leaves nothing behind to catch the next press. Made outside a step,
/// it goes at its first step.
class LoadingOverlay : public engine::ComponentOf<LoadingOverlay> {
public:
    void OnCreate() override {
        if (GetEngine().InStep()) Object().Destroy();
    }
    void Step(float) override { Object().Destroy(); }
};

std::unique_ptr<SceneObject> LoadOverlay() {
    auto canvas = Widgets::PixelCanvasObject("Load", kOverlayOrder);
    canvas->AddComponent<LoadingOverlay>();
    Widgets::Backdrop(*canvas, Look::kSkyTop, Look::kSeaDeep);
    Widgets::Panel(*canvas, "Caixa", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {420, 420}), Look::kCard, 210);
    Widgets::Emoji(*canvas, "Ampulheta", LayoutRect::At({0.5f, 0.5f}, {0, 20}, {220, 220}), "⏳");
    Widgets::Label(*canvas, "Pontos", LayoutRect::At({0.5f, 0.5f}, {0, -130}, {300, 80}), "• • •", Look::kHeading,
                   Look::kSeaDeep, true);
    return canvas;
}

template <bool Sim>
void Answer(SceneObject& owner) {
    if (auto* prompt = owner.GetComponentInParent<Pergunta>()) prompt->Clicou(Sim);
}

std::unique_ptr<SceneObject> Prompt() {
    auto canvas = Widgets::CanvasObject("Pergunta", kPromptOrder);
    auto& pergunta = canvas->AddComponent<Pergunta>();
    SceneObject& box = Widgets::Dialog(*canvas, {1240, 640}, "🤔");
    auto& question = Widgets::Label(box, "txtPergunta", LayoutRect::At({0.5f, 0.5f}, {0, 40}, {1120, 220}), "",
                                    Look::kHeading, Look::kInk, true);
    question.fit = true;
    auto& yes = Widgets::MakeButton(box, "Yes", LayoutRect::At({0.5f, 0}, {-290, 130}, {480, Look::kMinTouch + 4}), "Yes", Look::kCalm,
                                    Look::kButton, "👍");
    auto& no = Widgets::MakeButton(box, "No", LayoutRect::At({0.5f, 0}, {290, 130}, {480, Look::kMinTouch + 4}), "No", Look::kDanger,
                                   Look::kButton, "👎");
    yes.onClick.Add(&Answer<true>);
    no.onClick.Add(&Answer<false>);
    no.back = true;
    pergunta.txtPergunta = &question;
    pergunta.txtSim = yes.Object().FindChild("Label")->GetComponent<engine::TextLabel>();
    pergunta.txtNao = no.Object().FindChild("Label")->GetComponent<engine::TextLabel>();
    return canvas;
}

std::unique_ptr<SceneObject> BackButton() {
    auto canvas = Widgets::CanvasObject("VoltarCanvas", kBackOrder);
    auto& button = Widgets::MakeButton(*canvas, "Voltar", LayoutRect::At({0, 1}, {110, -110}, {Look::kMinTouch + 4, Look::kMinTouch + 4}), "",
                                       Look::kLight, Look::kButton, "⬅️");
    button.back = true;
    button.Object().AddComponent<Voltar>();
    button.onClick.Add([](SceneObject& owner) {
        if (auto* back = owner.GetComponent<Voltar>()) back->Volta();
    });
    return canvas;
}

const std::array<std::string, 3> kUnkeptText{"Your progress cannot be saved on this device.",
                                              "Seu progresso não pode ser salvo neste aparelho.",
                                              "Tu progreso no se puede guardar en este dispositivo."};
constexpr float kUnkeptSeconds = 5;

/// A banner along the top of the screen; it catches no press.
std::unique_ptr<SceneObject> UnkeptBanner() {
    auto canvas = Widgets::CanvasObject("SemGravar", kUnkeptOrder);
    auto& strip = Widgets::Panel(*canvas, "Faixa", LayoutRect::At({0.5f, 1}, {0, -80}, {1700, 120}), Look::kCard, 40);
    strip.raycastTarget = false;
    auto& text = Widgets::Label(strip.Object(), "TxtSemGravar", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {1620, 100}), "",
                                Look::kBody, Look::kDangerInk, true);
    text.fit = true;
    text.maxLines = 1;
    return canvas;
}

/// Shows the banner over whatever scene is loaded, once per run: from the first step after the store
/// finds it cannot keep what is written, for kUnkeptSeconds of real time. A scene change takes the
/// banner with it; the next scene gets a new one for the time that is left.
class UnkeptWarning {
public:
    void AfterStep(engine::Engine& engine) {
        if (shown_ >= kUnkeptSeconds) return;
        const engine::PreferenceStore* store = engine.OpenedStore();
        if (!store || store->Keeps() || !engine.ActiveScene()) return;
        engine.KeepStepping();  // it leaves after its time, also while nothing else moves
        if (banner_) shown_ += engine.clock.unscaledDeltaTime;
        else banner_ = engine.InstantiateTemplate("SemGravar");
        if (!banner_) return;
        if (shown_ >= kUnkeptSeconds) {
            banner_->Destroy();
            return;
        }
        const int language = Estaticos3D::IDIOMA >= 0 && Estaticos3D::IDIOMA < 3 ? Estaticos3D::IDIOMA : 0;
        if (auto* label = banner_->GetComponentInChildren<engine::TextLabel>())
            label->text = kUnkeptText[static_cast<std::size_t>(language)];
    }

private:
    engine::Ref<SceneObject> banner_;
    float shown_ = 0;
};

}  // namespace

void RegisterResourceTemplates(engine::Engine& engine) {
    engine.templates.Register("Load", &LoadOverlay);
    engine.templates.Register("Pergunta", &Prompt);
    engine.templates.Register("Voltar", &BackButton);
    engine.templates.Register("SemGravar", &UnkeptBanner);
    engine.templates.Register(SemNavegador::kTemplate, &SemNavegador::Card);
    engine.afterStep = [&engine, warning = std::make_shared<UnkeptWarning>(), browser = std::make_shared<SemNavegador>()] {
        warning->AfterStep(engine);
        browser->AfterStep(engine);
    };
}

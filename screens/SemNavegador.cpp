#include "screens/SemNavegador.hpp"

#include "engine/core/Engine.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Over the yes/no prompt (500), under the unsaved-progress banner (750) and the loading overlay.
constexpr int kCardOrder = 600;

const char* const kTexto =
    "No web browser could open the page. It is here:|"
    "Nenhum navegador conseguiu abrir a página. Ela está aqui:|"
    "Ningún navegador pudo abrir la página. Está aquí:";

/// The card's root, which its OK button closes.
class CartaoSemNavegador : public engine::ComponentOf<CartaoSemNavegador> {
public:
    void Fecha() { Object().Destroy(); }
};

void Fecha(SceneObject& owner) {
    if (auto* card = owner.GetComponentInParent<CartaoSemNavegador>()) card->Fecha();
}

}  // namespace

std::unique_ptr<SceneObject> SemNavegador::Card() {
    auto canvas = Widgets::CanvasObject(kTemplate, kCardOrder);
    canvas->AddComponent<CartaoSemNavegador>();
    SceneObject& box = Widgets::Dialog(*canvas, {1400, 640}, "🌐");
    auto& text = Widgets::Label(box, "TxtSemNavegador", LayoutRect::At({0.5f, 0.5f}, {0, 90}, {1280, 160}), "",
                                Look::kHeading, Look::kInk, true);
    text.fit = true;
    text.maxLines = 2;
    // A path has no blanks to break at: it shrinks to fit one line.
    auto& place = Widgets::Label(box, "Lugar", LayoutRect::At({0.5f, 0.5f}, {0, -40}, {1280, 90}), "", Look::kBody,
                                 Look::kSeaDeep);
    place.fit = true;
    place.maxLines = 1;
    auto& ok = Widgets::MakeButton(box, "Ok", LayoutRect::At({0.5f, 0}, {0, 120}, {420, 150}), "OK", Look::kCalm,
                                   Look::kButton, "👍");
    ok.onClick.Add(&Fecha);
    ok.back = true;
    return canvas;
}

void SemNavegador::AfterStep(engine::Engine& engine) {
    engine::Platform& platform = engine.GetPlatform();
    if (platform.OpeningPending()) engine.KeepStepping();  // a failure shows without waiting for a touch
    const std::vector<std::string> unopened = platform.TakeUnopened();
    if (unopened.empty() || !engine.ActiveScene()) return;
    if (!card_) card_ = engine.InstantiateTemplate(kTemplate);
    if (!card_) return;
    if (SceneObject* text = card_->FindChild("Caixa/TxtSemNavegador"))
        text->GetComponent<engine::TextLabel>()->text = Trilingual::Pick(kTexto, Estaticos3D::IDIOMA);
    if (SceneObject* place = card_->FindChild("Caixa/Lugar")) place->GetComponent<engine::TextLabel>()->text = unopened.back();
}

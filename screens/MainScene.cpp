/*
 * Lays out the profile menu and wires it to Main, which holds all the behaviour. The builder
 * creates the widgets, stores references to them in Main's fields and binds the buttons to its
 * methods. Main::OnCreate reads those fields and skips empty ones, so they must be filled before
 * it runs. The list starts empty here: the builder leaves a hidden entry template, which Main
 * copies for each stored profile.
 */
#include "screens/MainScene.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/VerticalLayout.hpp"
#include "frame/Motion.hpp"
#include "frame/Widgets.hpp"
#include "screens/Main.hpp"
#include "screens/BotaoSom.hpp"
#include "screens/Scenery.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Shows on a list entry whether the profile plays the beach world or the games menu.
class EntryModeIcon : public engine::ComponentOf<EntryModeIcon> {
public:
    // Runs when a copy is activated, after Main::CarregaSaves has named it: "3D_0" gets the beach,
    // "SS_0" the gamepad.
    void OnEnable() override {
        if (auto* icon = Object().FindChild("Icon")) icon->GetComponent<engine::Picture>()->emoji =
            Object().name.rfind("3D_", 0) == 0 ? "🏖️" : "🎮";
    }
};

/// The list entry template: a wide button with the profile's name, an icon for its mode.
void EntryTemplate(SceneObject& parent) {
    auto& button = Widgets::MakeButton(parent, "NomeSave", LayoutRect::At({0.5f, 1}, {0, 0}, {760, Look::kMinTouch}), "", Look::kLight,
                                       Look::kBody);
    SceneObject& entry = button.Object();
    entry.AddComponent<ItemNome>();
    // The handler finds the entry through its argument and captures nothing, so a copy is not tied
    // to the template's own ItemNome.
    button.onClick.Add([](SceneObject& owner) {
        if (auto* item = owner.GetComponent<ItemNome>()) item->Clicou();
    });
    auto* label = entry.FindChild("Label")->GetComponent<engine::TextLabel>();
    label->bold = false;
    label->align = engine::TextAlign::Left;
    label->fit = true;
    label->maxLines = 1;
    // From 100 units in to the left of the mode icon.
    entry.FindChild("Label")->rect = LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, 0}, {-220, 0}};
    Widgets::Emoji(entry, "Icon", LayoutRect::At({1, 0.5f}, {-70, 0}, {80, 80}), "🙂");
    entry.AddComponent<EntryModeIcon>();
    // Stays off until a copy has its label and name; CarregaSaves then activates that copy.
    entry.SetActive(false);
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
    // The menu comes first, so that each step it sets the buttons' states before they show them.
    SceneObject& controle = scene.Create("Controle");
    Main& menu = controle.AddComponent<Main>();
    SceneObject& canvas = MenuCanvas(scene);
    AddSoundButton(canvas);
    const engine::Ref<Main> ref(&menu);
    // Where Play leads when the 3D toggle is on; with it off, Main loads "Games" instead.
    menu.ProximaCena = "Tutorial";

    menu.Titulo = &Widgets::Label(canvas, "Titulo", LayoutRect::At({0.5f, 1}, {-224, -150}, {1040, 150}), "", Look::kTitle,
                                  Look::kWhite, true);
    Motion::SlideIn(menu.Titulo->Object(), {0, 60});
    Motion::FadeIn(menu.Titulo->Object());

    auto& quit = Widgets::MakeButton(canvas, "Quit", LayoutRect::At({0, 1}, {190, -130}, {300, Look::kMinTouch}), "Quit", Look::kDanger,
                                     Look::kBody, "🚪");
    Widgets::Bind(quit, ref, &Main::ClicouSair);
    // Hidden on platforms where the game cannot close itself.
    quit.Object().SetActive(engine::Engine::Get().GetPlatform().CanQuit());
    // The callback holds a Ref, so a press after the menu is gone does nothing.
    Widgets::LanguageButtons(canvas, [ref](int idioma) {
        if (ref) ref->TrocaIdioma(idioma);
    });

    // Left card: the name, Play, Delete and the mode toggle.
    SceneObject& card = Widgets::Panel(canvas, "Cartao", LayoutRect::At({0.5f, 0.5f}, {-470, -60}, {1020, 760})).Object();
    Motion::SlideIn(card, {-120, 0});
    auto& nome = Widgets::Input(card, "Nome", LayoutRect::At({0.5f, 1}, {0, -130}, {900, 160}), "");
    nome.placeholder->Object().name = "PraceNome";
    menu.Nome = &nome;
    menu.PraceNome = nome.placeholder;
    menu.Aviso = &Widgets::Label(card, "Aviso", LayoutRect::At({0.5f, 1}, {0, -240}, {900, 60}), "", Look::kSmall,
                                 Look::kDangerInk);
    auto& play = Widgets::MakeButton(card, "Play", LayoutRect::At({0.5f, 1}, {0, -350}, {900, 160}), "Play", Look::kPrimary,
                                     Look::kButton, "▶️");
    auto& del = Widgets::MakeButton(card, "Delete", LayoutRect::At({0.5f, 1}, {-232, -525}, {436, 160}), "Delete ",
                                    Look::kDanger, Look::kBody, "🗑️");
    auto& with3d = Widgets::MakeButton(card, "With3D", LayoutRect::At({0.5f, 1}, {232, -525}, {436, 160}), "",
                                       Look::kCalm, Look::kSmall);
    // Renamed here, so the lookup of "com3d" further down must come after this line.
    with3d.Object().FindChild("Label")->name = "com3d";
    Widgets::Emoji(card, "Modo", LayoutRect::At({0.5f, 0}, {0, 80}, {100, 100}), "🛼");
    Widgets::Bind(play, ref, &Main::ClicouEntrar);
    Widgets::Bind(del, ref, &Main::ClicouDelete);
    Widgets::Bind(with3d, ref, &Main::ClicouS3d);
    // Main::Step finds the buttons by position: 0 is Play, 1 is Delete.
    menu.Botoes = {&play, &del};
    const auto labelOf = [](engine::Button& button) {
        return engine::Ref<engine::TextLabel>(button.Object().GetComponentInChildren<engine::TextLabel>());
    };
    // The order must match the texts in Main::TrocaIdioma, which pairs them by index: Play,
    // Delete, Quit.
    menu.BotoesPlayDelCloseB3D = {labelOf(play), labelOf(del), quit.Object().FindChild("Label")->GetComponent<engine::TextLabel>()};
    menu.com3d = with3d.Object().FindChild("com3d")->GetComponent<engine::TextLabel>();

    // Right card: the stored profiles, scrolled by dragging or the wheel; a bar at the right shows it.
    SceneObject& list = Widgets::Panel(canvas, "Lista", LayoutRect::At({0.5f, 0.5f}, {560, -60}, {860, 760})).Object();
    Motion::SlideIn(list, {120, 0}, 0.06f);
    SceneObject& viewport = list.CreateChild("Janela");
    // Stretched over the card and 50 units smaller each way, a margin of 25 on every side: 810 by
    // 710 inside the 860 by 760 card.
    viewport.rect = LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-50, -50}};
    // Fully transparent, but it stays a raycast target, so a drag that starts between two entries
    // still reaches the viewport.
    viewport.AddComponent<engine::Picture>().color = {1, 1, 1, 0};
    viewport.AddComponent<engine::Mask>();
    // The column hangs from the top edge and is 28 units narrower than the viewport, all of it
    // taken at the right: 782 of 810, enough for entries 760 wide. The bar fills 796 to 808, which
    // leaves a gap of 14 beside the entries.
    SceneObject& pai = viewport.CreateChild("Pai");
    // The entries leave room at the right for the bar.
    pai.rect = LayoutRect{{0, 1}, {1, 1}, {0.5f, 1}, {-14, 0}, {-28, 0}};
    pai.AddComponent<engine::VerticalLayout>().spacing = 18;
    SceneObject& bar = viewport.CreateChild("Barra");
    bar.rect = LayoutRect{{1, 0}, {1, 1}, {1, 0.5f}, {-2, 0}, {12, 0}};  // its length and place follow the scroll
    auto& barPicture = bar.AddComponent<engine::Picture>();
    barPicture.shape = engine::Shape::RoundRect;
    barPicture.radius = 6;
    barPicture.color = {Look::kInk.r, Look::kInk.g, Look::kInk.b, 0.35f};
    // The bar only shows the position; touches pass through it.
    barPicture.raycastTarget = false;
    auto& scroll = viewport.AddComponent<engine::ScrollArea>();
    scroll.content = &pai;
    scroll.bar = &bar;
    menu.Pai = &pai;

    // The inactive parent keeps the template out of sight, whatever the template's own state.
    SceneObject& templates = scene.Create("Modelos");
    templates.rect = LayoutRect{};
    templates.SetActive(false);
    EntryTemplate(templates);
    // Can be looked up only once EntryTemplate has created it.
    menu.NomeSave = templates.FindChild("NomeSave");
}

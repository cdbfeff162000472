#include "screens/TutorialScene.hpp"

#include "frame/Motion.hpp"
#include "frame/Trilingual.hpp"
#include "frame/Widgets.hpp"
#include "screens/LanguageText.hpp"
#include "screens/Scenery.hpp"
#include "screens/tuto.hpp"
#include "state/Estaticos3D.hpp"

using engine::LayoutRect;
using engine::SceneObject;

namespace {

/// Over the world that opens the help (0), under the prompt (500) and the loading overlay (1000).
constexpr int kHelpOrder = 50;

constexpr Look::ButtonColors kBoyCard{{0.88f, 0.95f, 1.00f, 1}, {0.70f, 0.85f, 0.99f, 1}, Look::kSeaDeep};
constexpr Look::ButtonColors kGirlCard{{1.00f, 0.92f, 0.96f, 1}, {0.99f, 0.76f, 0.87f, 1}, Look::kSeaDeep};
constexpr engine::Color kMarker{1.00f, 0.80f, 0.22f, 1};
constexpr engine::Color kPath{1, 1, 1, 0.85f};

// The label is made empty because its words come from the LanguageText added to the same object,
// which carries all three languages.
engine::TextLabel& Words(SceneObject& parent, const std::string& name, const LayoutRect& rect, const char* texto,
                         float size, engine::Color color, bool bold) {
    auto& label = Widgets::Label(parent, name, rect, "", size, color, bold);
    label.fit = true;
    label.Object().AddComponent<LanguageText>().texto = texto;
    return label;
}

// A plain coloured shape for drawings. It ignores the pointer, so it can lie on a button, as the
// shadow on the choice cards does, without taking the press.
engine::Picture& Shape(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color color,
                       engine::Shape shape = engine::Shape::Circle) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& picture = object.AddComponent<engine::Picture>();
    picture.color = color;
    picture.shape = shape;
    picture.raycastTarget = false;
    return picture;
}

/// A skater drawn on a beach: a head of `size` over two skates, the skates' middle at `feet` from the
/// beach's `anchor`.
engine::Picture& Skater(SceneObject& beach, const std::string& name, glm::vec2 anchor, glm::vec2 feet, float size,
                        const char* who) {
    const float skate = size * 0.5f;
    auto& figure =
        Widgets::Emoji(beach, name, LayoutRect::At(anchor, feet + glm::vec2{0, skate * 0.45f + size * 0.5f}, {size, size}), who);
    Widgets::Emoji(beach, name + "Patins", LayoutRect::At(anchor, feet + glm::vec2{-skate * 0.42f, 0}, {skate, skate}),
                   "🛼");
    Widgets::Emoji(beach, name + "Patins2", LayoutRect::At(anchor, feet + glm::vec2{skate * 0.42f, 0}, {skate, skate}),
                   "🛼");
    return figure;
}

/// A screen: hidden until the tutorial shows it, with its title at the top, clear of the language buttons.
SceneObject& Screen(SceneObject& canvas, const std::string& name, const char* title) {
    SceneObject& screen = canvas.CreateChild(name);
    screen.rect = LayoutRect::Fill();
    // Switched off before its content is added; the pages fill the whole canvas, so two of them
    // switched on together would overlap.
    screen.SetActive(false);
    auto& heading = Words(screen, "Titulo", LayoutRect::At({0.5f, 1}, {-224, -135}, {1040, 120}), title, Look::kTitle,
                          Look::kWhite, true);
    heading.maxLines = 1;
    Motion::SlideIn(heading.Object(), {0, 50});
    return screen;
}

/// The screen's next button, at the bottom centre: it shows screen `proxima` (past the last, the end).
void Next(SceneObject& screen, int numero, const char* texto, const char* icon, engine::Ref<tuto> ref) {
    auto& button = Widgets::MakeButton(screen, "Next" + std::to_string(numero),
                                       LayoutRect::At({0.5f, 0}, {0, 160}, {620, 170}),
                                       Trilingual::Pick(texto, Estaticos3D::IDIOMA), Look::kPrimary, Look::kButton, icon);
    button.Object().AddComponent<LanguageText>().texto = texto;
    // The handler holds its own page number and asks for the one after it: page 0 leads to 1, and
    // page 2, the last of the three, asks for 3.
    button.onClick.Add([ref, numero](SceneObject&) {
        if (ref) ref->MudaTela(numero + 1);
    });
    Motion::PopIn(button.Object(), 0.2f, 0.4f, 0.6f, engine::Easing::OutBounce);
}

/// A card with a little beach drawn in its top part: sky, sea and sand inside a rounded window.
SceneObject& PictureCard(SceneObject& screen, const LayoutRect& rect, float sceneHeight) {
    // Returns the window and not the card. A caller that wants to write below the picture gets the
    // card through Parent().
    SceneObject& card = Widgets::Panel(screen, "Cartao", rect, Look::kCard, 56).Object();
    Motion::PopIn(card, 0, 0.35f, 0.85f);
    // The window keeps a margin of 30 at the top and sides of the card. A 1680 x 740 card with a
    // scene of 480 gets a window of 1620 x 480, which leaves a strip of 230 below it for the text.
    SceneObject& window = Widgets::Panel(card, "Cena", LayoutRect::At({0.5f, 1}, {0, -30 - sceneHeight / 2},
                                                                       {rect.sizeDelta.x - 60, sceneHeight}),
                                         Look::kSkyTop, 36).Object();
    auto& sky = *window.GetComponent<engine::Picture>();
    sky.gradient = true;
    sky.colorBottom = Look::kSkyBottom;
    sky.shadow = 0;
    sky.raycastTarget = false;
    // The sea's lower edge lies under the sand; the sand's rounded corners follow the window's.
    auto& sea = Shape(window, "Mar", LayoutRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0.3f * sceneHeight}, {0, 0.38f * sceneHeight}},
                      Look::kSea, engine::Shape::Rect);
    sea.gradient = true;
    sea.colorBottom = Look::kSeaDeep;
    // For a scene of 480 the sand reaches up to 192, while the sea spans 144 to 326.4. The overlap
    // of 48 leaves no gap between them, and the sand, made later, covers it.
    auto& sand = Shape(window, "Areia", LayoutRect{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0.4f * sceneHeight}},
                       Look::kSand, engine::Shape::RoundRect);
    sand.gradient = true;
    sand.colorBottom = Look::kSandDeep;
    // Has to equal the window's radius, or the sand's lower corners would not match the window's.
    sand.radius = 36;
    return window;
}

void ChoiceCard(SceneObject& screen, int i, tuto& tutorial, engine::Ref<tuto> ref) {
    const bool girl = i == 1;
    const float x = girl ? 400.0f : -400.0f;
    const glm::vec2 size{560, 620};
    SceneObject& marker = screen.CreateChild("Seta" + std::to_string(i));
    marker.rect = LayoutRect::At({0.5f, 0.5f}, {x, 10}, size + glm::vec2{56, 56});
    auto& glow = marker.AddComponent<engine::Picture>();
    glow.color = kMarker;
    glow.shape = engine::Shape::RoundRect;
    glow.radius = 70;
    glow.shadow = Look::kShadow;
    glow.raycastTarget = false;
    // On the top edge, clear of the Next button below the cards.
    Widgets::Emoji(marker, "Marca", LayoutRect::At({0.5f, 1}, {0, 0}, {110, 110}), "✅");
    Motion::PopIn(marker, 0, 0.25f, 0.9f);
    marker.SetActive(!girl);
    tutorial.Seta[static_cast<std::size_t>(i)] = &marker;

    auto& button = Widgets::MakeButton(screen, "Escolhe" + std::to_string(i), LayoutRect::At({0.5f, 0.5f}, {x, 10}, size),
                                       "", girl ? kGirlCard : kBoyCard, Look::kHeading);
    SceneObject& card = button.Object();
    card.FindChild("Label")->rect = LayoutRect::At({0.5f, 0}, {0, 80}, {480, 110});
    card.AddComponent<LanguageText>().texto = girl ? "Girl|Menina|Niña" : "Boy|Menino|Niño";
    Shape(card, "Chao", LayoutRect::At({0.5f, 0}, {0, 190}, {360, 56}), {0.07f, 0.45f, 0.72f, 0.18f});
    Widgets::Emoji(card, "Figura", LayoutRect::At({0.5f, 1}, {0, -200}, {300, 300}), girl ? tuto::kMenina : tuto::kMenino);
    Widgets::Emoji(card, "Patins", LayoutRect::At({0.5f, 0}, {-62, 200}, {120, 120}), "🛼");
    Widgets::Emoji(card, "Patins2", LayoutRect::At({0.5f, 0}, {62, 200}, {120, 120}), "🛼");
    Widgets::Emoji(card, "Enfeite", LayoutRect::At({girl ? 0.0f : 1.0f, 1}, {girl ? 80.0f : -80.0f, -80}, {90, 90}),
                   girl ? "🌸" : "🌊");
    Motion::PopIn(card, 0.08f * static_cast<float>(i + 1), 0.35f, 0.7f);
    const std::string escolha = girl ? "F" : "M";
    button.onClick.Add([ref, escolha](SceneObject&) {
        if (ref) ref->Escolhe(escolha);
    });
}

SceneObject& ChoiceScreen(SceneObject& canvas, tuto& tutorial, engine::Ref<tuto> ref) {
    SceneObject& screen =
        Screen(canvas, "Tela0", "Who will skate?|Quem vai patinar?|¿Quién va a patinar?");
    ChoiceCard(screen, 0, tutorial, ref);
    ChoiceCard(screen, 1, tutorial, ref);
    Next(screen, 0, "Next|Próximo|Siguiente", "➡️", ref);
    return screen;
}

/// Screen 1: the ride along the beach to the bay with the starfish.
SceneObject& BeachScreen(SceneObject& canvas, tuto& tutorial, engine::Ref<tuto> ref) {
    SceneObject& screen = Screen(canvas, "Tela1", "The beach is yours!|A praia é sua!|¡La playa es tuya!");
    const LayoutRect rect = LayoutRect::At({0.5f, 0.5f}, {0, 40}, {1680, 740});
    SceneObject& beach = PictureCard(screen, rect, 480);
    SceneObject& card = *beach.Parent();
    Widgets::Emoji(beach, "Nuvem", LayoutRect::At({0, 1}, {260, -70}, {130, 130}), "☁️");
    Widgets::Emoji(beach, "Nuvem2", LayoutRect::At({0.5f, 1}, {180, -60}, {100, 100}), "☁️");
    Widgets::Emoji(beach, "Barco", LayoutRect::At({0.5f, 0}, {-120, 300}, {110, 110}), "⛵");
    Widgets::Emoji(beach, "Golfinho", LayoutRect::At({0.5f, 0}, {260, 280}, {90, 90}), "🐬");
    for (int i = 0; i < 9; ++i)
        Shape(beach, "Trilha" + std::to_string(i), LayoutRect::At({0, 0}, {330.0f + 115.0f * i, 95}, {34, 22}), kPath);
    Widgets::Emoji(beach, "Coqueiro", LayoutRect::At({0, 0}, {95, 175}, {170, 170}), "🌴");
    Skater(beach, "Patinadora", {0, 0}, {260, 95}, 140, tuto::kMenina);
    Skater(beach, "Patinador", {0, 0}, {410, 95}, 130, tuto::kMenino);
    Widgets::Emoji(beach, "Sorvete", LayoutRect::At({0.5f, 0}, {-40, 130}, {90, 90}), "🍦");
    Widgets::Emoji(beach, "Sombrinha", LayoutRect::At({0.5f, 0}, {120, 150}, {120, 120}), "⛱️");
    // The bay at the end of the ride, with its sign and its starfish.
    SceneObject& sign = Widgets::Panel(beach, "Placa", LayoutRect::At({1, 0}, {-250, 330}, {360, 96}), Look::kSunny.top, 40)
                            .Object();
    Widgets::Label(sign, "TxtPlaca", LayoutRect::Fill(), "Starfish Bay", Look::kSmall, Look::kInk, true).fit = true;
    Widgets::Emoji(beach, "Bandeira", LayoutRect::At({1, 0}, {-90, 215}, {120, 120}), "🚩");
    const glm::vec2 stars[] = {{-330, 150}, {-200, 110}, {-110, 60}, {-290, 50}};
    for (std::size_t i = 0; i < std::size(stars); ++i)
        Motion::PopIn(Widgets::Emoji(beach, "Estrela" + std::to_string(i), LayoutRect::At({1, 0}, stars[i], {70, 70}), "⭐")
                          .Object(),
                      0.3f + 0.1f * static_cast<float>(i), 0.4f, 0.3f);
    Widgets::Emoji(beach, "Conchinha", LayoutRect::At({1, 0}, {-420, 60}, {70, 70}), "🐚");
    auto& text = Widgets::Label(card, "TxtTela1", LayoutRect::At({0.5f, 0}, {0, 115}, {1560, 170}), "", Look::kHeading,
                                Look::kInk, true);
    text.fit = true;
    tutorial.TxtTelas.emplace_back(&text);
    Next(screen, 1, "Next|Próximo|Siguiente", "➡️", ref);
    return screen;
}

/// The on-screen joystick as the world shows it at the bottom left: a base and its knob, pushed right.
void Joystick(SceneObject& screen) {
    SceneObject& stick = screen.CreateChild("Direcional");
    stick.rect = LayoutRect::At({0, 0}, {340, 340}, {380, 380});
    auto& base = stick.AddComponent<engine::Picture>();
    base.color = {0.07f, 0.20f, 0.36f, 0.45f};
    base.shape = engine::Shape::Circle;
    base.shadow = Look::kShadow;
    base.raycastTarget = false;
    Shape(stick, "Anel", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {300, 300}), {1, 1, 1, 0.25f});
    // The knob rests 60 to the right of the base's middle, the pushed position.
    auto& knob = Shape(stick, "Alavanca", LayoutRect::At({0.5f, 0.5f}, {60, 0}, {170, 170}), Look::kWhite);
    knob.gradient = true;
    knob.colorBottom = {0.82f, 0.88f, 0.96f, 1};
    knob.shadow = Look::kShadow;
    // The slide's offset of -60 cancels the knob's 60, so the movement runs between the middle of
    // the base and the pushed position and shows the gesture.
    Motion::SlideIn(knob.Object(), {-60, 0}, 0.4f, 0.5f);
    Widgets::Emoji(stick, "Mao", LayoutRect::At({0.5f, 0.5f}, {95, -70}, {120, 120}), "👆");
    Widgets::Emoji(screen, "Esquerda", LayoutRect::At({0, 0}, {80, 340}, {100, 100}), "⬅️");
    Widgets::Emoji(screen, "Direita", LayoutRect::At({0, 0}, {600, 340}, {100, 100}), "➡️");
    Motion::PopIn(stick, 0.1f, 0.35f, 0.6f);
}

/// Screen 2: the joystick at the bottom left steers the skater.
SceneObject& JoystickScreen(SceneObject& canvas, tuto& tutorial, engine::Ref<tuto> ref) {
    SceneObject& screen = Screen(canvas, "Tela2", "How to skate|Como patinar|Cómo patinar");
    Joystick(screen);
    const LayoutRect rect = LayoutRect::At({0.5f, 0.5f}, {220, 40}, {1220, 740});
    SceneObject& beach = PictureCard(screen, rect, 470);
    SceneObject& card = *beach.Parent();
    Widgets::Emoji(beach, "SolCena", LayoutRect::At({1, 1}, {-90, -80}, {110, 110}), "🌤️");
    Widgets::Emoji(beach, "Coqueiro", LayoutRect::At({0, 0}, {110, 175}, {160, 160}), "🌴");
    Widgets::Emoji(beach, "Coqueiro2", LayoutRect::At({1, 0}, {-110, 175}, {160, 160}), "🌴");
    Widgets::Emoji(beach, "Curva", LayoutRect::At({0.5f, 0}, {-230, 200}, {120, 120}), "↩️");
    Widgets::Emoji(beach, "Curva2", LayoutRect::At({0.5f, 0}, {230, 200}, {120, 120}), "↪️");
    tutorial.Patinador = &Skater(beach, "Manobra", {0.5f, 0}, {0, 80}, 190, tuto::kMenino);
    Widgets::Emoji(beach, "Bola", LayoutRect::At({0, 0}, {260, 70}, {80, 80}), "🏐");
    Widgets::Emoji(beach, "Conchinha", LayoutRect::At({1, 0}, {-260, 60}, {70, 70}), "🐚");
    auto& text = Widgets::Label(card, "TxtTela2", LayoutRect::At({0.5f, 0}, {0, 120}, {1120, 180}), "", Look::kHeading,
                                Look::kInk, true);
    text.fit = true;
    tutorial.TxtTelas.emplace_back(&text);
    Next(screen, 2, "Let's skate!|Vamos patinar!|¡A patinar!", "🛼", ref);
    return screen;
}

/// What stands on screen while the tutorial decides whether the choice is needed.
void WaitingCover(SceneObject& canvas) {
    // Added after the pages and the language buttons, so it lies over them while it is there.
    SceneObject& cover = canvas.CreateChild("wait");
    cover.rect = LayoutRect::Fill();
    Widgets::Backdrop(cover, Look::kSkyTop, Look::kSeaDeep);
    Widgets::Emoji(cover, "Patins", LayoutRect::At({0.5f, 0.5f}, {0, 40}, {260, 260}), "🛼");
    Widgets::Label(cover, "Pontos", LayoutRect::At({0.5f, 0.5f}, {0, -150}, {300, 90}), "• • •", Look::kHeading,
                   Look::kWhite, true);
}

}  // namespace

void BuildTutorialScene(engine::Scene& scene, bool help) {
    SceneObject& canvas = Widgets::MakeCanvas(scene, "Canvas", help ? kHelpOrder : 0);
    BeachScenery(canvas);
    // The joystick takes the palm's corner.
    canvas.FindChild("Palmeira")->rect = LayoutRect::At({1, 0}, {-560, 92}, {170, 170});
    Widgets::AddDispatcher(scene);

    // Made after the screens' objects, so that theirs are created before it shows one.
    auto controle = std::make_unique<SceneObject>("Controle");
    tuto& tutorial = controle->AddComponent<tuto>();
    tutorial.help = help;
    // The Ref points at the component itself. Moving the unique_ptr into the scene later does not
    // move the object, so the handlers' copies stay good.
    const engine::Ref<tuto> ref(&tutorial);
    // A braced list is evaluated from left to right, so the pages are created in order 0, 1, 2 and
    // the text of screen 1 enters TxtTelas before that of screen 2. Building them as arguments of
    // an ordinary call would not promise that order.
    tutorial.Telas = {&ChoiceScreen(canvas, tutorial, ref), &BeachScreen(canvas, tutorial, ref),
                      &JoystickScreen(canvas, tutorial, ref)};
    // Made after the pages, so the buttons lie over them and stay within reach on each page. The
    // choice goes through the tutorial instead of straight into IDIOMA.
    Widgets::LanguageButtons(canvas, [ref](int idioma) {
        if (ref) ref->MudaIdi(idioma);
    });
    if (!help) WaitingCover(canvas);
    // Hands ownership to the scene. This comes last, once Telas, Seta and TxtTelas are filled and
    // `help` is set, so the component starts with all it needs.
    scene.Add(std::move(controle));
}

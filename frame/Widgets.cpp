/*
 * Builds interface objects in code: each builder creates an object, gives it a layout rectangle
 * and components, and returns a reference for the caller to adjust further. The larger pieces are
 * put together from the smaller ones, so a change to Panel, Emoji or Label reaches the dialogs,
 * counters and buttons too. The two detached canvas builders instead hand ownership to the caller.
 * Language buttons carry a small component that keeps their colours in step with the shared
 * language setting.
 */
#include "frame/Widgets.hpp"

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "frame/Motion.hpp"
#include "frame/ajustaCanvas.hpp"
#include "frame/escalaParaTela.hpp"
#include "state/Estaticos3D.hpp"

namespace Widgets {

using engine::Engine;

std::unique_ptr<SceneObject> CanvasObject(const std::string& name, int sortOrder) {
    auto canvas = std::make_unique<SceneObject>(name);
    canvas->rect = LayoutRect{};
    canvas->AddComponent<engine::Canvas>().sortOrder = sortOrder;
    canvas->AddComponent<engine::CanvasScaler>();
    // Added last because it looks up the scaler and the canvas on this same object to fit them to
    // the screen.
    canvas->AddComponent<ajustaCanvas>();
    return canvas;
}

std::unique_ptr<SceneObject> PixelCanvasObject(const std::string& name, int sortOrder) {
    auto canvas = std::make_unique<SceneObject>(name);
    canvas->rect = LayoutRect{};
    // Before the canvas, so that the canvas sizes its own rectangle to the screen after the scaling.
    canvas->AddComponent<escalaParaTela>();
    canvas->AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return canvas;
}

// The scene takes over the detached canvas; the caller keeps only a reference to it.
SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder) {
    return scene.Add(CanvasObject(name, sortOrder));
}

void AddDispatcher(engine::Scene& scene) { scene.Create("EventSystem").AddComponent<engine::PointerDispatcher>(); }

// Includes the dispatcher, so a scene built on this must not add another; one that starts from
// MakeCanvas has to call AddDispatcher itself.
SceneObject& SkyScreen(engine::Scene& scene) {
    SceneObject& canvas = MakeCanvas(scene, "Canvas");
    Backdrop(canvas, Look::kSkyTop, Look::kSand);
    AddDispatcher(scene);
    return canvas;
}

engine::Picture& Backdrop(SceneObject& canvas, engine::Color top, engine::Color bottom) {
    SceneObject& backdrop = canvas.CreateChild("Fundo");
    backdrop.rect = LayoutRect::Fill();
    auto& picture = backdrop.AddComponent<engine::Picture>();
    picture.color = top;
    picture.gradient = true;
    picture.colorBottom = bottom;
    return picture;
}

SceneObject& Layer(SceneObject& parent, const char* name) {
    SceneObject& layer = parent.CreateChild(name);
    layer.rect = LayoutRect::Fill();
    return layer;
}

engine::Picture& Panel(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color color,
                       float radius) {
    SceneObject& panel = parent.CreateChild(name);
    panel.rect = rect;
    auto& picture = panel.AddComponent<engine::Picture>();
    picture.color = color;
    picture.shape = engine::Shape::RoundRect;
    picture.radius = radius;
    picture.shadow = Look::kShadow;
    return picture;
}

// The shade is created before the card so that the card lies over it. The two are siblings and
// only the card is returned: hiding or removing the card alone leaves the shade covering the
// canvas and taking its presses.
SceneObject& Dialog(SceneObject& canvas, glm::vec2 size, const std::string& icon) {
    SceneObject& shade = canvas.CreateChild("Sombra");
    shade.rect = LayoutRect::Fill();
    shade.AddComponent<engine::Picture>().color = Look::kShade;
    SceneObject& box = Panel(canvas, "Caixa", LayoutRect::At({0.5f, 0.5f}, {0, 0}, size)).Object();
    Motion::PopIn(box, 0, 0.25f, 0.85f);
    // The icon's centre is 10 below the card's top edge, so with a height of 190 it rises 85 above
    // the card and reaches 105 into it; the content has to start below that.
    Emoji(box, "Icone", LayoutRect::At({0.5f, 1}, {0, -10}, {190, 190}), icon);
    return box;
}

engine::Picture& GradientPanel(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                               engine::Color bottom, float radius) {
    // Panel's plain colour serves as the top of the gradient, so only the bottom is left to set.
    auto& panel = Panel(parent, name, rect, top, radius);
    panel.gradient = true;
    panel.colorBottom = bottom;
    return panel;
}

engine::TextLabel& Label(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& text,
                         float fontSize, engine::Color color, bool bold) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

engine::Picture& Emoji(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& emoji) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& picture = object.AddComponent<engine::Picture>();
    picture.emoji = emoji;
    // Lets a press on an icon reach what lies beneath; otherwise the emoji in the middle of a
    // button would take the button's presses.
    picture.raycastTarget = false;
    return picture;
}

CounterParts Counter(SceneObject& parent, const std::string& name, glm::vec2 at, const std::string& icon, glm::vec2 size,
                     float fontSize, engine::Color ink) {
    // A radius of half the height makes both ends half circles.
    SceneObject& pill = Panel(parent, name, Centre(at, size), Look::kCard, size.y / 2).Object();
    // The icon two thirds of the pill's height, about as far from its left end as from its top; the text
    // in the rest, a little apart from the icon and the right end.
    const float side = size.y * 2 / 3, middle = size.y * 0.58f;
    engine::Picture& picture = Emoji(pill, "Icone", LayoutRect::At({0, 0.5f}, {middle, 0}, {side, side}), icon);
    // With the default size of 300 x 120 the icon is 80 wide, centred 69.6 from the left end. That
    // gives left 118 and right 12, so the label is 130 narrower than the pill and its centre moves
    // 53 to the right: it spans 118 to 288.
    const float left = middle + side / 2 + size.y * 0.07f, right = size.y * 0.1f;
    engine::TextLabel& text = Label(pill, "Texto", LayoutRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - right) / 2, 0}, {-(left + right), 0}},
                                    "", fontSize, ink, true);
    text.fit = true;
    text.maxLines = 1;
    // The parts are references into the object tree, so they must not be used once the pill is
    // destroyed.
    return {pill, picture, text};
}

engine::Button& MakeButton(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& text,
                           const Look::ButtonColors& colors, float fontSize, const std::string& icon) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& picture = object.AddComponent<engine::Picture>();
    picture.color = colors.top;
    picture.gradient = true;
    picture.colorBottom = colors.bottom;
    picture.shape = engine::Shape::RoundRect;
    // Half the height is the most a corner can round, so low buttons get half-circle ends. The
    // height comes from sizeDelta, which is the real height only for a rectangle of fixed size;
    // one stretched to its parent would give a wrong radius and icon size.
    picture.radius = std::min(Look::kRadius, rect.sizeDelta.y * 0.5f);
    picture.shadow = Look::kShadow * 0.8f;
    auto& button = object.AddComponent<engine::Button>();
    button.pressSound = Engine::Get().Clips().Get("fx:click");
    LayoutRect labelRect = LayoutRect::Fill();
    // An icon without text stands in the middle, sized by the shorter side: on a 560 x 170 button
    // it is 105.4 wide. With text it moves to the left end, and without an icon the label has the
    // whole button.
    if (!icon.empty() && text.empty()) {
        const float side = std::min(rect.sizeDelta.x, rect.sizeDelta.y) * 0.62f;
        Emoji(object, "Icon", LayoutRect::At({0.5f, 0.5f}, {0, 0}, {side, side}), icon);
    } else if (!icon.empty()) {
        const float side = rect.sizeDelta.y * 0.62f;
        Emoji(object, "Icon", LayoutRect::At({0, 0.5f}, {side * 0.5f + 28, 0}, {side, side}), icon);
        // The text keeps clear of the icon and of the right end, however long it is.
        const float left = side + 28 + 18, right = 22;
        // At a height of 170 the icon is 105.4 wide, so left is 151.4: the label moves 64.7 to the
        // right and becomes 173.4 narrower, which keeps it 22 from the right end.
        labelRect.anchoredPosition.x = (left - right) * 0.5f;
        labelRect.sizeDelta.x = -(left + right);
    }
    // Translations differ in length: a label shrinks, or is cut, rather than spill out of its button.
    Label(object, "Label", labelRect, text, fontSize, colors.text, true).fit = true;
    return button;
}

namespace {
/// Paints a language button sunny while its language is the one chosen, and light otherwise.
class LanguageMark : public engine::ComponentOf<LanguageMark> {
public:
    int idioma = 0;
    void OnEnable() override { Paint(); }
    // Repainting at each step picks up a language change made anywhere, with no notification
    // needed. It also corrects a paint made before idioma was set, since LanguageButtons sets it
    // only after adding the component.
    void Step(float) override { Paint(); }

private:
    void Paint() {
        const Look::ButtonColors& colors = Estaticos3D::IDIOMA == idioma ? Look::kSunny : Look::kLight;
        if (auto* picture = Object().GetComponent<engine::Picture>()) {
            // Only the background changes; the label keeps the text colour MakeButton gave it.
            picture->color = colors.top;
            picture->colorBottom = colors.bottom;
        }
    }
};
}  // namespace

void LanguageButtons(SceneObject& canvas, const std::function<void(int)>& pick) {
    static const char* const kCodes[] = {"EN", "PT", "ES"};
    // The index is also the language number, so the order of kCodes must match the values of
    // IDIOMA. The centres lie at -740, -560 and -380 from the right edge; at a width of 160 this
    // leaves gaps of 20 and keeps 300 units free at the corner.
    for (int i = 0; i < 3; ++i) {
        auto& button = MakeButton(canvas, "Lang" + std::to_string(i),
                                  LayoutRect::At({1, 1}, {-740.0f + i * 180.0f, -130}, {160, Look::kMinTouch}), kCodes[i], Look::kSunny,
                                  Look::kBody);
        button.Object().AddComponent<LanguageMark>().idioma = i;
        // Both are captured by value: the handler outlives this call, so references to the loop
        // index or to the caller's function would dangle. The press only calls pick, and the sunny
        // colour moves once that changes IDIOMA.
        button.onClick.Add([pick, i](SceneObject&) { pick(i); });
    }
}

engine::TextInput& Input(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& placeholder) {
    SceneObject& object = parent.CreateChild(name);
    object.rect = rect;
    auto& background = object.AddComponent<engine::Picture>();
    background.color = Look::kWhite;
    background.shape = engine::Shape::RoundRect;
    background.radius = std::min(Look::kRadius, rect.sizeDelta.y * 0.5f);
    background.shadow = Look::kShadow * 0.6f;
    auto& input = object.AddComponent<engine::TextInput>();
    LayoutRect inner = LayoutRect::Fill();
    // Leaves 40 units free at each side, so that text stays clear of the rounded ends.
    inner.sizeDelta = {-80, 0};
    auto& shown = Label(object, "Text", inner, "", Look::kBody, Look::kInk);
    shown.align = engine::TextAlign::Left;
    // What is typed shrinks to stay whole in the field (the longest name fits at the floor).
    shown.fit = true;
    shown.maxLines = 1;
    auto& hint = Label(object, "Placeholder", inner, placeholder, Look::kBody, Look::kInkSoft);
    hint.align = engine::TextAlign::Left;
    // The field is told which labels are its own; the names of the children do not link them.
    input.textLabel = &shown;
    input.placeholder = &hint;
    return input;
}

}  // namespace Widgets

#pragma once
#include <functional>
#include <string>

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/TextInput.hpp"
#include "frame/Look.hpp"

/// Building blocks of the scenes: canvases, backdrops, panels, labels, buttons and fields in the game's
/// one look. Positions and sizes are canvas units (2208 x 1242 authored).
namespace Widgets {

using engine::LayoutRect;
using engine::SceneObject;

/// A canvas that covers the screen, drawn by `sortOrder`; detached, for templates. It follows the
/// screen's width, or its height on screens twice as wide as tall or wider.
std::unique_ptr<SceneObject> CanvasObject(const std::string& name, int sortOrder = 0);
/// A canvas in screen pixels whose authored layout is scaled once, when it is created, by the screen's
/// width: for overlays that live too briefly to see the window change.
std::unique_ptr<SceneObject> PixelCanvasObject(const std::string& name, int sortOrder = 0);
/// A top-level canvas of the scene.
SceneObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortOrder = 0);
/// The scene's input dispatcher.
void AddDispatcher(engine::Scene& scene);
/// The usual screen of a game or a frame scene: the canvas "Canvas" over a sky-to-sand backdrop, and
/// the scene's input dispatcher.
SceneObject& SkyScreen(engine::Scene& scene);
/// A full-canvas vertical gradient named "Fundo".
engine::Picture& Backdrop(SceneObject& canvas, engine::Color top, engine::Color bottom);
/// A fixed size at `at` canvas units from the middle of the parent.
inline LayoutRect Centre(glm::vec2 at, glm::vec2 size) { return LayoutRect::At({0.5f, 0.5f}, at, size); }
/// A child that covers its parent: one layer of a game's screen (its opening, its board, its question).
SceneObject& Layer(SceneObject& parent, const char* name);
/// A rounded card with a soft shadow.
engine::Picture& Panel(SceneObject& parent, const std::string& name, const LayoutRect& rect,
                       engine::Color color = Look::kCard, float radius = Look::kRadius);
/// A card over a shade that covers the screen and takes every press meant for what lies below: the
/// shade "Sombra", then the card "Caixa" of `size` in the middle, popping in, with the emoji `icon`
/// ("Icone") on its top edge. Returns the card.
SceneObject& Dialog(SceneObject& canvas, glm::vec2 size, const std::string& icon);
/// A rounded card with a soft shadow and a vertical gradient from `top` to `bottom`.
engine::Picture& GradientPanel(SceneObject& parent, const std::string& name, const LayoutRect& rect, engine::Color top,
                               engine::Color bottom, float radius);
engine::TextLabel& Label(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& text,
                         float fontSize = Look::kBody, engine::Color color = Look::kInk, bool bold = false);
engine::Picture& Emoji(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& emoji);
/// A game's counter ("3/10"): what Counter made.
struct CounterParts {
    SceneObject& pill;
    engine::Picture& icon;
    engine::TextLabel& text;
};
/// A counter: a rounded card `name` of `size` at `at` from the middle of `parent`, with the emoji `icon`
/// at its left (its child "Icone") and a bold label "Texto" beside it, which shrinks, should it need to,
/// to keep the counter's largest value ("10/10", "20/20") whole on one line at every screen shape.
CounterParts Counter(SceneObject& parent, const std::string& name, glm::vec2 at, const std::string& icon,
                     glm::vec2 size = {300, 120}, float fontSize = Look::kHeading, engine::Color ink = Look::kSeaDeep);
/// A big rounded button with a label child named "Label" (and an "Icon" emoji left of it when given).
/// Every press plays the click effect.
engine::Button& MakeButton(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& text,
                           const Look::ButtonColors& colors = Look::kPrimary, float fontSize = Look::kButton,
                           const std::string& icon = {});
/// Makes a press of `button` call `operation` of `target`; nothing happens once the target is gone.
template <class T>
void Bind(engine::Button& button, engine::Ref<T> target, void (T::*operation)()) {
    button.onClick.Add([target, operation](SceneObject&) {
        if (target) (target.get()->*operation)();
    });
}

/// The three language buttons "Lang0" (EN), "Lang1" (PT), "Lang2" (ES) at the top right; a press calls
/// `pick` with 0, 1 or 2. The button of the interface language is sunny, the others light.
void LanguageButtons(SceneObject& canvas, const std::function<void(int)>& pick);
/// A text field with children "Text" and "Placeholder" (text labels).
engine::TextInput& Input(SceneObject& parent, const std::string& name, const LayoutRect& rect, const std::string& placeholder);

}  // namespace Widgets

#include "app/PressableObjects.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/physics/Body2D.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/UiSpace.hpp"
#include "frame/DragAndDrop.hpp"

namespace {

bool HandlesDrags(const engine::SceneObject& object) {
    return std::any_of(object.Components().begin(), object.Components().end(),
                       [](const auto& component) { return component->HandlesDrag(); });
}

/// What a shot can hit (a cage of the slingshot game) is aimed at, so it is listed too; but not a piece
/// whose dragging is off for now (Game 4's aim handle during a shot), which its body does not make a
/// target.
bool HasBody(const engine::SceneObject& object) {
    const auto* drag = object.GetComponent<DragAndDrop>();
    return object.GetComponent<engine::Body2D>() != nullptr && (!drag || drag->enabled);
}

nlohmann::ordered_json Describe(const engine::SceneObject& object, const engine::Button* button, float screenHeight) {
    const auto corners = engine::WorldCorners(object);
    // The box starts from a real corner and grows over the others, so a rotated object gets the
    // upright rectangle around it.
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2 corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    const auto* label = object.GetComponentInChildren<engine::TextLabel>();
    const auto pixel = [](float at) { return static_cast<int>(std::lround(at)); };
    // World y grows upwards, so the top edge is the screen height less the highest corner: 1080 -
    // 1000 gives 80. Sizes are differences of rounded edges, which lets neighbours that share an
    // edge meet without a gap: edges at 10.4 and 20.6 give x 10 and width 11.
    return {{"name", object.name},
            {"path", object.Path()},
            {"text", label ? label->text : std::string()},
            {"x", pixel(low.x)},
            {"y", pixel(screenHeight - high.y)},
            {"width", pixel(high.x) - pixel(low.x)},
            {"height", pixel(high.y) - pixel(low.y)},
            {"interactable", !button || button->interactable}};
}

/// While a game has turned its input off (judging an answer), only its back buttons can be reached.
bool Reachable(const engine::SceneObject& object, const engine::Button* button, bool backOnly) {
    if (backOnly) return button && button->back;
    return button || object.GetComponent<engine::TextInput>() || HandlesDrags(object) || HasBody(object);
}

void Collect(const engine::SceneObject& object, float screenHeight, bool backOnly, nlohmann::ordered_json& out) {
    if (!object.ActiveSelf()) return;
    const auto* button = object.GetComponent<engine::Button>();
    if (object.rect && Reachable(object, button, backOnly)) {
        nlohmann::ordered_json described = Describe(object, button, screenHeight);
        // Shrunk to nothing (a potted ball), it is out of a finger's reach.
        if (described["width"] != 0 && described["height"] != 0) out.push_back(std::move(described));
    }
    for (const auto& child : object.Children()) Collect(*child, screenHeight, backOnly, out);
}

}  // namespace

nlohmann::ordered_json PressableObjects(const engine::Engine& engine) {
    nlohmann::ordered_json objects = nlohmann::ordered_json::array();
    const auto height = static_cast<float>(engine.screenSize.y);
    const bool backOnly = engine.FindComponent<engine::PointerDispatcher>() == nullptr;
    for (const engine::SceneObject* canvas : engine::CanvasesInDrawOrder(engine))
        Collect(*canvas, height, backOnly, objects);
    return {{"scene", engine.TopScene() ? engine.TopScene()->Name() : std::string()},
            {"width", engine.screenSize.x},
            {"height", engine.screenSize.y},
            {"objects", std::move(objects)}};
}

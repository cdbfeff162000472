/*
 * Finds where things of the 3D scene fall on the screen and appends the whole view to the draw
 * list. View builds a new Projection from the camera object and the layout rectangle on each call,
 * and ToScreen, ScreenRect and AppendItems all start from it, giving up when it is empty.
 * AppendItems then gathers the ground and billboards of the loaded scenes and appends from back to
 * front: sky, ground, haze, billboards.
 */
#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/Engine.hpp"
#include "engine/ui/UiSpace.hpp"
#include "engine/view3d/BillboardItems.hpp"
#include "engine/view3d/GroundItems.hpp"
#include "engine/view3d/Projection.hpp"
#include "engine/view3d/View3D.hpp"

namespace engine {

namespace {

struct SceneContents {
    const Ground3D* ground = nullptr;
    std::vector<const Billboard*> billboards;
};

/// The first active ground and every active billboard, in one walk of the tree.
void Gather(const SceneObject& object, SceneContents& out) {
    // Returning here skips the whole subtree, so a child of an inactive object is left out even if
    // it is active itself.
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        if (const auto* billboard = dynamic_cast<const Billboard*>(component.get()))
            out.billboards.push_back(billboard);
        else if (const auto* ground = dynamic_cast<const Ground3D*>(component.get()); ground && !out.ground)
            out.ground = ground;
    }
    for (const auto& child : object.Children()) Gather(*child, out);
}

/// The object's layout rectangle on the screen (x, y, width, height; y down).
glm::vec4 ViewportOf(const SceneObject& object, int screenHeight) {
    const auto corners = WorldCorners(object);
    glm::vec2 low = corners[0], high = corners[0];
    for (const glm::vec2& corner : corners) low = glm::min(low, corner), high = glm::max(high, corner);
    // Layout corners have y up, so the top row comes from the highest corner: on a screen 1080
    // tall, high.y = 1000 gives row 80.
    return {low.x, static_cast<float>(screenHeight) - high.y, high.x - low.x, high.y - low.y};
}

}  // namespace

WorldView::WorldView() {
    SetKind(Kind::World);
    raycastTarget = false;
}

std::optional<Projection> WorldView::View(int screenHeight) const {
    const SceneObject* eye = camera.get();
    const Camera3D* lens = eye ? eye->GetComponent<Camera3D>() : nullptr;
    if (!lens || !Object().rect) return std::nullopt;
    return Projection::Of(*eye, *lens, ViewportOf(Object(), screenHeight));
}

std::optional<glm::vec2> WorldView::ToScreen(glm::vec3 world) const {
    const auto view = View(GetEngine().screenSize.y);
    if (!view) return std::nullopt;
    const glm::vec3 seen = view->ToView(world);
    // Points between the camera and the near plane count as behind it, which also keeps the
    // division in ToScreen away from zero.
    if (seen.z < view->NearPlane()) return std::nullopt;
    return view->ToScreen(seen);
}

std::optional<glm::vec4> WorldView::ScreenRect(const Billboard& billboard) const {
    const auto view = View(GetEngine().screenSize.y);
    if (!view) return std::nullopt;
    const auto placed = Place(*view, billboard);
    if (!placed) return std::nullopt;
    glm::vec2 low = placed->corners[0], high = low;
    for (const glm::vec2& corner : placed->corners) low = glm::min(low, corner), high = glm::max(high, corner);
    return glm::vec4(low, high - low);
}

void WorldView::AppendItems(std::vector<DrawItem>& out, int screenHeight) const {
    const auto view = View(screenHeight);
    const float alpha = color.a * FadeAlpha();
    if (!view || alpha <= 0.001f) return;
    // Both dereferences rely on the check above: View has a value only when `camera` refers to an
    // object with a Camera3D.
    const Camera3D& lens = *camera->GetComponent<Camera3D>();
    SceneContents contents;
    // All scenes share one `contents`, so the first ground found in scene order wins while
    // billboards add up.
    for (const auto& scene : GetEngine().LoadedScenes()) Gather(scene->Root(), contents);
    AppendSky(*view, lens, alpha, out);
    if (contents.ground) AppendGround(*view, *contents.ground, alpha, out);
    AppendHaze(*view, lens, alpha, out);
    AppendBillboards(*view, contents.billboards, alpha, out);
}

}  // namespace engine

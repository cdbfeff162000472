/*
 * Provides a WorldView that shows nothing: it starts disabled, finds no screen position and
 * appends no items.
 */
#include "engine/view3d/View3D.hpp"
namespace engine {
WorldView::WorldView() { raycastTarget = false; enabled = false; }
std::optional<glm::vec2> WorldView::ToScreen(glm::vec3) const { return std::nullopt; }
std::optional<glm::vec4> WorldView::ScreenRect(const Billboard&) const { return std::nullopt; }
void WorldView::AppendItems(std::vector<DrawItem>&, int) const {}
}

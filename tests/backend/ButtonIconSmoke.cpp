// A button with an icon and a text keeps the two apart, measured with the real fonts: the text as drawn
// (shrunk to fit, centred in its box) begins clear of the icon's right edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "backend/sdl/FontTextMeasurer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSpace.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

struct SceneCase {
    const char* scene;
    const char* start;  ///< pressed first, when given
};

/// Screen pixels from the icon's right edge to where the drawn text begins.
float Gap(const engine::SceneObject& button, engine::TextMeasurer& measurer) {
    const engine::SceneObject* icon = button.FindChild("Icon");
    const engine::SceneObject* label = button.FindChild("Label");
    const auto& text = *label->GetComponent<engine::TextLabel>();
    const engine::FittedText& shown = engine::ShownText(text, measurer);
    const auto box = engine::WorldCorners(*label);
    const float boxWidth = glm::length(box[1] - box[0]);
    const float begins = text.align == engine::TextAlign::Left ? box[0].x : box[0].x + (boxWidth - static_cast<float>(shown.block.width)) / 2;
    return begins - engine::WorldCorners(*icon)[1].x;
}

/// The shown buttons with an icon beside a text (not above it, as on the games menu's tiles).
void Buttons(const engine::SceneObject& object, std::vector<const engine::SceneObject*>& out) {
    if (!object.ActiveSelf()) return;
    const engine::SceneObject* icon = object.FindChild("Icon");
    const engine::SceneObject* label = object.FindChild("Label");
    if (object.GetComponent<engine::Button>() && icon && label && !label->GetComponent<engine::TextLabel>()->text.empty() &&
        engine::WorldCorners(*icon)[0].y < engine::WorldCorners(*label)[3].y)
        out.push_back(&object);
    for (const auto& child : object.Children()) Buttons(*child, out);
}

class ButtonIconSmoke : public ::testing::TestWithParam<SceneCase> {};

TEST_P(ButtonIconSmoke, EveryIconStandsClearOfItsText) {
    for (const glm::ivec2 screen : {glm::ivec2{1920, 1080}, glm::ivec2{1024, 768}, glm::ivec2{2532, 1170}}) {
        Harness h;
        h.Engine().SetTextMeasurer(engine::sdl::MakeFontTextMeasurer(QUELLMOOR_NOTO_FONTS, h.Engine().log));
        h.Engine().screenSize = screen;
        Estaticos3D::Logado = "Ana";
        h.Load(GetParam().scene);
        h.Run(0.5);
        if (*GetParam().start) h.Click(GetParam().start);
        h.Run(1.5);
        std::vector<const engine::SceneObject*> buttons;
        for (const engine::SceneObject* canvas : engine::CanvasesInDrawOrder(h.Engine())) Buttons(*canvas, buttons);
        ASSERT_FALSE(buttons.empty()) << GetParam().scene;
        const float least = 8 * static_cast<float>(screen.x) / 1920;
        for (const engine::SceneObject* button : buttons)
            EXPECT_GE(Gap(*button, h.Engine().GetTextMeasurer()), least)
                << button->Path() << " at " << screen.x << "x" << screen.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ButtonIconSmoke,
                         ::testing::Values(SceneCase{"Main", ""}, SceneCase{"Game6", "Start"}, SceneCase{"Tutorial", ""},
                                           SceneCase{"Fim", ""}),
                         [](const auto& info) { return std::string(info.param.scene); });

/// Game 6's questions end well inside the screen, right of the scenery's window.
TEST(Game6LayoutSmoke, TheQuestionsKeepAwayFromTheScreensEdge) {
    Harness h;
    h.Engine().screenSize = {1920, 1080};
    h.Load("Game6");
    h.Run(0.5);
    h.Click("Start");
    h.Run(1.5);
    for (int i = 0; i < 8; ++i) {
        const auto corners = engine::WorldCorners(h.Get("Pergunta" + std::to_string(i)));
        EXPECT_LE(corners[1].x, 1920 - 30) << "Pergunta" << i;
    }
}

}  // namespace

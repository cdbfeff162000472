#include "frame/ajustaCanvas.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Canvas.hpp"

float ajustaCanvas::MatchFor(glm::ivec2 screen) {
    return screen.y > 0 && screen.x / screen.y >= 2 ? 1.0f : 0.0f;
}

void ajustaCanvas::OnCreate() {
    CanvasGame = &Object();
    Fit();
}

void ajustaCanvas::Step(float) {
    if (GetEngine().screenSize != fittedTo_) Fit();
}

void ajustaCanvas::Fit() {
    fittedTo_ = GetEngine().screenSize;
    if (!CanvasGame) return;
    if (auto* scaler = CanvasGame->GetComponent<engine::CanvasScaler>()) scaler->matchWidthOrHeight = MatchFor(fittedTo_);
    // The canvas has fitted itself to the old match already; fit it again before anything is drawn.
    if (auto* canvas = CanvasGame->GetComponent<engine::Canvas>()) canvas->Fit();
}

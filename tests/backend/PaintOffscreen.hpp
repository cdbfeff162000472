#pragma once
#include <memory>

#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/RendererCanvas.hpp"
#include "backend/sdl/SdlHandles.hpp"
#include "backend/sdl/SurfaceCanvas.hpp"

namespace engine::sdl::testing {

/// `list` painted onto a fresh surface of its size, through SDL's software renderer (standing in for a
/// graphics card) or through our own software canvas.
inline SurfacePtr PaintOffscreen(const DrawList& list, bool throughRenderer, Log& log) {
    SurfacePtr target{SDL_CreateRGBSurfaceWithFormat(0, list.width, list.height, 32, SDL_PIXELFORMAT_RGB888)};
    SDL_Renderer* renderer = throughRenderer ? SDL_CreateSoftwareRenderer(target.get()) : nullptr;
    std::unique_ptr<Canvas> canvas;
    if (renderer) {
        canvas = std::make_unique<RendererCanvas>(renderer);
    } else {
        auto surfaceCanvas = std::make_unique<SurfaceCanvas>();
        surfaceCanvas->SetTarget(target.get());
        canvas = std::move(surfaceCanvas);
    }
    {
        DrawListPainter painter(*canvas, QUELLMOOR_NOTO_FONTS, log);
        painter.Paint(list);
        if (renderer) SDL_RenderPresent(renderer);
    }
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    return target;
}

}  // namespace engine::sdl::testing

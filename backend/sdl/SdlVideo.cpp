#include "backend/sdl/SdlVideo.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/InputTranslator.hpp"
#include "backend/sdl/SdlHandles.hpp"

namespace engine::sdl {

SdlVideo::SdlVideo(Log& log) : log_(log), input_(std::make_unique<InputTranslator>()) {}

std::unique_ptr<SdlVideo> SdlVideo::Create(const Options& options, const std::string& fontFolder, Log& log,
                                           std::string& error) {
    std::unique_ptr<SdlVideo> video(new SdlVideo(log));
    const bool opened = options.offscreen ? video->OpenOffscreen(options, error) : video->OpenWindow(options, error);
    if (!opened) return nullptr;
    video->painter_ = std::make_unique<DrawListPainter>(video->renderer_, fontFolder, log);
    video->UpdateSizes();
    return video;
}

bool SdlVideo::OpenWindow(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display could be opened (") + SDL_GetError() +
                "); try --script or --shot, which need none";
        return false;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !options.windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!window_) {
        error = std::string("no window could be opened (") + SDL_GetError() +
                "); try --script or --shot, which need none";
        return false;
    }
    const Uint32 choices[] = {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC, SDL_RENDERER_ACCELERATED,
                              SDL_RENDERER_SOFTWARE};
    for (Uint32 wanted : choices) {
        renderer_ = SDL_CreateRenderer(window_, -1, wanted);
        if (renderer_) break;
    }
    if (!renderer_) {
        error = std::string("nothing can draw in the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        log_.Info(std::string("drawing with the ") + info.name + " renderer" +
                  (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", in step with the display" : ""));
    // SDL starts with text entry on; it is turned on only while a text field has the focus.
    SDL_StopTextInput();
    return true;
}

bool SdlVideo::OpenOffscreen(const Options& options, std::string& error) {
    // A software renderer on a surface needs no video subsystem, so this works with no display at all.
    target_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    if (target_) renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) {
        error = std::string("no picture could be made to draw in (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

SdlVideo::~SdlVideo() {
    painter_.reset();  // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (target_) SDL_FreeSurface(target_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlVideo::Size() const {
    glm::ivec2 size{0, 0};
    SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    return size;
}

void SdlVideo::UpdateSizes() {
    glm::ivec2 window = Size();
    if (window_) SDL_GetWindowSize(window_, &window.x, &window.y);
    input_->SetSizes(window, Size());
}

void SdlVideo::Draw(const DrawList& list) {
    if (drawn_ && !stale_ && list == last_) return;
    painter_->Paint(list);
    SDL_RenderPresent(renderer_);
    last_ = list;
    drawn_ = true;
    stale_ = false;
}

bool SdlVideo::SavePng(const std::string& path, std::string& error) {
    if (!drawn_) {
        error = "nothing has been drawn yet";
        return false;
    }
    if (target_) {
        if (IMG_SavePNG(target_, path.c_str()) == 0) return true;
        error = "cannot write " + path + " (" + IMG_GetError() + ")";
        return false;
    }
    // What a window showed is gone once presented, so the last list is drawn again and read back.
    painter_->Paint(last_);
    const glm::ivec2 size = Size();
    SurfacePtr frame{SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24)};
    if (!frame || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
        error = std::string("cannot read the screen back (") + SDL_GetError() + ")";
        return false;
    }
    if (IMG_SavePNG(frame.get(), path.c_str()) == 0) return true;
    error = "cannot write " + path + " (" + IMG_GetError() + ")";
    return false;
}

bool SdlVideo::PollEvents(std::vector<PointerEvent>& pointer, std::vector<KeyEvent>& keys) {
    pointer.clear();
    keys.clear();
    if (!window_) return true;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSizes();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED)
                stale_ = true;
        }
        input_->Translate(event, pointer, keys);
    }
    return open;
}

void SdlVideo::SetTextInput(bool active) {
    if (!window_) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine::sdl

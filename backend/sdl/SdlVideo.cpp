#include "backend/sdl/SdlVideo.hpp"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>

#include "backend/sdl/Browser.hpp"
#endif
#include "backend/sdl/DrawListPainter.hpp"
#include "backend/sdl/InputTranslator.hpp"
#include "backend/sdl/RendererCanvas.hpp"
#include "backend/sdl/SdlHandles.hpp"
#include "backend/sdl/SurfaceCanvas.hpp"

namespace engine::sdl {

namespace {
const char* const kNeedNone = "; try --script or --shot, which need none";
}

SdlVideo::SdlVideo(Log& log) : log_(log), input_(std::make_unique<InputTranslator>()) {}

std::unique_ptr<SdlVideo> SdlVideo::Create(const Options& options, const std::string& fontFolder, Log& log,
                                           std::string& error) {
    std::unique_ptr<SdlVideo> video(new SdlVideo(log));
    const bool opened = options.offscreen ? video->OpenOffscreen(options, error) : video->OpenWindow(options, error);
    if (!opened) return nullptr;
    video->painter_ = std::make_unique<DrawListPainter>(*video->canvas_, fontFolder, log);
    video->UpdateSizes();
    return video;
}

bool SdlVideo::OpenWindow(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("quellmoor: no display could be opened (") + SDL_GetError() + ")" + kNeedNone;
        return false;
    }
    videoStarted_ = true;
    // With no display SDL falls back to drivers that show nothing; only someone asking for one gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "quellmoor: no display could be opened (SDL found only its " + driver + " video driver)" + kNeedNone;
        return false;
    }
    // The window's surface is then the screen itself, not a texture of a graphics driver loaded for it.
    if (!SDL_getenv("SDL_RENDER_DRIVER")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // On a phone the system's back key comes to the game, which presses the screen's back button.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int width = options.width;
    int height = options.height;
#ifdef __EMSCRIPTEN__
    // The page's canvas fills the browser's window (web/shell.html); the game's window is as big, and
    // follows it when it changes.
    double cssWidth = 0, cssHeight = 0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) == EMSCRIPTEN_RESULT_SUCCESS &&
        cssWidth >= 1 && cssHeight >= 1) {
        width = static_cast<int>(cssWidth);
        height = static_cast<int>(cssHeight);
    }
#endif
    if (options.fullscreen && !options.windowed) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Opened as big as the screen it is centred on: a window manager makes a fullscreen window fill
        // the screen, but under an X server with none the window keeps the size it was opened with while
        // SDL believes it has the screen's, and the picture would be drawn for one and cropped to the other.
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(0, &screen) == 0) {
            width = screen.w;
            height = screen.h;
        }
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags);
    if (!window_) {
        error = std::string("quellmoor: no window could be opened (") + SDL_GetError() + ")" + kNeedNone;
        return false;
    }
    // Our own drawing into the window's surface is the default: it starts fast and keeps the program
    // small (a graphics driver alone costs more memory than the whole game). A player who wants the
    // graphics card names its renderer in SDL's own setting, SDL_RENDER_DRIVER (for example "opengl").
    if (SDL_getenv("SDL_RENDER_DRIVER")) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    }
    SDL_RendererInfo info{};
    if (renderer_ && (SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE))) {
        // Our own software drawing is several times faster than SDL's software renderer.
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
#ifdef __EMSCRIPTEN__
    if (!renderer_ && (flags & SDL_WINDOW_ALLOW_HIGHDPI)) {
        // In a browser SDL's window surface has the canvas's CSS size, not its pixels: without the
        // graphics card the window opens again at that size, which the page then stretches.
        SDL_DestroyWindow(window_);
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   flags & ~SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("quellmoor: no window could be opened (") + SDL_GetError() + ")";
            return false;
        }
    }
#endif
    if (renderer_) {
        log_.Info(std::string("drawing with the ") + info.name + " renderer" +
                  (info.flags & SDL_RENDERER_PRESENTVSYNC ? " in step with the display" : ""));
        canvas_ = std::make_unique<RendererCanvas>(renderer_);
    } else {
        log_.Info("drawing in software into the window");
        auto canvas = std::make_unique<SurfaceCanvas>();
        surfaceCanvas_ = canvas.get();
        canvas_ = std::move(canvas);
    }
    // SDL starts with text entry on; it is turned on only while a text field has the focus.
    SDL_StopTextInput();
    return true;
}

bool SdlVideo::OpenOffscreen(const Options& options, std::string& error) {
    // Drawing into a surface needs no video subsystem, so this works with no display at all.
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGB888);
    if (!offscreen_) {
        error = std::string("quellmoor: no picture could be made to draw in (") + SDL_GetError() + ")";
        return false;
    }
    auto canvas = std::make_unique<SurfaceCanvas>();
    surfaceCanvas_ = canvas.get();
    canvas_ = std::move(canvas);
    return true;
}

SdlVideo::~SdlVideo() {
    painter_.reset();  // its pictures may be textures of the renderer
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (converted_) SDL_FreeSurface(converted_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlVideo::Size() const {
    glm::ivec2 size{0, 0};
    if (offscreen_)
        size = {offscreen_->w, offscreen_->h};
    else if (renderer_)
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
    else
        SDL_GetWindowSizeInPixels(window_, &size.x, &size.y);
    return size;
}

void SdlVideo::UpdateSizes() {
    glm::ivec2 window = Size();
    if (window_) SDL_GetWindowSize(window_, &window.x, &window.y);
    input_->SetSizes(window, Size());
}

SDL_Surface* SdlVideo::SoftwareTarget() {
    if (offscreen_) return offscreen_;
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen || SurfaceCanvas::Accepts(screen)) return screen;
    if (!converted_ || converted_->w != screen->w || converted_->h != screen->h) {
        if (converted_) SDL_FreeSurface(converted_);
        converted_ = SDL_CreateRGBSurfaceWithFormat(0, screen->w, screen->h, 32, SDL_PIXELFORMAT_RGB888);
    }
    return converted_;
}

void SdlVideo::Paint(const DrawList& list) {
    if (surfaceCanvas_) {
        SDL_Surface* target = SoftwareTarget();
        if (!target) return;
        surfaceCanvas_->SetTarget(target);
    }
    painter_->Paint(list);
}

void SdlVideo::WaitForEvent(int milliseconds) {
    if (window_) SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool SdlVideo::Draw(const DrawList& list) {
    if (drawn_ && !stale_ && list == last_) return false;
    Paint(list);
    if (renderer_) {
        SDL_RenderPresent(renderer_);
    } else if (window_) {
        if (converted_) SDL_BlitSurface(converted_, nullptr, SDL_GetWindowSurface(window_), nullptr);
        SDL_UpdateWindowSurface(window_);
    }
    last_ = list;
    drawn_ = true;
    stale_ = false;
    return true;
}

bool SdlVideo::SavePng(const std::string& path, std::string& error) {
    if (!drawn_) {
        error = "nothing has been drawn yet";
        return false;
    }
    SurfacePtr frame;
    if (renderer_) {
        // What the renderer showed is gone once presented, so the last list is drawn again and read back.
        Paint(last_);
        const glm::ivec2 size = Size();
        frame.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
        if (!frame ||
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, frame->pixels, frame->pitch) != 0) {
            error = std::string("cannot read the screen back (") + SDL_GetError() + ")";
            return false;
        }
    }
    SDL_Surface* picture = frame ? frame.get() : SoftwareTarget();
    if (picture && IMG_SavePNG(picture, path.c_str()) == 0) return true;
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
            const Uint8 what = event.window.event;
            const bool resized = what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESIZED;
            if (resized) UpdateSizes();
            if (resized || what == SDL_WINDOWEVENT_EXPOSED) stale_ = true;
        }
        input_->Translate(event, pointer, keys);
    }
    return open;
}

float SdlVideo::HeldHorizontal() const {
    if (!window_ || SDL_IsTextInputActive()) return 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool left = keys[SDL_SCANCODE_LEFT] || keys[SDL_SCANCODE_A];
    const bool right = keys[SDL_SCANCODE_RIGHT] || keys[SDL_SCANCODE_D];
    return static_cast<float>(right) - static_cast<float>(left);
}

float SdlVideo::HeldVertical() const {
    if (!window_ || SDL_IsTextInputActive()) return 0;
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const bool down = keys[SDL_SCANCODE_DOWN] || keys[SDL_SCANCODE_S];
    const bool up = keys[SDL_SCANCODE_UP] || keys[SDL_SCANCODE_W];
    return static_cast<float>(up) - static_cast<float>(down);
}

void SdlVideo::SetTextInput(bool active) {
    if (!window_) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
    browser::ShowKeyboard(active);
#endif
}

}  // namespace engine::sdl

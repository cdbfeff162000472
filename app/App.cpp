#include "app/App.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/DataFolders.hpp"
#include "app/FolderLock.hpp"
#include "app/SceneTable.hpp"
#include "app/ScriptRunner.hpp"
#include "backend/sdl/FontTextMeasurer.hpp"
#ifdef __EMSCRIPTEN__
#include "backend/sdl/Browser.hpp"
#endif
#include "backend/sdl/MessageBox.hpp"
#include "backend/sdl/SdlMixer.hpp"
#include "backend/sdl/SdlPlatform.hpp"
#include "backend/sdl/SdlVideo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/store/SqliteStore.hpp"
#include "engine/ui/DrawList.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/TextInput.hpp"
#include "engine/ui/UiSpace.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
/// A frame longer than this (a stall, a suspended laptop) counts as this long.
constexpr float kLongestFrame = 0.1f;

/// True when the picture changed and was drawn. `changesAt` gets the game time at which the picture
/// changes by itself (infinity when only the game changes it).
bool Draw(engine::Engine& engine, engine::sdl::SdlVideo& video, engine::DrawList& list, double* changesAt = nullptr) {
    engine.screenSize = video.Size();
    const double at = engine::BuildDrawList(engine, list);
    if (changesAt) *changesAt = at;
    return video.Draw(list);
}

/// A finger needs a control this many CSS pixels across, and an eye a text this many tall, on a phone.
constexpr float kLeastControl = 48;
constexpr float kLeastText = 12;

/// Draws and saves a picture of the screen, and names on stderr every button or text the layout cuts off
/// at the screen's edge, every text that overflows its own box, and every control or text too small for
/// a finger or an eye at `pixelRatio` screen pixels to a CSS pixel, for people checking how a scene fits
/// a screen shape.
bool SavePicture(engine::Engine& engine, engine::sdl::SdlVideo& video, const std::string& path, float pixelRatio,
                 std::string& error) {
    engine::DrawList list;
    Draw(engine, video, list);
    const glm::ivec2 size = engine.screenSize;
    for (const engine::SceneObject* object : engine::CutOffAtScreenEdge(engine))
        std::fprintf(stderr, "quellmoor: %s is cut off at the edge of the %dx%d screen\n", object->Path().c_str(), size.x,
                     size.y);
    for (const engine::TextOverflow& overflow : engine::OverflowingTexts(engine)) {
        if (overflow.widthNeeded > overflow.widthRoom)
            std::fprintf(stderr, "quellmoor: %s overflows its box (needs %d px across, room for %d)\n",
                         overflow.object->Path().c_str(), overflow.widthNeeded, overflow.widthRoom);
        else
            std::fprintf(stderr, "quellmoor: %s overflows its box (needs %d lines, room for %d)\n",
                         overflow.object->Path().c_str(), overflow.linesNeeded, overflow.linesRoom);
    }
    for (const engine::TooSmall& small : engine::TooSmallOnScreen(engine, kLeastControl * pixelRatio, kLeastText * pixelRatio)) {
        const float css = small.pixels / pixelRatio;
        if (small.text)
            std::fprintf(stderr, "quellmoor: %s is too small to read (%.1f px tall, at least %.0f)\n",
                         small.object->Path().c_str(), css, kLeastText);
        else
            std::fprintf(stderr, "quellmoor: %s is too small to press (%.1f px on its shorter side, at least %.0f)\n",
                         small.object->Path().c_str(), css, kLeastControl);
    }
    return video.SavePng(path, error);
}

/// When the program began to run: its static data is set up before main, once the system has loaded it
/// and its libraries (a millisecond or two). Not the kernel's process start time, which an exec keeps:
/// started by a script that builds it first and then execs it, the game would count the build too.
const Clock::time_point kProgramStart = Clock::now();

double MillisecondsSinceStart() {
    return std::chrono::duration<double, std::milli>(Clock::now() - kProgramStart).count();
}

/// Hands the memory that pictures dropped from the caches left free back to the system, so that a menu
/// sitting still holds only what it shows.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool WantsText(engine::Engine& engine) {
    const auto* dispatcher = engine.FindComponent<engine::PointerDispatcher>();
    return dispatcher && dispatcher->Focused();
}

/// The interactive loop, one frame at a time: real time, drawing only when the picture changed. The
/// desktop runs the frames itself and sleeps between them; the browser calls one frame per display
/// refresh.
class PlayLoop {
public:
    PlayLoop(engine::Engine& engine, engine::sdl::SdlVideo& video) : engine_(engine), video_(video) {}

    /// Takes the events, steps the game and draws; false once the player closed the game.
    bool Frame() {
        frameStart_ = Clock::now();
        if (engine_.GetPlatform().QuitRequested() || !video_.PollEvents(pointer_, keys_)) return false;
        for (const auto& event : pointer_) engine_.PostPointer(event);
        for (const auto& event : keys_) engine_.PostKey(event);
        engine_.axes.SetHeld(video_.HeldHorizontal(), video_.HeldVertical());
        const float seconds = std::chrono::duration<float>(frameStart_ - last_).count();
        last_ = frameStart_;
        engine_.screenSize = video_.Size();
        if (!clockHeld_) engine_.Step(std::min(seconds, longest_));
        if (const bool wants = WantsText(engine_); wants != typing_) {
            typing_ = wants;
            video_.SetTextInput(typing_);
        }
        drew_ = Draw(engine_, video_, list_, &changesAt_);
        if (!shown_) {
            shown_ = true;
            engine_.log.Info("first frame on screen " + std::to_string(static_cast<int>(MillisecondsSinceStart())) +
                             " ms after start");
        }
        drewSinceIdle_ = drewSinceIdle_ || drew_;
        return true;
    }

    /// Sleeps until the next frame is due: a frame period while anything moves, else until an event,
    /// a routine falls due or the caret blinks (giving back what the frames freed first).
    void WaitForNextFrame() {
        if (drew_ || !pointer_.empty() || !keys_.empty() || engine_.WantsSteps()) {
            longest_ = kLongestFrame;
            std::this_thread::sleep_until(frameStart_ + kFramePeriod);
            return;
        }
        if (std::exchange(drewSinceIdle_, false)) ReturnFreedMemory();
        const double due = std::min(engine_.NextRoutineWake(), changesAt_);
        const double gap = engine_.clock.timeScale > 0 ? (due - engine_.clock.time) / engine_.clock.timeScale : INFINITY;
        // After a wait for nothing to happen, the next step may cover the whole wait.
        longest_ = std::isfinite(gap) ? std::max(static_cast<float>(gap) + kLongestFrame, kLongestFrame) : kLongestFrame;
        video_.WaitForEvent(std::isfinite(gap) ? static_cast<int>(std::clamp(std::ceil(gap * 1000), 0.0, 3.6e6)) : -1);
    }

    /// While held, frames take events and draw but game time stands still: a program driving the game
    /// line by line owns the clock.
    void HoldClock(bool held) { clockHeld_ = held; }

private:
    engine::Engine& engine_;
    engine::sdl::SdlVideo& video_;
    engine::DrawList list_;
    std::vector<engine::PointerEvent> pointer_;
    std::vector<engine::KeyEvent> keys_;
    Clock::time_point frameStart_;
    Clock::time_point last_ = Clock::now();
    float longest_ = kLongestFrame;
    double changesAt_ = 0;
    bool typing_ = false;
    bool shown_ = false;
    bool drew_ = false;
    bool drewSinceIdle_ = false;
    bool clockHeld_ = false;
};

/// What a run of the game holds, kept on the heap: in the browser the frames run after the code that
/// made it has left, and its stack is reused by then.
struct Session {
    explicit Session(const std::string& playerFolder) : folderLock(playerFolder) {}
    FolderLock folderLock;  // two copies on one folder would each write over what the other stored
    engine::DrawList captureList;  // outlives the engine, whose platform draws with it
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::sdl::SdlVideo> video;
};

int Play(const std::shared_ptr<Session>& session) {
#ifdef __EMSCRIPTEN__
    // The page calls one frame per display refresh; a program in the page may drive the game by lines.
    auto loop = std::make_shared<PlayLoop>(*session->engine, *session->video);
    auto runner = std::make_shared<ScriptRunner>(*session->engine, [session](const std::string& path, std::string& error) {
        return SavePicture(*session->engine, *session->video, path, engine::sdl::browser::PixelRatio(), error);
    });
    engine::sdl::browser::RunFrames([session, loop] { return loop->Frame(); },
                                    {.ask = [runner](const std::string& line) { return ScriptRunner::Reply(runner->RunLine(line)); },
                                     .holdClock = [loop](bool held) { loop->HoldClock(held); }});
#else
    PlayLoop loop(*session->engine, *session->video);
    while (loop.Frame()) loop.WaitForNextFrame();
    return 0;
#endif
}

int Shot(engine::Engine& engine, engine::sdl::SdlVideo& video, const Options& options) {
    engine.screenSize = video.Size();
    for (int i = 0, steps = static_cast<int>(options.after / kFixedFrame + 0.5); i < steps; ++i) engine.Step(kFixedFrame);
    if (options.after == 0) engine.Step(0);
    std::string error;
    if (!SavePicture(engine, video, options.shot, options.pixelRatio, error)) {
        std::fprintf(stderr, "quellmoor: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

int Script(engine::Engine& engine, engine::sdl::SdlVideo& video, const Options& options) {
    const bool served = options.script == "-";
    std::string problem;
    const auto text = served ? std::optional<std::string>("") : ScriptRunner::ReadFile(options.script, problem);
    if (!text) {
        std::fprintf(stderr, "quellmoor: %s\n", problem.c_str());
        return 2;
    }
    engine::DrawList list;
    engine.screenSize = video.Size();
    const bool watching = !video.Offscreen();
    ScriptRunner runner(
        engine,
        [&](const std::string& path, std::string& error) {
            return SavePicture(engine, video, path, options.pixelRatio, error);
        },
        [&] {
            if (!watching) return;
            std::vector<engine::PointerEvent> ignoredPointer;
            std::vector<engine::KeyEvent> ignoredKeys;
            video.PollEvents(ignoredPointer, ignoredKeys);
            Draw(engine, video, list);
            std::this_thread::sleep_for(kFramePeriod);
        });
    if (served) return runner.Serve(std::cin, std::cout) ? 0 : 1;
    std::istringstream file(*text);
    const bool held = runner.Run(file, std::cout);
    std::cout << (held ? "script passed: every expectation held\n" : "script failed\n");
    return held ? 0 : 1;
}

}  // namespace

int RunApp(const Options& options, const char* argv0) {
    const std::string resources = DataFolders::Resources(options.resourceDir, argv0);
    if (resources.empty())
        std::fprintf(stderr, "quellmoor: the game's data folder was not found; run it from its build or install it\n");
    std::string folderError;
    const std::string playerFolder = DataFolders::Player(options.dataDir, folderError);
    if (playerFolder.empty()) std::fprintf(stderr, "quellmoor: %s\n", folderError.c_str());
    const auto session = std::make_shared<Session>(playerFolder);
    if (!playerFolder.empty() && session->folderLock.HeldElsewhere()) {
        std::fprintf(stderr, "quellmoor: the game is already open on the data folder %s; only one copy may use it at a time\n",
                     playerFolder.c_str());
        if (options.script.empty() && options.shot.empty())
            engine::sdl::ShowErrorBox("Quellmoor", "Quellmoor is already open.\nQuellmoor já está aberto.\nQuellmoor ya está abierto.");
        return 3;
    }

    engine::EngineServices services;
    services.resources = engine::Resources(resources);
    session->engine = std::make_unique<engine::Engine>(std::move(services));
    engine::Engine& engine = *session->engine;
    const char* verbose = std::getenv("QUELLMOOR_VERBOSE");
    engine.log.SetVerbose(options.verbose || (verbose && *verbose && std::string(verbose) != "0"));
    engine.random.Seed(options.seed ? *options.seed : static_cast<std::uint32_t>(Clock::now().time_since_epoch().count()));
    if (!playerFolder.empty())
        engine.OpenStoreWhenNeeded([&engine, file = playerFolder + "/save.db"] {
            auto store = engine::SqliteStore::Open(file, engine.log);
#ifdef __EMSCRIPTEN__
            store->CopyAfterEachWrite(engine::sdl::browser::SaveCopier());
            engine::sdl::browser::KeepSaves();  // a damaged file set aside stays aside
#endif
            return store;
        });
    else
        engine.SetStore(std::make_unique<engine::MemoryStore>(false));

    const bool headless = (!options.script.empty() || !options.shot.empty()) && !options.windowed;
    engine::sdl::SdlVideo::Options screen;
    if (options.width > 0) {
        screen.width = options.width;
        screen.height = options.height;
    } else if (headless) {
        screen.width = 1920;
        screen.height = 1080;
    }
    screen.fullscreen = options.fullscreen;
    screen.windowed = options.windowed;
    screen.offscreen = headless;
    std::string error;
    session->video = engine::sdl::SdlVideo::Create(screen, engine.GetResources().Path("fonts"), engine.log, error);
    auto& video = session->video;
    if (!video) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!options.mute && !headless) engine.SetMixer(engine::sdl::SdlMixer::Open(engine.log));
    engine.SetTextMeasurer(engine::sdl::MakeFontTextMeasurer(engine.GetResources().Path("fonts"), engine.log));
    engine.SetPlatform(std::make_unique<engine::sdl::SdlPlatform>(
        *video, engine.log, engine.GetResources().Path("help"), [&engine, &video = *video, &captureList = session->captureList] { Draw(engine, video, captureList); }));
    engine.persistentFolder = playerFolder;

    RegisterScenes(engine);
#ifdef __EMSCRIPTEN__
    // The page brings each game's files when it opens (web/packs.js); its scenes wait for them.
    engine.sceneFiles = [](const std::string& scene) { return engine::sdl::browser::SceneFiles(SceneWaitedFor(scene)); };
    engine::sdl::browser::OnFilesArrived([&engine] { engine.FilesArrived(); });
#endif
    engine.screenSize = video->Size();
    engine.Load(options.scene.empty() ? "Intro" : options.scene);
    if (engine.LoadedScenes().empty()) {
        std::fprintf(stderr, "quellmoor: the scene \"%s\" could not be opened\n", options.scene.c_str());
        return 1;
    }
    if (!options.shot.empty()) return Shot(engine, *video, options);
    if (!options.script.empty()) return Script(engine, *video, options);
    return Play(session);
}

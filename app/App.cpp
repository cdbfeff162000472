#include "app/App.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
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

/// Draws and saves a picture of the screen, and names on stderr every button or text the layout cuts off
/// at the screen's edge and every text that overflows its own box, for people checking how a scene fits
/// a screen shape.
bool SavePicture(engine::Engine& engine, engine::sdl::SdlVideo& video, const std::string& path, std::string& error) {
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

/// The interactive loop: real time, drawing only when the picture changed.
int Play(engine::Engine& engine, engine::sdl::SdlVideo& video) {
    engine::DrawList list;
    std::vector<engine::PointerEvent> pointer;
    std::vector<engine::KeyEvent> keys;
    bool typing = false;
    bool shown = false;
    // After a wait for nothing to happen, the next step may cover the whole wait, up to this long.
    float longest = kLongestFrame;
    bool drewSinceIdle = false;
    auto last = Clock::now();
    while (!engine.GetPlatform().QuitRequested()) {
        const auto frameStart = Clock::now();
        pointer.clear();
        keys.clear();
        if (!video.PollEvents(pointer, keys)) break;
        for (const auto& event : pointer) engine.PostPointer(event);
        for (const auto& event : keys) engine.PostKey(event);
        engine.axes.SetHeld(video.HeldHorizontal(), video.HeldVertical());
        const float seconds = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        engine.screenSize = video.Size();
        engine.Step(std::min(seconds, longest));
        if (const bool wants = WantsText(engine); wants != typing) {
            typing = wants;
            video.SetTextInput(typing);
        }
        double changesAt = 0;
        const bool drew = Draw(engine, video, list, &changesAt);
        if (!shown) {
            shown = true;
            engine.log.Info("first frame on screen " + std::to_string(static_cast<int>(MillisecondsSinceStart())) +
                            " ms after start");
        }
        drewSinceIdle = drewSinceIdle || drew;
        if (drew || !pointer.empty() || !keys.empty() || engine.WantsSteps()) {
            longest = kLongestFrame;
            std::this_thread::sleep_until(frameStart + kFramePeriod);
            continue;
        }
        // Nothing moves: give back what the frames freed, then sleep until an event, or until a
        // routine is due or the caret blinks.
        if (std::exchange(drewSinceIdle, false)) ReturnFreedMemory();
        const double due = std::min(engine.NextRoutineWake(), changesAt);
        const double gap = engine.clock.timeScale > 0 ? (due - engine.clock.time) / engine.clock.timeScale : INFINITY;
        longest = std::isfinite(gap) ? std::max(static_cast<float>(gap) + kLongestFrame, kLongestFrame) : kLongestFrame;
        video.WaitForEvent(std::isfinite(gap) ? static_cast<int>(std::clamp(std::ceil(gap * 1000), 0.0, 3.6e6)) : -1);
    }
    return 0;
}

int Shot(engine::Engine& engine, engine::sdl::SdlVideo& video, const Options& options) {
    engine.screenSize = video.Size();
    for (int i = 0, steps = static_cast<int>(options.after / kFixedFrame + 0.5); i < steps; ++i) engine.Step(kFixedFrame);
    if (options.after == 0) engine.Step(0);
    std::string error;
    if (!SavePicture(engine, video, options.shot, error)) {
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
        [&](const std::string& path, std::string& error) { return SavePicture(engine, video, path, error); },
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
    // Two copies on one folder would each write over what the other stored.
    const FolderLock folderLock(playerFolder);
    if (!playerFolder.empty() && folderLock.HeldElsewhere()) {
        std::fprintf(stderr, "quellmoor: the game is already open on the data folder %s; only one copy may use it at a time\n",
                     playerFolder.c_str());
        if (options.script.empty() && options.shot.empty())
            engine::sdl::ShowErrorBox("Quellmoor", "Quellmoor is already open.\nQuellmoor já está aberto.\nQuellmoor ya está abierto.");
        return 3;
    }

    engine::DrawList captureList;  // outlives the engine, whose platform draws with it
    engine::EngineServices services;
    services.resources = engine::Resources(resources);
    engine::Engine engine(std::move(services));
    engine.random.Seed(options.seed ? *options.seed : static_cast<std::uint32_t>(Clock::now().time_since_epoch().count()));
    if (!playerFolder.empty())
        engine.OpenStoreWhenNeeded([&engine, file = playerFolder + "/save.db"] { return engine::SqliteStore::Open(file, engine.log); });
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
    auto video = engine::sdl::SdlVideo::Create(screen, engine.GetResources().Path("fonts"), engine.log, error);
    if (!video) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (!options.mute && !headless) engine.SetMixer(engine::sdl::SdlMixer::Open(engine.log));
    engine.SetTextMeasurer(engine::sdl::MakeFontTextMeasurer(engine.GetResources().Path("fonts"), engine.log));
    engine.SetPlatform(std::make_unique<engine::sdl::SdlPlatform>(
        *video, engine.log, engine.GetResources().Path("help"), [&engine, &video = *video, &captureList] { Draw(engine, video, captureList); }));
    engine.persistentFolder = playerFolder;

    RegisterScenes(engine);
    engine.screenSize = video->Size();
    engine.Load(options.scene.empty() ? "Intro" : options.scene);
    if (engine.LoadedScenes().empty()) {
        std::fprintf(stderr, "quellmoor: the scene \"%s\" could not be opened\n", options.scene.c_str());
        return 1;
    }
    if (!options.shot.empty()) return Shot(engine, *video, options);
    if (!options.script.empty()) return Script(engine, *video, options);
    return Play(engine, *video);
}

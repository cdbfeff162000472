#include "app/App.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include <unistd.h>
#include <thread>

#include "app/DataFolders.hpp"
#include "app/SceneTable.hpp"
#include "app/ScriptRunner.hpp"
#include "backend/sdl/FontTextMeasurer.hpp"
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
/// While nothing on screen moves and no input comes, the game steps this often (an event wakes it at
/// once), so that a menu that sits still costs almost nothing.
constexpr int kIdleWaitMilliseconds = 100;

/// True when the picture changed and was drawn.
bool Draw(engine::Engine& engine, engine::sdl::SdlVideo& video, engine::DrawList& list) {
    engine.screenSize = video.Size();
    engine::BuildDrawList(engine, list);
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

/// Milliseconds since the process started, from the kernel's own record (Linux); -1 elsewhere.
double MillisecondsSinceStart() {
    std::ifstream stat("/proc/self/stat");
    std::ifstream uptime("/proc/uptime");
    std::string text;
    double upSeconds = 0;
    if (!std::getline(stat, text) || !(uptime >> upSeconds)) return -1;
    // Field 22 (start time in clock ticks since boot) comes 20 fields after the command's closing ")".
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field;) ++i;
    double ticks = 0;
    if (!(fields >> ticks)) return -1;
    return (upSeconds - ticks / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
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
    auto last = Clock::now();
    while (!engine.GetPlatform().QuitRequested()) {
        const auto frameStart = Clock::now();
        pointer.clear();
        keys.clear();
        if (!video.PollEvents(pointer, keys)) break;
        for (const auto& event : pointer) engine.PostPointer(event);
        for (const auto& event : keys) engine.PostKey(event);
        const float seconds = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        engine.screenSize = video.Size();
        engine.Step(std::min(seconds, kLongestFrame));
        if (const bool wants = WantsText(engine); wants != typing) {
            typing = wants;
            video.SetTextInput(typing);
        }
        const bool drew = Draw(engine, video, list);
        if (!shown) {
            shown = true;
            engine.log.Info("first frame on screen " + std::to_string(static_cast<int>(MillisecondsSinceStart())) +
                            " ms after start");
        }
        if (drew || !pointer.empty() || !keys.empty())
            std::this_thread::sleep_until(frameStart + kFramePeriod);
        else
            video.WaitForEvent(kIdleWaitMilliseconds);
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
    std::string problem;
    const auto text = ScriptRunner::ReadFile(options.script, problem);
    if (!text) {
        std::fprintf(stderr, "quellmoor: %s\n", problem.c_str());
        return 2;
    }
    std::istringstream file(*text);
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

    engine::DrawList captureList;  // outlives the engine, whose platform draws with it
    engine::EngineServices services;
    services.resources = engine::Resources(resources);
    engine::Engine engine(std::move(services));
    engine.random.Seed(static_cast<std::uint32_t>(Clock::now().time_since_epoch().count()));
    if (!playerFolder.empty())
        engine.OpenStoreWhenNeeded([&engine, file = playerFolder + "/save.db"] { return engine::SqliteStore::Open(file, engine.log); });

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
        *video, engine.log, [&engine, &video = *video, &captureList] { Draw(engine, video, captureList); }));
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

#pragma once
// What only the browser build has: the page's frame loop, its pages and keyboard, and lasting storage.
#include <functional>
#include <string>

#include "engine/store/SqliteStore.hpp"
#include "engine/core/Scene.hpp"

namespace engine::sdl::browser {

/// What a program in the page (a test robot) may do with the running game.
struct Automation {
    /// Plays one line of the game's script and answers as `--script -` does.
    std::function<std::string(const std::string& line)> ask;
    /// Stops or restarts game time while the program drives the game line by line.
    std::function<void(bool held)> holdClock;
};

/// Hands `frame` to the page, which calls it once per display refresh until it answers false; then tells
/// the page the game has closed. Never returns: what the caller holds stays alive for the frames. The
/// time each frame takes is kept for the page (`quellmoor_frame_time`).
[[noreturn]] void RunFrames(std::function<bool()> frame, Automation automation);

/// Whether the page holds the files `scene` needs: each game's pictures and clips come in a pack the page
/// fetches when first asked for, the cover showing its progress, or before in the background (web/packs.js).
engine::SceneFiles SceneFiles(const std::string& scene);

/// Runs `arrived` each time a pack the game waited for (or any pack) came or failed.
void OnFilesArrived(std::function<void()> arrived);

/// Opens `address` in a new tab: a page of the game's own help folder `pagesFolder` (a file:// address)
/// as the copy served beside the game's page, anything else as it is.
void OpenPage(const std::string& address, const std::string& pagesFolder);

/// Offers the saved picture `file` as a download, and puts `text` on the clipboard where the page may.
void OfferDownload(const std::string& file, const std::string& text);

/// Brings up the device's on-screen keyboard while a text field has the focus.
void ShowKeyboard(bool shown);

/// The page's screen pixels to a CSS pixel (the device pixel ratio).
float PixelRatio();

/// Copies the save folder to the browser's lasting storage (soon after, without waiting for it).
void KeepSaves();

/// What copies the store's file to the browser's lasting storage after each write: KeepSaves, counting
/// the write as lost should the copy that carries it fail.
engine::SqliteStore::Copier SaveCopier();

}  // namespace engine::sdl::browser

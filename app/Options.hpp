#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The command line of the game.
struct Options {
    bool fullscreen = false;
    bool windowed = false;
    bool mute = false;
    bool help = false;
    bool version = false;
    /// The scenes' debug lines go to stderr too (also with QUELLMOOR_VERBOSE set to anything but 0).
    bool verbose = false;
    /// Folder of the save file and screenshots (default: the user's data folder).
    std::string dataDir;
    /// Folder of content, clips and fonts (default: found next to the program).
    std::string resourceDir;
    /// First scene instead of "Intro".
    std::string scene;
    std::string shot;
    double after = 0;
    /// The script file, or "-" for lines from standard input, each answered at once.
    std::string script;
    /// Seeds the game's random source, so that every run shuffles the same (default: the clock).
    std::optional<std::uint32_t> seed;
    int width = 0;
    int height = 0;
    /// Screen pixels to a CSS pixel (3 on many phones): the pictures' checks measure controls and texts
    /// in CSS pixels.
    float pixelRatio = 1;
};

/// Reads the arguments; on a mistake returns nothing and sets `error` to a one-line message.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);
/// The text of --help.
std::string UsageText();

/*
 * Turns the command line into an Options value and holds the help text. ParseOptions walks the
 * arguments once, left to right, with ParseSeed and ParseSize checking the two values that have a
 * format of their own. The first mistake ends the walk with an empty result and a one-line message
 * in `error`; conflicts between options are looked for only after the walk. Options that aren't
 * given keep the defaults from the struct, which RunApp reads as "not chosen", such as a width of
 * 0 or an empty scene.
 */
#include "app/Options.hpp"

#include <cstdlib>

namespace {
bool ParseSeed(const std::string& text, std::uint32_t& seed) {
    // Digits only, because strtoull would also take a sign or leading blanks and would turn "-1"
    // into a huge number. Ten digits at most keep the value far below the 64-bit limit, so the
    // range check below sees the real number: 4294967295 passes, 4294967296 doesn't.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) return false;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull) return false;
    seed = static_cast<std::uint32_t>(value);
    return true;
}

// Leaves `width` and `height` alone unless both numbers are good.
bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    // The first number must end exactly at the 'x': "1920x1080" stops at index 4, where the 'x'
    // is, while "19a20x1080" stops at index 2 and is refused.
    if (end != text.c_str() + x) return false;
    const long h = std::strtol(text.c_str() + x + 1, &end, 10);
    // The lower bound also catches a missing number, which strtol reads as 0: "x1080" and "1920x"
    // both fail here.
    if (*end != '\0' || w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    // Starts at 1 to skip the program's name. An option given twice keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves `i` onto it, so that the loop
        // doesn't read it as an option. It is taken as it stands, which lets "--script -" through.
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value (see --help)";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--fullscreen") options.fullscreen = true;
        else if (arg == "--windowed") options.windowed = true;
        else if (arg == "--mute") options.mute = true;
        else if (arg == "--help" || arg == "-h") options.help = true;
        else if (arg == "--version") options.version = true;
        else if (arg == "--verbose") options.verbose = true;
        else if (arg == "--data") { if (!value(options.dataDir)) return std::nullopt; }
        else if (arg == "--resources") { if (!value(options.resourceDir)) return std::nullopt; }
        else if (arg == "--scene") { if (!value(options.scene)) return std::nullopt; }
        else if (arg == "--shot") { if (!value(options.shot)) return std::nullopt; }
        else if (arg == "--script") { if (!value(options.script)) return std::nullopt; }
        else if (arg == "--after") {
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            options.after = std::strtod(text.c_str(), &end);
            // Trailing text such as the "s" of "2.5s" is refused. The upper limit bounds the work
            // of Shot, which steps 1/60 s at a time: 2.5 gives 150 steps, 3600 about 216000.
            if (*end != '\0' || options.after < 0 || options.after > 3600) {
                error = "--after needs a number of seconds, such as 2.5";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            std::uint32_t seed = 0;
            if (!ParseSeed(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            // Set only when given, so that a seed of 0 still differs from no seed, for which
            // RunApp uses the clock.
            options.seed = seed;
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, such as 1920x1080";
                return std::nullopt;
            }
        } else if (arg == "--pixel-ratio") {
            if (!value(text)) return std::nullopt;
            char* end = nullptr;
            options.pixelRatio = std::strtof(text.c_str(), &end);
            // Written as a negated range so that "nan", which strtof accepts and which fails both
            // comparisons, is refused too. SavePicture divides by this ratio, so it must stay
            // above zero.
            if (text.empty() || *end != '\0' || !(options.pixelRatio >= 0.5f && options.pixelRatio <= 8)) {
                error = "--pixel-ratio needs the screen's pixels to a CSS pixel, from 0.5 to 8, such as 3";
                return std::nullopt;
            }
        } else {
            // Names are compared whole, so "--seed=5" lands here as well as a stray word.
            error = "unknown option " + arg + " (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the order of the two options doesn't matter.
    if (options.fullscreen && options.windowed) {
        error = "--fullscreen and --windowed cannot be used together";
        return std::nullopt;
    }
    // RunApp looks at the shot first, so with both given the script would never run.
    if (!options.shot.empty() && !options.script.empty()) {
        error = "--shot and --script cannot be used together (a script takes its own shots)";
        return std::nullopt;
    }
    return options;
}

// The seed range is repeated here, in ParseOptions' message and in ParseSeed's check; change them
// together.
std::string UsageText() {
    return "Usage: quellmoor [OPTION]...\n"
           "A touch-screen game for young learners of English.\n\n"
           "  --fullscreen           fill the screen\n"
           "  --windowed             play in a window (the default on the desktop)\n"
           "  --mute                 play without sound\n"
           "  --data DIR             keep the save file and screenshots in DIR\n"
           "  --resources DIR        read content, clips and fonts from DIR\n"
           "  --size WIDTHxHEIGHT    size of the window or picture in pixels\n"
           "  --scene NAME           start in the scene NAME instead of the intro\n"
           "  --shot FILE.png        with --scene: save a picture of the scene and quit\n"
           "  --after SECONDS        with --shot: let the scene run this long first\n"
           "  --pixel-ratio R        with --shot or --script: screen pixels to a CSS pixel (3 on\n"
           "                         many phones), for the checks that controls and texts are big enough\n"
           "  --script FILE          play the actions in FILE and check its expectations\n"
           "                         (no window unless --windowed; see docs/scripting.md)\n"
           "  --script -             play lines from standard input, answering each at once\n"
           "  --seed N               shuffle the same way on every run (N from 0 to 4294967295)\n"
           "  --verbose              also write the scenes' debug lines to standard error\n"
           "                         (as QUELLMOOR_VERBOSE=1 in the environment does)\n"
           "  --version              print the version and quit\n"
           "  --help                 print this help and quit\n";
}

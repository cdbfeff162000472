// Reads the bytes as a script, line by line, trapping when a line is read into a wait or a point
// that the game could not play (a number that is not finite or out of range).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/ScriptLine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string text; std::getline(script, text);) {
        ScriptLine line;
        std::string error;
        if (!ScriptLine::Read(text, line, error)) {
            if (error.empty()) __builtin_trap();
            continue;
        }
        const bool playable = std::isfinite(line.seconds) && line.seconds >= 0 &&
                              line.seconds <= ScriptLine::kLongestWait && std::isfinite(line.x) &&
                              std::isfinite(line.y);
        if (!playable) __builtin_trap();
    }
    return 0;
}

// quellmoor_content: the build's content tool.
//   quellmoor_content voice DATA_DIR   make the clips of every content file into DATA_DIR/clips
//   quellmoor_content check DATA_DIR   check the content and its clips; exit 1 on any problem
//   quellmoor_content hear DATA_DIR FIGURES [--record] [--lines]
//                                      the speech check: what pocketsphinx hears of every spoken clip,
//                                      held against the figures recorded in FIGURES; exit 1 when worse
// The clips are made once per machine into the clip cache ($QUELLMOOR_CLIP_CACHE, else
// ~/.cache/quellmoor/clips), which keeps what the speech check heard too.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "engine/resource/Resources.hpp"
#include "tools/CheckData.hpp"
#include "tools/ClipCache.hpp"
#include "tools/MakeClips.hpp"
#include "tools/SpeechCheck.hpp"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: quellmoor_content voice|check DATA_DIR\n"
                 "       quellmoor_content hear DATA_DIR FIGURES [--record] [--lines]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string command = arguments.empty() ? "" : arguments[0];
    bool record = false, everyLine = false;
    if (command == "hear") {
        if (arguments.size() < 3) return Usage();
        for (std::size_t i = 3; i < arguments.size(); ++i) {
            if (arguments[i] == "--record")
                record = true;
            else if (arguments[i] == "--lines")
                everyLine = true;
            else
                return Usage();
        }
    } else if ((command != "voice" && command != "check") || arguments.size() != 2) {
        return Usage();
    }
    const engine::Resources data(arguments[1]);
    try {
        if (command == "voice") {
            tools::MakeClips(data, tools::ClipCacheFolder());
            return 0;
        }
        if (command == "hear")
            return tools::SpeechCheck(data, tools::ClipCacheFolder(), arguments[2], record, everyLine) ? 0 : 1;
        return tools::CheckData(data) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

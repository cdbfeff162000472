// quellmoor_content: the build's content tool.
//   quellmoor_content voice DATA_DIR   make the clips of every content file into DATA_DIR/clips
//   quellmoor_content check DATA_DIR   check the content and its clips; exit 1 on any problem
#include <cstdio>
#include <exception>
#include <string>

#include "engine/resource/Resources.hpp"
#include "tools/CheckData.hpp"
#include "tools/MakeClips.hpp"

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command != "voice" && command != "check") {
        std::fprintf(stderr, "usage: quellmoor_content voice|check DATA_DIR\n");
        return 2;
    }
    const engine::Resources data(argv[2]);
    try {
        if (command == "voice") {
            tools::MakeClips(data);
            return 0;
        }
        return tools::CheckData(data) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

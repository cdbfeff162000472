// Reads the bytes as each shipped content file and as a file without rules, then runs the rules and
// collects the clip references. The only error that may come out is engine::ContentError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/rules/SharedRules.hpp"
#include "content/rules/ShippedRules.hpp"
#include "engine/resource/ContentFile.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {

const char* const kEffects = R"({"click": "synth 0.05 sine 880", "pop": "synth 0.1 sine 660",
  "right": "synth 0.2 sine 523", "wrong": "synth 0.2 triangle 220", "whoosh": "synth 0.3 pinknoise",
  "pass": "synth 0.5 sine 784", "fail": "synth 0.5 triangle 330", "flip": "synth 0.1 sine 440",
  "tick": "synth 0.02 sine 1000"})";

void Check(const std::string& path, const std::string& text, const engine::ContentFile& effects) {
    try {
        const auto file = engine::ContentFile::Parse(path, text);
        engine::CheckContent(ShippedContentRules(), file, effects);
        for (const auto& name : file.Fields()) file.Has(name);
    } catch (const engine::ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto effects = engine::ContentFile::Parse(kEffectsFile, kEffects);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& rule : ShippedContentRules()) Check(rule.file, text, effects);
    Check("content/game99.json", text, effects);
    return 0;
}

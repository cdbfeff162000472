#include "tools/CheckData.hpp"

#include <cstdio>
#include <stdexcept>

#include "content/rules/SharedRules.hpp"
#include "content/rules/ShippedRules.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentRules.hpp"
#include "tools/ContentPaths.hpp"
#include "tools/Voices.hpp"

namespace tools {

namespace {

/// Returns the number of clips checked; throws ContentError at the file's first problem.
std::size_t CheckFile(const engine::Resources& data, const std::string& path, const engine::ContentFile& effects,
                      const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(data, path);
    engine::CheckContent(ShippedContentRules(), file, effects);
    const auto references = engine::ClipReferences(file, effects.File());
    for (const auto& reference : references) {
        if (reference.text.rfind(engine::kEffectPrefix, 0) != 0) {
            try {
                SplitVoice(reference.text);
            } catch (const std::invalid_argument& error) {
                throw reference.record.Error(reference.field, error.what());
            }
        }
        if (!clips.Contains(reference.text))
            throw reference.record.Error(reference.field, "no clip was made for \"" + reference.text + "\"");
        const auto clip = clips.Get(reference.text);
        if (clip.length <= 0)
            throw reference.record.Error(
                reference.field, "the clip for \"" + reference.text + "\" (" + clip.file + ") is missing or damaged");
    }
    return references.size();
}

void Report(const std::exception& error) { std::fprintf(stderr, "%s\n", error.what()); }

}  // namespace

bool CheckData(const engine::Resources& data) {
    bool good = true;
    for (const auto& missing : engine::MissingRequiredFiles(ShippedContentRules(), data)) {
        Report(engine::ContentError(missing, "", "", "file is missing"));
        good = false;
    }
    // A broken effects file is reported below with the others; the rest is still checked, so one
    // run shows every bad file (each "fx:" reference then names no effect).
    auto effects = engine::ContentFile::Parse(kEffectsFile, "{}");
    try {
        effects = engine::ContentFile::Load(data, kEffectsFile);
    } catch (const engine::ContentError&) {
        good = false;
    }
    engine::Log log;
    log.SetQuiet(true);  // each problem is reported below, with its place in the content
    const auto clips = engine::ClipLibrary::Load(data, log);

    std::size_t files = 0, references = 0;
    for (const auto& path : ContentPaths(data)) {
        try {
            references += CheckFile(data, path, effects, clips);
            ++files;
        } catch (const engine::ContentError& error) {
            Report(error);
            good = false;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), error.what());
            good = false;
        }
    }
    if (good)
        std::printf("quellmoor_content: %zu content files and %zu clip references are good\n", files, references);
    return good;
}

}  // namespace tools

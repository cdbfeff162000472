#include "tools/CheckData.hpp"

#include <cstdio>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/ContentRules.hpp"
#include "tools/ContentPaths.hpp"

namespace tools {

namespace {

/// Returns the number of clips checked; throws ContentError at the file's first problem.
std::size_t CheckFile(const engine::Resources& data, const std::string& path, const engine::ContentFile& effects,
                      const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(data, path);
    engine::CheckContent(file, effects);
    const auto references = engine::ClipReferences(file);
    for (const auto& reference : references) {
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
    try {
        engine::CheckRequiredFiles(data);
        const auto effects = engine::ContentFile::Load(data, engine::kEffectsFile);
        engine::Log log;
        log.SetQuiet(true);  // each problem is reported below, with its place in the content
        const auto clips = engine::ClipLibrary::Load(data, log);

        bool good = true;
        std::size_t files = 0, references = 0;
        for (const auto& path : ContentPaths(data)) {
            try {
                references += CheckFile(data, path, effects, clips);
                ++files;
            } catch (const engine::ContentError& error) {
                Report(error);
                good = false;
            }
        }
        if (good)
            std::printf("quellmoor_content: %zu content files and %zu clip references are good\n", files, references);
        return good;
    } catch (const engine::ContentError& error) {
        Report(error);
        return false;
    }
}

}  // namespace tools

/*
 * Turns the content file's records into three parallel lists, in which one index means the same
 * food throughout. Load runs the content rule before Read, so Read can take the fields as present;
 * Read then refuses a picture or word that repeats, which the rule does not test.
 */
#include "games/game09/Game9Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {

/// Throws when `value` is already in `seen` (the record `comida`'s `field`), else adds it.
void Once(std::vector<std::string>& seen, const std::string& value, const engine::ContentRecord& comida,
          const std::string& field) {
    const auto twice = std::find(seen.begin(), seen.end(), value);
    // The error counts records from 1: a value equal to the first entry gives a distance of 0 and
    // is reported as record 1.
    if (twice != seen.end())
        throw comida.Error(field, "\"" + value + "\" is the " + field + " of record " +
                                      std::to_string(twice - seen.begin() + 1) + " too");
    seen.push_back(value);
}

}  // namespace

Game9Content Game9Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game9Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game9Content Game9Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game9Content content;
    for (const auto& comida : file.Records("comidas")) {
        Once(content.comidas, comida.String("comida"), comida, "comida");
        Once(content.palavras, comida.String("palavra"), comida, "palavra");
        content.audiosGame9.push_back(clips.Get(comida.String("audiosGame9")));
    }
    return content;
}

/*
 * Turns the puzzle's content file into two parallel lists, the pictures and their word records,
 * and refuses content the game could not judge. Load runs the rule check before Read, so Read
 * tests only what spans several fields or records. Both lists grow once per record, which keeps
 * index i the same picture in each. The first failure throws, so a partly filled result is never
 * returned.
 */
#include "games/game08/Game8Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"
#include "games/game08/Game8_Principal.hpp"

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

/// Throws when `value` is already in `seen` (the record `info`'s `field`), else adds it.
void Once(std::vector<std::string>& seen, const std::string& value, const engine::ContentRecord& info,
          const std::string& field) {
    // Values are added in record order, so the match's distance from the start plus one is its
    // record number: a repeat of the first value reports record 1.
    const auto twice = std::find(seen.begin(), seen.end(), value);
    if (twice != seen.end())
        throw info.Error(field, Quoted(value) + " is the " + field + " of record " +
                                    std::to_string(twice - seen.begin() + 1) + " too");
    seen.push_back(value);
}

}  // namespace

Game8Content Game8Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game8Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game8Content Game8Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    const std::string lacuna = Game8_Principal::kLacuna;
    Game8Content content;
    std::vector<std::string> palavras;
    for (const auto& info : file.Records("Lista")) {
        Once(content.ListaImg, info.String("Imagem"), info, "Imagem");
        InfoGame8 record;
        record.Palavra = info.String("Palavra");
        Once(palavras, record.Palavra, info, "Palavra");
        record.Frase = info.String("Frase");
        const auto gap = record.Frase.find(lacuna);
        // The second search starts just past the first gap, so a run of ten underscores counts as
        // two gaps and is refused.
        if (gap == std::string::npos || record.Frase.find(lacuna, gap + lacuna.size()) != std::string::npos)
            throw info.Error("Frase", "needs the gap \"_____\" once");
        const std::string audio = info.String("Audio");
        std::string completa = record.Frase;
        completa.replace(gap, lacuna.size(), record.Palavra);
        // The comparison is exact: "O _____ mia." with the word "gato" requires "O gato mia.", and
        // a different capital or comma throws.
        if (audio != completa) throw info.Error("Audio", "should say " + Quoted(completa));
        record.Audio = clips.Get(audio);
        content.Lista.push_back(std::move(record));
    }
    return content;
}

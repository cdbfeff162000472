/*
 * Loads the sentences of the pool game and copies them into its controller. Load checks the file
 * against Game4Rule before Read turns it into a Game4Content; Fill then writes that into a
 * Game4_Taco. The order of the bank is kept throughout, so index k names the same sentence in
 * every list.
 */
#include "games/game04/Game4Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game4Content Game4Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game4Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game4Content Game4Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game4Content content;
    const auto banco = file.Records("banco");
    // Guards the indexing below: the arrays of content have a fixed size, so a surplus record
    // would be written past their end.
    if (banco.size() != static_cast<std::size_t>(Game4_Taco::kFrases))
        throw file.Error("banco", "expected exactly " + std::to_string(Game4_Taco::kFrases) + " records, found " +
                                      std::to_string(banco.size()));
    for (std::size_t k = 0; k < banco.size(); ++k) {
        const auto& record = banco[k];
        content.frases[k] = record.String("frase");
        const auto words = record.Strings("alternativas");
        // std::copy does not check the size of its target.
        if (words.size() != content.alternativas[k].size()) throw record.Error("alternativas", "expected exactly 4 words");
        std::copy(words.begin(), words.end(), content.alternativas[k].begin());
        content.completas[k] = record.String("fraseCompleta");
        content.Audios.push_back(clips.Get(record.String("Audio")));
    }
    return content;
}

void Game4Content::Fill(Game4_Taco& taco) const {
    taco.frases = frases;
    for (int k = 0; k < Game4_Taco::kFrases; ++k) {
        const auto at = static_cast<std::size_t>(k);
        taco.AlternativasDe(k) = alternativas[at];
        taco.FraseCompleta(k) = completas[at];
    }
    taco.Audios = Audios;
}

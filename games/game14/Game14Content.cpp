/*
 * Turns the game's content file into rounds ready to play. Load checks the file against the
 * content rule before Read copies each record, exchanging the recording's name for a clip, and
 * Sorteia later draws one play's rounds from the full list.
 */
#include "games/game14/Game14Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "frame/Randomizar.hpp"
#include "engine/resource/ContentRules.hpp"

Game14Content Game14Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game14Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game14Content Game14Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game14Content content;
    for (const auto& record : file.Records("infoRodadas")) {
        Game14::Rodada rodada;
        const auto fotos = record.Strings("imgPainel");
        // std::copy writes into a fixed array without checking its end, so the count has to be
        // tested first.
        if (fotos.size() != rodada.imgPainel.size()) throw record.Error("imgPainel", "expected exactly 3 pictures");
        std::copy(fotos.begin(), fotos.end(), rodada.imgPainel.begin());
        rodada.audioRodada = clips.Get(record.String("audioRodada"));
        rodada.frase = record.String("frase");
        content.infoRodadas.push_back(std::move(rodada));
    }
    return content;
}

std::vector<Game14::Rodada> Game14Content::Sorteia() const { return Randomizar::Sorteia(infoRodadas, kGame14Rodadas); }

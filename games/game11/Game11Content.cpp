/*
 * Turns the question file into InfoGame11 values with their sound clips already looked up, so the
 * game handles clips and not clip names once it runs.
 */
#include "games/game11/Game11Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"
#include "games/game11/Game11Rule.hpp"

Game11Content Game11Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kGame11File);
    // Has to come before Read, which does not itself check the tile counts or that the tiles spell
    // the sentence.
    engine::CheckContent({Game11Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game11Content Game11Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game11Content content;
    for (const auto& pergunta : file.Records("Lista")) {
        InfoGame11 info;
        info.FraseCompleta = pergunta.String("FraseCompleta");
        info.Letras = pergunta.Strings("Letras");
        info.AudioPergunta = clips.Get(pergunta.String("AudioPergunta"));
        info.AudioResposta = clips.Get(pergunta.String("AudioResposta"));
        content.Lista.push_back(std::move(info));
    }
    return content;
}

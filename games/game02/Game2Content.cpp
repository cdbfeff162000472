/*
 * Turns the question file into playable questions: Load checks it by the content rules together
 * with the effects file, then Read resolves each spoken text to a clip and throws at the first bad
 * record.
 */
#include "games/game02/Game2Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game2Content Game2Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game2Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game2Content Game2Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game2Content content;
    for (const auto& record : file.Records("ListaGame")) {
        InfoGame2 info;
        info.Respostas = record.Strings("Respostas");
        // The balloons show answers 0 to 2, so a shorter list would be read past its end.
        if (info.Respostas.size() < 3) throw record.Error("Respostas", "expected at least 3 answers");
        const std::string resposta = record.String("AudioResposta");
        // The comparison is exact: a difference in case or punctuation throws too.
        if (resposta != info.Respostas[0])
            throw record.Error("AudioResposta", "should say the right answer \"" + info.Respostas[0] + "\"");
        info.AudioPergunta = clips.Get(record.String("AudioPergunta"));
        info.AudioResposta = clips.Get(resposta);
        content.ListaGame.push_back(std::move(info));
    }
    return content;
}

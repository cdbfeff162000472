/*
 * Turns the game's content file into three parallel lists: the questions with their sound clips,
 * and the pictures for each situation and each advice. Load runs the content rules before Read, so
 * a broken file is reported before a question is built.
 */
#include "games/game10/Game10Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game10Content Game10Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game10Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game10Content Game10Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game10Content content;
    for (const auto& record : file.Records("Lista")) {
        InfoGame10 info;
        info.Pergunta = record.String("Pergunta");
        info.RespostaCerta = record.String("RespostaCerta");
        info.AudioPergunta = clips.Get(record.String("AudioPergunta"));
        info.AudioResposta = clips.Get(record.String("AudioResposta"));
        // The three lists grow in the same pass, so index k means the same question in each of
        // them.
        content.Lista.push_back(std::move(info));
        content.figurasPergunta.push_back(record.String("figuraPergunta"));
        content.figurasResposta.push_back(record.String("figuraResposta"));
    }
    return content;
}

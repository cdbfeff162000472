/*
 * Turns the question file into a Game13Content in two stages: Load checks the raw records, then
 * Read copies them and resolves clip names through the library. Read runs no content rules itself,
 * so a direct caller must pass a file that has been checked.
 */
#include "games/game13/Game13Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game13Content Game13Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    // The effects file takes part in the check only; nothing from it reaches the result.
    engine::CheckContent({Game13Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game13Content Game13Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game13Content content;
    content.suspense = clips.Get(file.String("audioSuspense"));
    for (const auto& record : file.Records("Lista")) {
        InfoGame13 info;
        info.Pergunta = record.String("Pergunta");
        info.Resposta = record.Strings("Resposta");
        info.Audio = clips.Get(record.String("Audio"));
        content.Lista.push_back(std::move(info));
    }
    return content;
}

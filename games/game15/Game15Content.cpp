/*
 * Turns Game 15's content file into the question list and the pictures that go with it. Load
 * checks the file against the content rules before Read converts it, so most bad content stops
 * there.
 */
#include "games/game15/Game15Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game15Content Game15Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game15Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game15Content Game15Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game15Content content;
    content.celebridade = file.String("celebridade");
    content.figuraCelebridade = file.String("figuraCelebridade");
    for (const auto& record : file.Records("Lista")) {
        InfoGame15 info;
        info.Pergunta = record.String("Pergunta");
        const auto words = record.Strings("Respostas");
        // Respostas has a fixed size, so a longer list would make the copy below write past its
        // end.
        if (words.size() != info.Respostas.size()) throw record.Error("Respostas", "expected exactly 3 words");
        std::copy(words.begin(), words.end(), info.Respostas.begin());
        info.Audio = clips.Get(record.String("Audio"));
        content.Lista.push_back(std::move(info));
        // Pushed in the same pass as Lista, so index k is one question in both.
        content.figuras.push_back(record.String("figura"));
    }
    return content;
}

/*
 * Questions are read in two stages: Load runs game 12's rule over its own file and the effects
 * file, and Read then turns each record of "Lista" into an InfoGame12. Read repeats none of the
 * rule's checks, so a file given to it directly must have passed them.
 */
#include "games/game12/Game12Content.hpp"

#include <algorithm>
#include <string>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game12Content Game12Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game12Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game12Content Game12Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game12Content content;
    for (const auto& record : file.Records("Lista")) {
        InfoGame12 info;
        info.Pergunta = record.String("Pergunta");
        const auto twice = std::find_if(content.Lista.begin(), content.Lista.end(),
                                        [&info](const InfoGame12& other) { return other.Pergunta == info.Pergunta; });
        // The match's index counts from zero, so one is added: a repeat of the first question is
        // reported as a copy of record 1.
        if (twice != content.Lista.end())
            throw record.Error("Pergunta", "\"" + info.Pergunta + "\" is the Pergunta of record " +
                                               std::to_string(twice - content.Lista.begin() + 1) + " too");
        info.Respostas = record.Strings("Respostas");
        info.Audio = clips.Get(record.String("Audio"));
        content.Lista.push_back(std::move(info));
    }
    return content;
}

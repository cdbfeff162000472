/*
 * Turns the aquarium's content file into the list of questions the game plays. Load applies the
 * content rules first and then calls Read, which adds the checks that compare one record with the
 * others and one field with another. A failed check throws, so the caller gets the whole list or
 * none of it.
 */
#include "games/game05/Game5Content.hpp"

#include <algorithm>
#include <string>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

Game5Content Game5Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game5Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game5Content Game5Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    const std::string lacuna = kGame5Lacuna;
    Game5Content content;
    for (const auto& record : file.Records("Lista")) {
        InfoGame5 info;
        // The size before the push is the record's place, counted from 0; the message about a
        // repeated picture adds 1 to count from 1.
        info.ID = static_cast<int>(content.Lista.size());
        info.Img = record.String("Img");
        const auto twice = std::find_if(content.Lista.begin(), content.Lista.end(),
                                        [&info](const InfoGame5& other) { return other.Img == info.Img; });
        if (twice != content.Lista.end())
            throw record.Error("Img", Quoted(info.Img) + " is the Img of record " + std::to_string(twice->ID + 1) + " too");
        info.Pergunta = record.String("Pergunta");
        const auto answers = record.Strings("Respostas");
        if (answers.size() != info.Respostas.size()) throw record.Error("Respostas", "expected exactly 3 answers");
        std::copy(answers.begin(), answers.end(), info.Respostas.begin());
        const auto gap = info.Pergunta.find(lacuna);
        if (gap == std::string::npos) throw record.Error("Pergunta", "needs the gap \"_____\"");
        // The first gap gives way to the first answer, the right one: "The _____ swims." with
        // "fish" becomes "The fish swims." Audio must equal that to the letter, and is then the
        // key its clip is looked up by.
        std::string completa = info.Pergunta;
        completa.replace(gap, lacuna.size(), info.Respostas[0]);
        const std::string audio = record.String("Audio");
        if (audio != completa) throw record.Error("Audio", "should say " + Quoted(completa));
        info.Audio = clips.Get(audio);
        content.Lista.push_back(std::move(info));
    }
    return content;
}

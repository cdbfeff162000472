/*
 * Turns the content file into one Amigo per record, in file order, with its sounds already looked
 * up as clips. Load checks the rules before Read takes a field, so Read makes no checks of its
 * own.
 */
#include "games/game06/Game6Content.hpp"

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"

Game6Content Game6Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game6Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game6Content Game6Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game6Content content;
    content.audioOops = clips.Get(file.String("audioOops"));
    for (const auto& record : file.Records("Amigos")) {
        Amigo amigo;
        amigo.nome = record.String("nome");
        amigo.figura = record.String("figura");
        // Game6Scene indexes arrays with this number, so it depends on the rule that keeps it in 0
        // to 3.
        amigo.quadrante = record.Int("quadrante");
        amigo.lugar = record.String("lugar");
        amigo.preposicao = record.String("preposicao");
        amigo.pergunta = record.String("pergunta");
        amigo.dica = record.String("audioPergunta");
        amigo.audioPergunta = clips.Get(amigo.dica);
        amigo.audioResposta = clips.Get(record.String("audioResposta"));
        content.Amigos.push_back(std::move(amigo));
    }
    return content;
}

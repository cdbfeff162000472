/*
 * Turns the memory game's content record into cards and sound clips. Load puts the record through
 * the content rule before calling Read, so Read adds just the checks that compare a card with the
 * ones read before it.
 */
#include "games/game03/Game3Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "engine/resource/ContentRules.hpp"
#include "games/game03/Game3Rule.hpp"

Game3Content Game3Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kGame3File);
    engine::CheckContent({Game3Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game3Content Game3Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game3Content content;
    const auto cards = file.Records("Lista");
    for (const auto& card : cards) {
        InfoGame3 info{card.String("Frase"), card.String("ImgPeca"), card.Int("ID")};
        // Two cards of one pair may share a text. Looking at the first match is enough: earlier
        // cards with this text have already been held to one ID.
        const auto same = std::find_if(content.Lista.begin(), content.Lista.end(),
                                       [&](const InfoGame3& other) { return other.Frase == info.Frase; });
        if (same != content.Lista.end() && same->ID != info.ID)
            throw card.Error("Frase", "\"" + info.Frase + "\" is also the text of card " +
                                          std::to_string(same - content.Lista.begin() + 1) + ", of another pair");
        // Counted before the card is added, so a count of 2 means this one would be the third of
        // its pair.
        const auto twice = std::count_if(content.Lista.begin(), content.Lista.end(),
                                         [&](const InfoGame3& other) { return other.ID == info.ID; });
        if (twice >= 2) throw card.Error("ID", "pair " + std::to_string(info.ID) + " already has two cards");
        content.Lista.push_back(std::move(info));
    }
    // File order is kept, because line k belongs to pair k.
    for (const auto& line : file.Strings("Audio")) content.Audio.push_back(clips.Get(line));
    content.AudioTakeCare = clips.Get(file.String("AudioTakeCare"));
    content.fraseFinal = file.String("audioFraseFinal");
    content.FraseFinal = clips.Get(content.fraseFinal);
    return content;
}

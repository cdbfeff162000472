/*
 * Turns the game's content file into the lists that Game1 plays from. Load parses the file and
 * applies the content rules, then hands it to Read, which compares records with each other: cards
 * among themselves first, then each round against the cards. Sorteia later draws one game's rounds
 * from the result and leaves the full list as it was.
 */
#include "games/game01/Game1Content.hpp"

#include <algorithm>

#include "content/rules/SharedRules.hpp"
#include "frame/Randomizar.hpp"
#include "engine/resource/ContentRules.hpp"

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

Game1Content Game1Content::Load(const engine::Resources& resources, const engine::ClipLibrary& clips) {
    const auto file = engine::ContentFile::Load(resources, kFile);
    engine::CheckContent({Game1Rule()}, file, engine::ContentFile::Load(resources, kEffectsFile));
    return Read(file, clips);
}

Game1Content Game1Content::Read(const engine::ContentRecord& file, const engine::ClipLibrary& clips) {
    Game1Content content;
    for (const auto& card : file.Records("cards")) {
        const std::string palavra = card.String("palavra");
        const auto twice = std::find(content.palavras.begin(), content.palavras.end(), palavra);
        if (twice != content.palavras.end())
            throw card.Error("palavra", Quoted(palavra) + " is the word of card " +
                                            std::to_string(twice - content.palavras.begin() + 1) + " too");
        // Both lists grow together, so one index means one card in each; the picture lookup for
        // the rounds relies on it.
        content.palavras.push_back(palavra);
        content.figuras.push_back(card.String("figura"));
    }
    for (const auto& round : file.Records("rounds")) {
        Game1::Cartas cartas;
        cartas.palavra = round.Strings("palavra");
        for (const auto& palavra : cartas.palavra) {
            // The count includes the word itself, so 1 means it is unique in the round.
            if (std::count(cartas.palavra.begin(), cartas.palavra.end(), palavra) > 1)
                throw round.Error("palavra", Quoted(palavra) + " comes twice (a card is pressed once a round)");
            const auto card = std::find(content.palavras.begin(), content.palavras.end(), palavra);
            if (card == content.palavras.end()) throw round.Error("palavra", Quoted(palavra) + " is the word of no card");
            cartas.imagem.push_back(content.figuras[static_cast<std::size_t>(card - content.palavras.begin())]);
        }
        // Game1 uses one index for clips and words, so both lists must be equally long; Game1Rule
        // demands that before Read runs.
        for (const auto& line : round.Strings("audioRodada")) cartas.audioRodada.push_back(clips.Get(line));
        content.infos.push_back(std::move(cartas));
    }
    return content;
}

std::vector<Game1::Cartas> Game1Content::Sorteia() const {
    auto rodadas = Randomizar::Sorteia(infos, Game1::kRodadas);
    // Stable, so rounds of equal length keep their drawn order: lengths 4, 2, 3, 2 become 2, 2, 3,
    // 4 with the first-drawn 2 still first.
    std::stable_sort(rodadas.begin(), rodadas.end(),
                     [](const Game1::Cartas& a, const Game1::Cartas& b) { return a.palavra.size() < b.palavra.size(); });
    return rodadas;
}

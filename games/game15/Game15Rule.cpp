/*
 * Checks Game 15's content file and throws on the first question that breaks a rule the game
 * relies on, such as the single gap that tells an open question from an answered one.
 */
#include "games/game15/Game15Rule.hpp"

#include <algorithm>
#include <string>

using engine::AtLeast;
using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

// Counts matches without overlap, so 19 underscores hold the gap once and 20 hold it twice. An
// empty part would loop forever.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

void CheckGame15File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    Text(file, "celebridade");
    Emoji(file, "figuraCelebridade");
    for (const auto& question : Records(file, "Lista", AtLeast(10))) {
        const std::string pergunta = Text(question, "Pergunta");
        // Without a gap, Game15Quadro::Step would take a new question for an answered one and
        // never call NovaPergunta.
        if (Occurrences(pergunta, kGame15Lacuna) != 1)
            throw question.Error("Pergunta", std::string("expected the gap \"") + kGame15Lacuna + "\" once");
        auto words = Texts(question, "Respostas", Exactly(3), "word");
        // The box dropped is judged by its word, so a wrong word equal to the right one would be right.
        std::sort(words.begin(), words.end());
        if (std::adjacent_find(words.begin(), words.end()) != words.end())
            throw question.Error("Respostas", "the three words must differ");
        Text(question, "Audio");
        Emoji(question, "figura");
    }
}

}  // namespace

engine::ContentRule Game15Rule() { return {kGame15File, false, CheckGame15File}; }

#include "games/game04/Game4Rule.hpp"

#include <algorithm>
#include <string>

using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

void CheckGame4File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    // The controller keeps ten sentences, each in fields of its own.
    for (const auto& sentence : Records(file, "banco", Exactly(10))) {
        std::string frase = Text(sentence, "frase");
        if (Occurrences(frase, kGame4Lacuna) != 1)
            throw sentence.Error("frase", std::string("expected the gap \"") + kGame4Lacuna + "\" once");
        const auto words = Texts(sentence, "alternativas", Exactly(4), "word");
        // The potted ball is judged by its word, so a wrong word equal to the right one would be right.
        auto sorted = words;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
            throw sentence.Error("alternativas", "the four words must differ");
        frase.replace(frase.find(kGame4Lacuna), std::char_traits<char>::length(kGame4Lacuna), words.front());
        if (Text(sentence, "fraseCompleta") != frase)
            throw sentence.Error("fraseCompleta", "expected the sentence with its first word in the gap: \"" + frase + "\"");
        Text(sentence, "Audio");
    }
}

}  // namespace

engine::ContentRule Game4Rule() { return {kGame4File, false, CheckGame4File}; }

/*
 * Checks the content file record by record and throws at the first field that breaks a rule,
 * before a scene is built from it. CheckGame6File carries three maps and a count per quarter
 * through its loop, because names, pictures, landmarks and the room in a quarter depend on the
 * friends already read. Game6Rule wraps the check for the table of rules.
 */
#include "games/game06/Game6Rule.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <string>

using engine::AtLeast;
using engine::Emoji;
using engine::Records;
using engine::Text;

namespace {

/// True when `text` holds `words` between word boundaries ("on" is not in "front").
bool HasWords(const std::string& text, const std::string& words) {
    const auto isLetter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    // A hit inside a word moves the search on by one character: for "on" in "front on" the hit at
    // 2 fails and the one at 6 counts.
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const std::size_t end = at + words.size();
        if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end]))) return true;
    }
    return false;
}

/// Throws when `value` of `field` was already given by an earlier friend.
void Unique(std::map<std::string, int>& seen, const engine::ContentRecord& amigo, const std::string& field,
            const std::string& value, int index) {
    // emplace leaves an existing entry alone, so `at` still points to the earlier friend; its
    // index starts at 0 and the message counts from 1.
    const auto [at, added] = seen.emplace(value, index);
    if (!added)
        throw amigo.Error(field, "\"" + value + "\" is the " + field + " of record " + std::to_string(at->second + 1) + " too");
}

void CheckGame6File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    Text(file, "audioOops");
    std::map<std::string, int> nomes, figuras, lugares;
    std::array<int, kGame6Quadrantes> porQuadrante{};
    int index = 0;
    for (const auto& amigo : Records(file, "Amigos", AtLeast(kGame6Amigos))) {
        Unique(nomes, amigo, "nome", Text(amigo, "nome"), index);
        Emoji(amigo, "figura");
        Unique(figuras, amigo, "figura", amigo.String("figura"), index);
        const int quadrante = amigo.Int("quadrante");
        if (quadrante < 0 || quadrante >= kGame6Quadrantes) throw amigo.Error("quadrante", "expected 0 to 3");
        // The range test above must come first, since the number is an index here; the count goes
        // up before the comparison, so a third friend throws.
        if (++porQuadrante[static_cast<std::size_t>(quadrante)] > kGame6AmigosPorQuadrante)
            throw amigo.Error("quadrante", "quarter " + std::to_string(quadrante) + " already holds two friends");
        Emoji(amigo, "lugar");
        Unique(lugares, amigo, "lugar", amigo.String("lugar"), index);
        const std::string preposicao = Text(amigo, "preposicao");
        if (std::find(kGame6Preposicoes.begin(), kGame6Preposicoes.end(), preposicao) == kGame6Preposicoes.end())
            throw amigo.Error("preposicao", "\"" + preposicao + "\" is not a place the scenery can draw");
        const std::string pergunta = Text(amigo, "pergunta");
        const std::string clue = Text(amigo, "audioPergunta");
        // With 0 as the last position to try, rfind can match at the very start alone.
        if (clue.rfind(pergunta, 0) != 0) throw amigo.Error("audioPergunta", "should begin with \"" + pergunta + "\"");
        // The question is cut off first, so a preposition inside it does not count.
        if (!HasWords(clue.substr(pergunta.size()), preposicao))
            throw amigo.Error("audioPergunta", "should say where the friend is: \"" + preposicao + "\"");
        if (!HasWords(Text(amigo, "audioResposta"), preposicao))
            throw amigo.Error("audioResposta", "should say where the friend is: \"" + preposicao + "\"");
        ++index;
    }
}

}  // namespace

engine::ContentRule Game6Rule() { return {kGame6File, false, CheckGame6File}; }

/*
 * Refuses a content file when a sentence does not hold the gap exactly once or when two answers of
 * a record are equal.
 */
#include "games/game05/Game5Rule.hpp"

#include <algorithm>
#include <string>

using engine::Between;
using engine::Emoji;
using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

// The search resumes after the whole match, so a run of ten underscores counts as two gaps. `part`
// must not be empty, or the search would never advance.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

void CheckGame5File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& info : Records(file, "Lista", Between(8, kGame5MaisFiguras))) {
        Emoji(info, "Img");
        if (Occurrences(Text(info, "Pergunta"), kGame5Lacuna) != 1)
            throw info.Error("Pergunta", std::string("expected the gap \"") + kGame5Lacuna + "\" once");
        auto answers = Texts(info, "Respostas", Exactly(3), "answer");
        // Sorting puts equal answers side by side for adjacent_find. It works on a local list, so
        // the right answer stays first in the record.
        std::sort(answers.begin(), answers.end());
        if (std::adjacent_find(answers.begin(), answers.end()) != answers.end())
            throw info.Error("Respostas", "the three answers must differ");
        Text(info, "Audio");
    }
}

}  // namespace

engine::ContentRule Game5Rule() { return {kGame5File, false, CheckGame5File}; }

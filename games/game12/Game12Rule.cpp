/*
 * Gives the content checker game 12's rule, whose function throws at the first record that breaks
 * it.
 */
#include "games/game12/Game12Rule.hpp"

#include <algorithm>
#include <string>

using engine::AtLeast;
using engine::Exactly;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

void CheckGame12File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& info : Records(file, "Lista", AtLeast(kGame12Gaiolas))) {
        Text(info, "Pergunta");
        auto answers = Texts(info, "Respostas", Exactly(3), "answer");
        // Sorting puts equal answers side by side for the search below. It works on a local copy,
        // so the file's order, with the right answer first, is kept.
        std::sort(answers.begin(), answers.end());
        if (std::adjacent_find(answers.begin(), answers.end()) != answers.end())
            throw info.Error("Respostas", "the three answers must differ");
        Text(info, "Audio");
    }
}

}  // namespace

engine::ContentRule Game12Rule() { return {kGame12File, false, CheckGame12File}; }

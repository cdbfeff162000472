/*
 * Checks the structure of the game's content file and throws when two of a question's first three
 * answers are equal.
 */
#include "games/game13/Game13Rule.hpp"

#include <algorithm>
#include <string>
#include <vector>

using engine::AtLeast;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

void CheckGame13File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    Text(file, "audioSuspense");
    for (const auto& info : Records(file, "Lista", AtLeast(10))) {
        Text(info, "Pergunta");
        const auto answers = Texts(info, "Resposta", AtLeast(3), "answer");
        std::vector<std::string> shown(answers.begin(), answers.begin() + 3);
        // Sorting puts equal texts side by side for adjacent_find: B, A, B becomes A, B, B.
        // Answers after the third may repeat.
        std::sort(shown.begin(), shown.end());
        if (std::adjacent_find(shown.begin(), shown.end()) != shown.end())
            throw info.Error("Resposta", "the three answers shown must differ");
        Text(info, "Audio");
    }
}

}  // namespace

engine::ContentRule Game13Rule() { return {kGame13File, false, CheckGame13File}; }

#include "games/game02/Game2Rule.hpp"

#include <algorithm>
#include <string>

using engine::AtLeast;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

void CheckGame2File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    for (const auto& question : Records(file, "ListaGame", AtLeast(10))) {
        Text(question, "AudioPergunta");
        auto answers = Texts(question, "Respostas", AtLeast(3), "answer");
        // A balloon is judged by its text, so a wrong answer equal to the right one would be right.
        answers.resize(3);
        std::sort(answers.begin(), answers.end());
        if (std::adjacent_find(answers.begin(), answers.end()) != answers.end())
            throw question.Error("Respostas", "the first three answers must differ");
        Text(question, "AudioResposta");
    }
}

}  // namespace

engine::ContentRule Game2Rule() { return {kGame2File, false, CheckGame2File}; }

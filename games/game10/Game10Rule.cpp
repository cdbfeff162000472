/*
 * Defines what the game's content file must hold before the game may use it. The file is walked
 * question by question, and the first advice that breaks a rule stops the check with an error
 * naming the field.
 */
#include "games/game10/Game10Rule.hpp"

#include <set>
#include <string>

using engine::Between;
using engine::Emoji;
using engine::Records;
using engine::Text;

namespace {

void CheckGame10File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    std::set<std::string> conselhos;
    for (const auto& question : Records(file, "Lista", Between(kGame10MinQuestions, kGame10MaxQuestions))) {
        Text(question, "Pergunta");
        Text(question, "AudioPergunta");
        Emoji(question, "figuraPergunta");
        const std::string conselho = Text(question, "RespostaCerta");
        // Finding "should" also accepts "shouldn't", which contains it. The search is
        // case-sensitive, so "Should" alone does not pass.
        if (conselho.find("should") == std::string::npos)
            throw question.Error("RespostaCerta", "expected advice with \"should\" or \"shouldn't\"");
        // A click is judged by the balloon's text, so a second balloon with the same advice would be right too.
        if (!conselhos.insert(conselho).second)
            throw question.Error("RespostaCerta", "\"" + conselho + "\" is the advice of another question too");
        Text(question, "AudioResposta");
        Emoji(question, "figuraResposta");
    }
}

}  // namespace

engine::ContentRule Game10Rule() { return {kGame10File, false, CheckGame10File}; }

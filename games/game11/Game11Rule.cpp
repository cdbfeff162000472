/*
 * Checks each question as the content loads, so a sentence that its tiles cannot build stops the
 * load with an error naming the field.
 */
#include "games/game11/Game11Rule.hpp"

using engine::AtLeast;
using engine::Between;
using engine::Records;
using engine::Text;
using engine::Texts;

namespace {

constexpr const char* kPonto = ".";

void CheckGame11File(const engine::ContentFile& file) {
    Text(file, "audioInstrucao");
    // The tile area holds two rows of five.
    for (const auto& pergunta : Records(file, "Lista", AtLeast(8))) {
        const std::string frase = Text(pergunta, "FraseCompleta");
        const auto letras = Texts(pergunta, "Letras", Between(3, 10), "tile");
        for (const auto& letra : letras)
            if (letra.find(' ') != std::string::npos)
                throw pergunta.Error("Letras", "\"" + letra + "\" is more than one word");
        // Runs after the 3 to 10 count check, so there is a last tile to look at.
        if (letras.back() != kPonto) throw pergunta.Error("Letras", "the last tile must be \".\"");
        // Joins as VerificaColisao does and compares as exactly as CliqueCheck, so a question that
        // passes here can be answered right.
        if (JuntaLetras(letras) != frase)
            throw pergunta.Error("Letras", "the tiles spell \"" + JuntaLetras(letras) + "\", not the sentence");
        Text(pergunta, "AudioPergunta");
        Text(pergunta, "AudioResposta");
    }
}

}  // namespace

std::string JuntaLetras(const std::vector<std::string>& letras) {
    std::string linha;
    for (const auto& letra : letras) {
        if (!linha.empty() && letra != kPonto) linha += ' ';
        linha += letra;
    }
    return linha;
}

engine::ContentRule Game11Rule() { return {kGame11File, false, CheckGame11File}; }

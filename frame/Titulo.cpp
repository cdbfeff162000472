/*
 * Shows, speaks and starts the mini-game chosen in Estaticos3D::GameAtual. Opening the screen
 * writes the instruction text into the label and plays the spoken clip; a language change stores
 * the new language and writes the text again. The play button leads to the scene of that game, or
 * to the test scene when the logged-in name matches the reserved one. The language and the game
 * number live in Estaticos3D rather than in this component, so they outlast the screen.
 */
#include "frame/Titulo.hpp"

#include <cctype>

#include "engine/core/Engine.hpp"
#include "frame/Trilingual.hpp"
#include "state/Estaticos3D.hpp"

#ifndef QUELLMOOR_TEST_NAME
// The default, used when the build does not define the macro itself. A replacement must be a
// string literal too, because it initialises a const char pointer.
#define QUELLMOOR_TEST_NAME "QJ26"
#endif

// Vai folds this name and the profile name to upper case before comparing them, so the case used
// in the macro does not matter.
const char* const Titulo::kNomeTeste = QUELLMOOR_TEST_NAME;

// Instructions of game n at index n - 1, "English|Português|Español" (some English texts end in a blank).
const std::array<std::string, 16> Titulo::Titulos = {
    // clang-format off
    "Pay attention to the sequence of words. Then, click on the corresponding pictures following the same order.|Preste atenção na sequência de palavras. Então, clique nas figuras correspondentes seguindo a mesma ordem.|Fíjate en la secuencia de palabras. Luego, haz clic en las figuras correspondientes siguiendo el mismo orden.",
    "Listen to the questions, aim and shoot at the correct balloons.|Ouça as perguntas, mire e atire nos balões corretos.|Escucha las preguntas, apunta y dispara en los globos correctos.",
    "Do the memory game. Then, put together a jigsaw puzzle and see a beautiful message.|Faça o jogo da memória. Depois, monte um quebra-cabeça e veja uma bela mensagem.|Haz el juego de la memoria. Luego, arma un rompecabezas y descubre un hermoso mensaje.",
    "Find the correct word to complete each sentence and shoot the ball. Click on the white ball and hold; then aim and release.|Encontre a palavra correta para completar cada sentença e acerte a bola. Clique na bola branca e segure; depois mire e solte.|Encuentra la palabra correcta para completar cada frase y golpear en la pelota. Haz clic en la pelota blanca, luego apunta y suelta.",
    "Get fish and other animals for the City Aquarium. Choose the correct alternatives.|Consiga peixes e outros animais para o aquário municipal. Escolha as alternativas corretas.|Consigue peces y otros animales para el acuario del municipio. Elige las alternativas correctas.",
    "Where are my friends? Listen to the clues and click on them.|Onde estão os meus amigos? Ouça as dicas e clique neles.|¿Dónde están mis amigos? Escucha las pistas y haz clic en ellos.",
    "Help your friends find their costumes. Click on each person and listen; then get into the maze. When you find a costume, type whose it may be. Every time you find a gift, you get 10 extra seconds, but be careful with the ghosts. Every time you go across one, you lose time.|Ajude seus amigos a encontrarem suas fantasias. Clique em cada pessoa e ouça; depois disso entre no labirinto. Quando você achar uma fantasia, digite de quem ela pode ser. A cada presente que você achar, você ganha mais 10 segundos, mas cuidado com os fantasmas. Cada vez que você atravessar um deles, você perderá tempo.|Ayuda a tus amigos a encontrar sus fantasías. Haz clic en cada persona y escucha; después entra en el laberinto. Cuando encuentres una fantasía, escribe de quién puede ser. Cada regalo que encuentres, consigues otros 10 segundos más, pero evita a los fantasmas. Cada vez que te cruces a uno de ellos, pierdes tiempo.",
    "Click on the piece that doesn't belong in each scene.|Clique na peça que não se encaixa em cada cena.|Haz clic en la pieza que no se cabe en cada escena.",
    "Help Polly, the parrot, find the right words. |Ajude Polly, o papagaio, a encontrar as palavras corretas.|Ayuda a Polly, el loro, a encontrar las palabras adecuadas.",
    "Find the appropriate advice.|Encontre o conselho apropriado.|Encuentra el consejo adecuado.",
    "Listen to the questions and unscramble the answers.|Ouça as perguntas e desembaralhe as respostas.|Escucha las preguntas y ordena las respuestas.",
    "Help the birds go back to the forest. First hit the cage and then do the exercise.|Ajude os pássaros a voltarem para a floresta. Primeiro acerte a gaiola e depois faça o exercício.|Ayuda a los pájaros a que vuelvan a la selva. Primero encuentra la jaula y luego haz el ejercicio.",
    "Get rid of the zombies. |Livre-se dos zumbis.|Líbrate de los zombis.",
    "Listen to the recording and drag the boxes to the corresponding photos.|Ouça a gravação e arraste as caixas para as fotos correspondentes.|Escucha la grabación y arrastra las cajas hacia las fotos correspondientes.",
    "You are going to interview a celebrity. Complete the questions with words containing SOME, ANY and NO.|Você vai entrevistar uma celebridade. Complete as perguntas com palavras contendo SOME, ANY e NO.|Tú entrevistas a una celebridad. Completa las preguntas con palabras que contengan SOME, ANY y NO.",
    "Click on the TVs and drag the correct pictures to the screens.|Clique nas TVs e arraste as figuras corretas para as telas.|Haz clic en la TV y arrastra la imagen correcta hacia las pantallas."
    // clang-format on
};

// Expects Info, Orelha and Instrucao to be set by the time it runs. Where one is missing, the step
// that needs it does nothing and the other still works.
void Titulo::OnCreate() {
    // Comes before Ouvir, so that a mixer left paused does not hold back the spoken instruction.
    GetEngine().GetMixer().SetPaused(false);
    Mostra();
    Ouvir();
}

// Serves both the opening of the screen and the button that repeats the instruction.
void Titulo::Ouvir() {
    if (!Orelha || Instrucao.Empty()) return;
    Orelha->clip = Instrucao;
    Orelha->Play();
}

// Writes the text from the current GameAtual and IDIOMA, so it has to be called again whenever one
// of them changes while the screen is open.
void Titulo::Mostra() {
    const int game = Estaticos3D::GameAtual;
    // Games count from 1 and the array from 0: game 16 reads index 15, while 0 or 17 leaves the
    // label as it was. The check also keeps game - 1 from going negative before the cast to an
    // unsigned index.
    if (!Info || game < 1 || game > static_cast<int>(Titulos.size())) return;
    Info->text = Trilingual::Pick(Titulos[static_cast<std::size_t>(game - 1)], Estaticos3D::IDIOMA);
}

// The language is stored first because Mostra reads it from there. The spoken instruction is not
// played again, since its clip does not depend on the language.
void Titulo::TrocaIdioma(int idioma) {
    Estaticos3D::IDIOMA = idioma;
    Mostra();
}

namespace {
// Takes its argument by value, so the caller's string keeps its spelling. It works byte by byte,
// and the cast to unsigned char is required: std::toupper has undefined behaviour for negative
// values, which bytes of accented UTF-8 letters can be where char is signed.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

// Scene names carry the game number without padding, so game 7 loads "Game7", unlike the two-digit
// names of the content files.
void Titulo::Vai() {
    Estaticos3D::CarregaLoad();
    // The whole name has to match, not just its beginning.
    if (Upper(Estaticos3D::Logado) == Upper(kNomeTeste))
        GetEngine().Load("Teste");
    else
        GetEngine().Load("Game" + std::to_string(Estaticos3D::GameAtual));
}

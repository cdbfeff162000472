#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game11/InfoGame11.hpp"

class Game11Linha;

/// Unscramble with monkeys. Each question is spoken and the words of its answer appear as shuffled
/// tiles in "BoxBotoes"; the player drags them one by one onto the answer line (the area tagged
/// "Colisor"), which builds the sentence. Undo takes back the last tile, clear takes back all, repeat
/// says the question again, and check (live once every tile is placed) judges the line against
/// FraseCompleta, exactly. A right sentence says its answer, plays AudioAcerto and waits the answer's
/// length again, then the monkeys of "BoxMacaco" cheer and the next question comes; a wrong one plays
/// AudioErro, the monkeys hang their heads and the same question comes again with its tiles
/// reshuffled. The monkeys show one frame every 0.1 s. Eight right sentences end the game with
/// 10 - Erros points; the third wrong one ends it at once with min(Acertos, 6).
///
/// While the question is said no press or drag reaches any control (EventSyst is off), and clear and
/// repeat do nothing from the question's start until the next question's end. The grid of "BoxBotoes"
/// places a new set of tiles for 1 s, then lets them keep their places.
class Game11_Principal : public engine::ComponentOf<Game11_Principal, DidaticosPrincipal> {
public:
    /// The questions; at least eight. The current one is Lista[SortRodada[Rodada]].
    std::vector<InfoGame11> Lista;
    /// [0] the happy animation, [1] the sad one.
    std::vector<InfoAnimMacaco> ListaAnimMacaco;
    /// The monkeys; the rules do not use them.
    std::vector<engine::Ref<engine::SceneObject>> ListaMacacos;
    /// The monkeys' resting picture.
    std::string ImgParado;
    /// A word tile, inactive: a text label on itself or a child, and a DragAndDrop whose EventoSoltar
    /// calls VerificaColisao.
    engine::Ref<engine::SceneObject> PrefabBotao;
    /// The answer line being built.
    engine::Ref<engine::TextLabel> TxtResp;
    engine::Ref<engine::Button> BtnCheck;
    engine::Ref<engine::Button> BtnUndo;
    /// The scene's pointer dispatcher.
    engine::Ref<engine::SceneObject> EventSyst;

private:
    /// Frame of the running monkey animation.
    int cont = 0;
    /// Tiles placed on the answer line.
    int contEncaixe = 0;

public:
    /// The placed tiles, in the order placed.
    std::vector<engine::Ref<engine::SceneObject>> btArrastado;
    /// The pieces appended to the answer line, in order: the first word, then " word" or ".".
    std::vector<std::string> palavras;

private:
    /// The tiles of the current attempt, by position.
    std::vector<engine::Ref<engine::SceneObject>> botoes;
    /// Clear and repeat are live.
    bool podeClicar = true;

public:
    /// Shows right and wrong on the answer line (for the eye only; the rules do not read it).
    engine::Ref<Game11Linha> Linha;

    /// SortRodada = the questions' order, shuffled.
    void OnCreate() override;
    /// The start button: hides CanvasInicio and lays out the first question.
    void Inicio();
    /// Takes back the last tile placed; nothing when none is.
    void Undo();
    /// Takes back every tile placed; nothing while clear is not live.
    void Limpar();
    /// Says the question again; nothing while repeat is not live.
    void RepeteSom();
    void CliqueCheck();
    /// Places the tile just dropped (ColisorAndObjeto[1]) at the end of the answer line.
    void VerificaColisao();
    /// Places `botao`, a tile tapped, at the end of the answer line, as a drop there does.
    void Coloca(engine::SceneObject& botao);

    const InfoGame11& Atual() const;
    bool PodeClicar() const { return podeClicar; }

private:
    void instanciaBotoes();
    engine::Routine tocarRepeteSom();
    engine::Routine tempo();
    engine::Routine tocarSom(engine::SoundClip audio, bool acertou);
    /// estado "Alegre" plays ListaAnimMacaco[0], anything else [1], from frame cont; then verifica().
    engine::Routine animacao(std::string estado);
    void verifica();

    void Toca(const engine::SoundClip& clip);
    void DestroiBotoes();
    void MostraMacacos(const std::string& imagem, bool pula);
};

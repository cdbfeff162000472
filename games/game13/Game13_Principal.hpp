#pragma once
#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game13/Game13Textura.hpp"
#include "games/game13/InfoGame13.hpp"

/// The zombies. After the start button and a 6 s opening, a zombie walks across the field towards the
/// finish line while pots ride along the conveyor "BoxEsteira", one every 2, 3 or 4 s. The player slides
/// the gun and fires one shot at a time (the next only once the shot has hit a pot or left the field).
/// A pot that is hit freezes the field, turns upside down at kAlturaVirado and, if it lands on the
/// zombie, deals 3 damage when it is the pink pot ("Game13_p_rosa") and 1 otherwise; after 1 s play
/// goes on. At 3 damage the zombie falls and a question with three answers in a shuffled order is
/// shown; after its sound a new zombie starts, with the next question. A zombie that reaches the finish
/// line is an error and a new zombie starts with the same question.
///
/// Nine questions end the game with the right answers as its points (0..9). An escape that brings the
/// errors (wrong answers and escapes) to 3 or more ends it at once with the right answers, at most 6.
/// Wrong answers alone never end it.
class Game13_Principal : public engine::ComponentOf<Game13_Principal, DidaticosPrincipal> {
public:
    /// Questions of a whole game (Rodada 0 to 8).
    static constexpr int kPerguntas = 9;
    /// Errors that end the game at an escape.
    static constexpr int kErros = 3;
    /// Damage that brings a zombie down.
    static constexpr int kDanoMaximo = 3;
    /// The gun's carriage stays within this local x either way (tested before each step).
    static constexpr float kLimiteArma = 800;
    /// The height (local y in "BoxEsteira") a pot turns over at, just over the zombie's head.
    static constexpr float kAlturaVirado = 70;
    /// The shot's speed along the muzzle's up direction, canvas units per second.
    static constexpr float kVelocidadeTiro = 1500;
    /// The pot pictures' prefix and the strong pot's name after it.
    static constexpr const char* kPrefixoTextura = "Game13_p_";
    static constexpr const char* kTexturaForte = "rosa";

    engine::Ref<engine::SceneObject> CanvasAnimacao;
    engine::Ref<engine::SceneObject> CanvasGame;
    engine::Ref<engine::SceneObject> CanvasHud;
    /// The carriage that slides left and right.
    engine::Ref<engine::SceneObject> ObjArma;
    /// Canvas units the carriage moves per frame step.
    float Velocidade = 12;
    /// The shot: Game13_Tiro and a dynamic sensor body.
    std::shared_ptr<const engine::SceneObject> PrefabTiro;
    /// The muzzle: shots start at it and fly along its up direction.
    engine::Ref<engine::SceneObject> Arma;
    /// While set, the zombie and the pots stand still and no pot is made.
    bool Parar = false;
    /// The pot the last shot hit.
    engine::Ref<engine::SceneObject> ObjColidido;
    /// The hidden pot "Pote" in "BoxEsteira", copied for every pot in play.
    engine::Ref<engine::SceneObject> PrefabPote;
    std::array<Game13Textura, 2> ImgsPote;
    /// The bubbles' colour for each pot picture.
    std::array<engine::Color, 2> CoresBolhas;
    /// While set, firing does nothing.
    bool BloquearTiro = false;
    /// The zombie (tag "Zombie"); its picture is its child "Imagem".
    engine::Ref<engine::SceneObject> Zumbi;
    engine::SoundClip SomTiro;
    engine::SoundClip SomZumbi;
    engine::SoundClip somSuspense;
    engine::Ref<engine::SceneObject> CanvasPergunta;
    engine::Ref<engine::TextLabel> TxtPergunta;
    /// The answer buttons, each with a text label on itself or a child.
    std::array<engine::Ref<engine::SceneObject>, 3> BotoesResp;
    std::vector<InfoGame13> Lista;

    /// Takes the zombie's start and shuffles the questions (SortRodada over Lista).
    void OnCreate() override;
    /// Slides the carriage while `mover` is set.
    void Step(float dt) override;

    /// The start button: the opening, then the play field and the pots.
    void Inicio();
    /// Begins sliding the carriage, to the right when `moveDireita`; pararMovimentacao stops it.
    void Mover(bool moveDireita);
    void pararMovimentacao();
    /// Fires a shot from the muzzle, unless one is in flight or the field is frozen.
    void InstanciaTiro();
    /// Answer button `id` (0..2); counts only while the question waits for its answer.
    void TestarAcerto(int id);
    /// Frees the gun.
    void HailitaTiro();
    /// The pot turned over by the current hit has touched the zombie.
    void ColisaoZumbi();
    /// The last shot hit ObjColidido.
    void ColisaoPote();
    /// The zombie has reached the finish line.
    void ContaErroZumbi();

    int Dano() const { return danoRecebidoZumbi; }
    bool PodeClicar() const { return podeClicar; }
    /// The record of the current question.
    const InfoGame13& Atual() const;
    /// Pots made so far: the copies are named "Pote1", "Pote2", ...
    int Potes() const { return potes_; }

private:
    engine::Routine tempoAnimacaoInicial();
    engine::Routine instanciaPote();
    void criaPote();
    engine::Routine tempoColisao();
    void danoZumbi();
    void colocaPergunta();
    engine::Routine tocarSom(engine::SoundClip clip);
    void proxRodada();
    void Toca(const engine::SoundClip& clip);
    engine::Picture* ImagemZumbi() const;

    bool mover = false;
    bool direita = false;
    bool colidiuZumbi = false;
    std::vector<int> sortTempo{2, 3, 4};
    int forcaPote = 1;
    int danoRecebidoZumbi = 0;
    bool podeClicar = true;
    glm::vec3 posInicial{0, 0, 0};
    int potes_ = 0;
};

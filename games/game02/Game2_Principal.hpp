#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game02/InfoGame2.hpp"

/// The balloon cannon. Each round says a question; three balloons, each with one answer, sink; the
/// player aims the cannon (Game2_MoveCanhao) and fires on release. The balloon a ball hits, or the first
/// one to reach the bottom (the area tagged "ColisorFinal"), decides the round: a right hit says the
/// answer and counts in Acertos, anything else plays AudioErro and counts in Erros. Ten rounds at
/// most; the fourth miss ends the game. The points are Acertos (0..10), handed on by AcabouJogo.
///
/// Timing (game seconds): a question blocks firing, the replay button and the sinking for its clip's
/// length, then the round is live; a shot blocks the aim's unblocking for 0.5 s and its ball goes 2 s
/// later; a decided round waits 0.5 s (after the answer's clip, for a right hit) before the next.
/// A round is decided once: the balls still flying then are taken away, so none reaches the next
/// round's balloons, and nothing of an earlier round (a shot's unblocking, a replayed question's end)
/// can make a later round live before its question has been said.
class Game2_Principal : public engine::ComponentOf<Game2_Principal, DidaticosPrincipal> {
public:
    /// Rounds of a game.
    static constexpr int kRodadas = 10;
    /// Misses that end the game.
    static constexpr int kErros = 4;
    /// Canvas units a second a ball flies.
    static constexpr float kVelocidadeBala = 500;
    static constexpr const char* kTagBala = "BalaCanhao";
    static constexpr const char* kTagFinal = "ColisorFinal";

    std::vector<InfoGame2> ListaGame;
    /// The balloons sink while true.
    bool DescerBalao = false;
    /// The balloons; the first three carry the answers.
    std::vector<engine::Ref<engine::SceneObject>> Baloes;
    /// The cannon ball: tag kTagBala, a Body2D.
    std::shared_ptr<const engine::SceneObject> PrefabBalaCanhao;
    /// The object that turns with the aim; balls leave it 200 canvas units along its up direction.
    engine::Ref<engine::SceneObject> Canhao;
    /// Firing is blocked.
    bool BloquearTiro = true;
    /// While true, aiming cannot clear BloquearTiro.
    bool TempoBloqueio = true;
    /// The round is decided; further balloon contacts are ignored.
    bool ColidiuBalao = false;
    /// The replay button: interactable only while the player may shoot.
    engine::Ref<engine::Button> BotaoRestart;
    /// The burst of a balloon.
    engine::SoundClip AudioBalao;
    /// Each balloon's local position on creation.
    std::vector<glm::vec3> posiInicial;
    /// The balloon of the last decision (empty when a balloon reached the bottom).
    engine::Ref<engine::SceneObject> guardaObj;

    /// Blocks everything, and takes the question order (SortRodada shuffled) and the balloons' places.
    void OnCreate() override;
    /// Fires on a release of the pointer while firing is allowed (not over a button).
    void Step(float dt) override;
    /// The start button: the first question.
    void Inicio();
    /// The replay button: says the question again; the balloons wait meanwhile.
    void RepeteSom();
    /// A ball hit balloon `obj`, or (null) a balloon reached the bottom: decides the round.
    void TestarAcerto(engine::SceneObject* obj);

    const InfoGame2& Atual() const { return ListaGame[static_cast<std::size_t>(SortRodada[static_cast<std::size_t>(Rodada)])]; }
    /// The round is live: the question has been said and the balloons sink.
    bool AoVivo() const { return DescerBalao && !ColidiuBalao; }

private:
    void colocaTextoBalao();
    void voltarPosInicial();
    void desativaBaloes();
    void instanciaBalaCanhao();
    engine::Routine tempo(engine::Ref<engine::SceneObject> bala);
    engine::Routine tocarSom(engine::SoundClip audio, bool acerto);
    engine::Routine tempoProxRodada();
    void Bloqueia();
    void PlayOnce(const engine::SoundClip& audio);
    void FimOuProxima();
    /// The press that is down began over a button: its release fires nothing.
    bool SobreBotao(glm::vec2 at) const;

    engine::Ref<engine::PointerDispatcher> dedo_;
    std::vector<engine::Ref<engine::SceneObject>> balas_;
    bool segurando_ = false;
    bool apertouBotao_ = false;
};

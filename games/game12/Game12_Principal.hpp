#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "frame/DidaticosPrincipal.hpp"
#include "games/game12/Game12Rule.hpp"
#include "games/game12/InfoGame12.hpp"

/// The slingshot and cages. Inicio builds nine cages in the grid "BoxGaiolas", named "Gaiola_<k>": the
/// cage "Gaiola_<k>" asks Lista[k], k being one of the first nine places of the shuffled order SortNum.
/// One second later the first release of the pointer shoots a stone from AlvoEstilingue along its up
/// direction at kVelocidadePedra canvas units a second; every later release shoots again, wherever the
/// pointer is, while bloquearTiro is clear. bloquearTiro is set by each shot and cleared when the stone
/// reaches the field's edge (AtivaAlvo), after a wrong answer and after a bird's flight, so one stone at
/// most flies and none while a question is open or a bird flies.
///
/// A stone that hits a cage opens its question: the record's three answers in shuffled places. While an
/// answer is judged EvntSyst is inactive (no press reaches anything). A wrong one plays AudioErro,
/// closes the question and leaves the cage to be hit again; the third wrong answer ends the game with
/// the right answers, at most 6. A right one plays the record's Audio, then AudioAcerto, and frees the
/// bird: the cage hides (the grid stops moving the others) and Passaro flies from its place along the
/// path CaminhoPassaro for kVooPassaro seconds; the ninth bird ends the game with 10, 9 or 8 points (no,
/// one, two wrong answers). Input stays blocked from the last answer to the result screen.
class Game12_Principal : public engine::ComponentOf<Game12_Principal, DidaticosPrincipal> {
public:
    static constexpr int kGaiolas = kGame12Gaiolas;
    static constexpr int kErros = 3;
    static constexpr float kVelocidadePedra = 500;
    static constexpr double kVooPassaro = 6;
    /// After the cages are built, shooting waits this long (the start button's release does not shoot).
    static constexpr double kEsperaTiro = 1;
    /// The cages' names: this, then the place of their record in Lista.
    static constexpr const char* kPrefixoGaiola = "Gaiola_";

    std::vector<InfoGame12> Lista;
    /// A cage: tagged "Colisor", with a trigger area.
    std::shared_ptr<const engine::SceneObject> PrefabGaiola;
    /// The bird that flies home, a child of "BoxGaiolas" with a MoverObjeto; its first picture shows the
    /// freed cage's bird (Game12Gaiola).
    engine::Ref<engine::SceneObject> Passaro;
    engine::Ref<engine::SceneObject> CaminhoPassaro;
    engine::Ref<engine::TextLabel> TxtPergunta;
    std::array<engine::Ref<engine::SceneObject>, 3> BotoesResp;
    engine::Ref<engine::SceneObject> CanvasPergunta;
    /// The object of the scene's PointerDispatcher.
    engine::Ref<engine::SceneObject> EvntSyst;
    /// A stone: a Game12_Pedra with a dynamic sensor body.
    std::shared_ptr<const engine::SceneObject> PrefabPedra;
    engine::Ref<engine::SceneObject> AlvoEstilingue;
    engine::Ref<engine::SceneObject> ImgAlvo;

private:
    int guardaID = 0;

public:
    bool bloquearTiro = true;

private:
    engine::Ref<engine::SceneObject> guardaGaiola;

public:
    /// SortNum = 0..n-1 shuffled (n = records of Lista).
    void OnCreate() override;
    /// The start button of CanvasInicio: hides it, builds the cages, allows shooting kEsperaTiro later.
    void Inicio();
    /// Answer button `id` (0..2): judged by its label's text against the open record's first answer.
    void TestarAcerto(int id);
    /// A stone hit the cage `go`: its question opens.
    void ColisaoGaiola(engine::SceneObject& go);
    /// A stone reached the field's edge: the aim shows again and the next release shoots.
    void AtivaAlvo();
    /// Shoots on a release of the pointer while bloquearTiro is clear.
    void Step(float dt) override;

    /// The cage last hit, or null.
    engine::SceneObject* GaiolaAtingida() const { return guardaGaiola.get(); }
    /// The judgement of the open question's answer (true: right), empty until an answer is pressed.
    std::optional<bool> Julgamento() const { return julgamento_; }
    bool Acabou() const { return acabou_; }

private:
    void atirar();
    void colocaPergunta();
    engine::Routine tempoTiro();
    /// Plays `audio`, waits its length, then goes on as the answer requires (see the class).
    engine::Routine tocarSom(engine::SoundClip audio, bool acertou);
    void desativaGaiola();
    engine::Routine tempoAnimacaoPassaro();
    void Toca(const engine::SoundClip& clip);
    void Libera();
    void Termina(int pontos);

    engine::Ref<engine::PointerDispatcher> ponteiro_;
    std::optional<bool> julgamento_;
    bool acabou_ = false;
};

#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Graphic.hpp"
#include "frame/Look.hpp"
#include "games/game10/Textos.hpp"

/// What the board shows around the rules, kept up with the game: the question's number ("3/8") and the
/// picture of its situation, the wrong answers left as hearts, and each judged click at once. A right
/// balloon turns green with a tick and the advice opens in its own balloon with its picture; a wrong
/// one turns red with a cross and shakes, and takes its colour back when its judgement is over. A
/// balloon already answered stays, paler. Each new question pops in; the first brings every balloon in.
class Game10Placar : public engine::ComponentOf<Game10Placar> {
public:
    engine::Ref<Textos> jogo;
    /// The picture of the situation, in the question balloon.
    engine::Ref<engine::Picture> figura;
    /// The picture of the advice, in BalaoCorreto.
    engine::Ref<engine::Picture> figuraConselho;
    /// The pictures of question k of jogo->Lista at place k.
    std::vector<std::string> figurasPergunta;
    std::vector<std::string> figurasResposta;
    /// The colours of answer balloon i, at place i.
    std::vector<Look::ButtonColors> cores;
    engine::Ref<engine::TextLabel> rodada;
    /// One heart per wrong answer before the one that ends the game, and that one, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// Says the situation again; off while a click is judged.
    engine::Ref<engine::Button> ouvir;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Bound to each answer balloon after the controller's TestarAcerto, for a click it judged: marks
    /// the balloon right or wrong by what BalaoCorreto now shows.
    void Julgou(engine::SceneObject& balao);
    /// The repeat button: plays the situation's recording again, unless a click is being judged.
    void Ouvir();
    void Step(float dt) override;

private:
    void NovaPergunta();
    /// Paints balloon i in its own colours, paler once answered, or in a judgement's.
    void Pinta(std::size_t i);
    std::size_t Lugar(const engine::SceneObject& balao) const;

    std::string shown_;
    bool primeira_ = true;
    /// The balloon judged last, while its mark shows, and whether it was right.
    engine::Ref<engine::SceneObject> marcado_;
    bool certo_ = false;
    std::vector<bool> usados_;
    /// Wrong clicks seen, ahead of the controller's count (which comes after the error sound).
    int errados_ = 0;
    /// The wrong balloon shaking, and for how long it has shaken (below 0: none).
    Shake shake_;
};

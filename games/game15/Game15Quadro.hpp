#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "frame/Shake.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game15/Game15_Principal.hpp"

/// What the interview board shows around the rules, kept up with the game: the picture of the question
/// shown and its number ("3/10"), the wrong answers left as hearts, and the judgement of a drop at once:
/// a right word turns its box and the question green with a tick, a wrong one turns its box red and
/// shakes it, with a cross on the question. A new question clears the marks and pops in.
class Game15Quadro : public engine::ComponentOf<Game15Quadro> {
public:
    engine::Ref<Game15_Principal> jogo;
    /// The question's card, coloured by the judgement.
    engine::Ref<engine::Picture> balao;
    engine::Ref<engine::Picture> figura;
    /// The picture of question k of jogo->Lista at place k.
    std::vector<std::string> figuras;
    /// A tick or a cross on the question's card, shown while an answer is judged.
    engine::Ref<engine::Picture> selo;
    /// One heart per wrong answer allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    /// Bound to each box's drop after the controller's TestarAcerto, so the question already shows
    /// whether the word was right (its gap is filled).
    void Soltou(engine::SceneObject& caixa);
    void Step(float dt) override;

private:
    void NovaPergunta();
    void Marca(engine::Picture& picture, int mark);

    std::string shown_;
    /// Wrong drops seen, ahead of the controller's count (which comes after the error sound).
    int errados_ = 0;
    Shake shake_;
};

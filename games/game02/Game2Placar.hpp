#pragma once
#include <vector>

#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"
#include "games/game02/Game2_Principal.hpp"

/// The board's counters and the burst, kept up with the game every step: the round ("3/10"), the hits
/// (a star and their number), the misses left as hearts (a spent heart turns white and pops), and, when
/// a round is decided, a burst where the balloon was (or on the bottom's middle when a balloon reached
/// it) with a tick and the right sound for a right hit, a cross for anything else, gone after
/// kEstouroSegundos.
class Game2Placar : public engine::ComponentOf<Game2Placar> {
public:
    engine::Ref<Game2_Principal> jogo;
    engine::Ref<engine::TextLabel> rodada;
    engine::Ref<engine::TextLabel> pontos;
    /// One heart per miss allowed, left to right.
    std::vector<engine::Ref<engine::Picture>> vidas;
    /// The burst: its picture "Pop" and its mark "Selo" are children.
    engine::Ref<engine::SceneObject> estouro;
    /// Where the burst of a balloon that reached the bottom shows.
    engine::Ref<engine::SceneObject> fundo;
    engine::SoundClip somCerto;

    static constexpr const char* kVida = "❤️";
    static constexpr const char* kVidaGasta = "🤍";
    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";
    static constexpr float kEstouroSegundos = 0.9f;

    void Step(float dt) override;

private:
    void Estoura(bool certo);
    engine::Routine Some();

    bool decidido_ = false;
    int acertos_ = 0;
    int erros_ = -1;
};

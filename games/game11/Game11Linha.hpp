#pragma once
#include <string>

#include "engine/core/Component.hpp"
#include "engine/ui/Graphic.hpp"

/// How the answer line looks: its text pops each time a word is added, and once the sentence is
/// checked the line turns green with a tick or pink with a cross until the next set of tiles.
class Game11Linha : public engine::ComponentOf<Game11Linha> {
public:
    /// The line's card.
    engine::Ref<engine::Picture> fundo;
    /// The sentence being built.
    engine::Ref<engine::TextLabel> texto;
    /// The tick or cross at the line's end, hidden until a check.
    engine::Ref<engine::Picture> selo;

    static constexpr const char* kCerto = "✅";
    static constexpr const char* kErrado = "❌";

    void Mostra(bool acertou);
    void Limpa();
    void Step(float) override;

private:
    std::string visto_;
};

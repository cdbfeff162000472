#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

/// A looping picture animation: while its object is shown, every kSegundos the picture on its own object
/// becomes the next frame of Imgs, at that frame's own size, and after the last comes the first again.
/// It begins each time the object is shown, from the frame after the last one shown. An empty Imgs
/// changes nothing.
class Game5_Animacao : public engine::ComponentOf<Game5_Animacao> {
public:
    static constexpr float kSegundos = 0.5f;

    /// One frame: an emoji (empty: the picture's own shape) and the size it is drawn at, canvas units.
    struct Imagem {
        std::string emoji;
        glm::vec2 tamanho{0, 0};
    };

    std::vector<Imagem> Imgs;
    /// The place in Imgs of the next frame.
    int cont = 0;

    void OnEnable() override;

private:
    engine::Routine Anima();
};

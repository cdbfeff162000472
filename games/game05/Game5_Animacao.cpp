/*
 * Changes the picture and its size from a routine that waits before each frame, so the look an
 * object is shown with lasts half a second.
 */
#include "games/game05/Game5_Animacao.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

void Game5_Animacao::OnEnable() { StartRoutine(Anima()); }

engine::Routine Game5_Animacao::Anima() {
    for (;;) {
        co_await engine::Wait{kSegundos};
        if (Imgs.empty()) co_return;
        // Wraps after the last frame and also catches a cont set out of range: with 3 frames, 3
        // becomes 0.
        if (cont > static_cast<int>(Imgs.size()) - 1 || cont < 0) cont = 0;
        const Imagem& imagem = Imgs[static_cast<std::size_t>(cont)];
        if (auto* picture = Object().GetComponent<engine::Picture>()) picture->emoji = imagem.emoji;
        if (Object().rect) Object().rect->sizeDelta = imagem.tamanho;
        cont += 1;
    }
}

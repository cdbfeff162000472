/*
 * A cage finds its bird by counting the cages before it in its parent and wrapping that number
 * round the list, so with nine birds a tenth cage repeats the first.
 */
#include "games/game12/Game12Gaiola.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Graphic.hpp"

void Game12Gaiola::OnCreate() {
    if (passaros.empty()) return;
    std::size_t lugar = 0;
    if (const engine::SceneObject* caixa = Object().Parent())
        for (const auto& irma : caixa->Children()) {
            if (irma.get() == &Object()) break;
            if (irma->GetComponent<Game12Gaiola>()) ++lugar;
        }
    passaro = passaros[lugar % passaros.size()];
    if (engine::SceneObject* figura = Object().FindChild("Figura"))
        if (auto* picture = figura->GetComponent<engine::Picture>()) picture->emoji = passaro;
}

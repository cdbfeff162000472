/*
 * Copies the state of the game onto the screen at each step, keeping no score of its own. Step
 * does nothing without a game; otherwise it updates the counter and the hearts and hands over to
 * the three Show methods. The lists are matched by index: entry i of the questions, buttons,
 * pictures and clues belongs to friend i, and an index past the end of a list is passed over.
 */
#include "games/game06/Game6Placar.hpp"

#include "frame/Look.hpp"
#include "frame/Motion.hpp"

namespace {

/// Shows `emoji` on the picture, popping it when that is a change.
void Show(engine::Picture& picture, const std::string& emoji) {
    // Step calls this again and again, so without this test the pop would restart on every step.
    if (picture.emoji == emoji) return;
    picture.emoji = emoji;
    Motion::Replay(picture.Object());
}

void Paint(engine::Picture& picture, const Look::ButtonColors& colors) {
    picture.color = colors.top;
    picture.colorBottom = colors.bottom;
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}
}  // namespace

void Game6Placar::Step(float) {
    if (!jogo) return;
    if (contador) contador->text = std::to_string(jogo->acertos) + "/" + std::to_string(Game6::kAcertos);
    const int left = Game6::kErros - jogo->erros;
    for (std::size_t k = 0; k < vidas.size(); ++k) {
        if (!vidas[k]) continue;
        // Hearts go out from the right: with 3 mistakes allowed and 1 made, left is 2 and just
        // heart 2 is spent.
        const bool gasta = static_cast<int>(k) >= left;
        Show(*vidas[k], gasta ? kVidaGasta : kVida);
        vidas[k]->color = gasta ? Look::kSpent : engine::Color{};
    }
    ShowQuestions();
    ShowClue();
    ShowMap();
}

void Game6Placar::ShowQuestions() {
    for (std::size_t i = 0; i < perguntas.size(); ++i) {
        engine::Button* pergunta = perguntas[i].get();
        if (!pergunta) continue;
        const bool pendente = jogo->LastNum == static_cast<int>(i);
        if (auto* fundo = pergunta->Object().GetComponent<engine::Picture>())
            Paint(*fundo, pendente ? Look::kSunny : Look::kLight);
        const engine::Button* amigo = At(amigos, i);
        // A friend's button that takes no more presses counts as found.
        const bool achado = amigo && !amigo->interactable;
        engine::SceneObject* icon = pergunta->Object().FindChild("Icon");
        auto* picture = icon ? icon->GetComponent<engine::Picture>() : nullptr;
        if (picture && i < figuras.size()) Show(*picture, achado ? figuras[i] : std::string(kPergunta));
    }
}

void Game6Placar::ShowClue() {
    const bool tocando = jogo->telaBloqueio && jogo->telaBloqueio->ActiveInHierarchy();
    // While the blocker is up, the question last pressed decides the clue; after that, the pending
    // one does.
    const int asked = tocando ? perguntada_ : jogo->LastNum;
    const auto at = static_cast<std::size_t>(asked);
    const bool clue = asked != Game6::kNenhum && at < dicas.size();
    if (dica && dica->text != (clue ? dicas[at] : std::string())) {
        dica->text = clue ? dicas[at] : std::string();
        Motion::Replay(dica->Object());
    }
    if (dicaIcone) Show(*dicaIcone, clue ? kOuvindo : kEspera);
}

void Game6Placar::ShowMap() {
    if (!jogo->Cenario6) return;
    const glm::vec3 at = jogo->Cenario6->LocalPosition();
    // Right adds 1 and down adds 2, so the bottom-right quarter gives 3.
    const std::size_t inView = (at.x == Game6::kEsquerda ? 0u : 1u) + (at.y == Game6::kCima ? 0u : 2u);
    for (std::size_t q = 0; q < mapa.size(); ++q)
        if (mapa[q]) Paint(*mapa[q], q == inView ? Look::kSunny : Look::kLight);
}

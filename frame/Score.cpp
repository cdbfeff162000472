/*
 * Fills the phrase box from the points. The order drawn in OnEnable is kept, so repeated calls of
 * Pontuacao show the same winning phrase until the next activation.
 */
#include "frame/Score.hpp"

#include "frame/Randomizar.hpp"
#include "frame/Score2.hpp"

void Score::OnEnable() {
    sortNum = Randomizar::Sequence(static_cast<int>(frasesGanhou.size()));
    Randomizar::randomizaNumero(sortNum);
}

void Score::Pontuacao(int pontos) {
    if (TxtScore) TxtScore->text = "Score: " + std::to_string(pontos);
    if (pontos > Score2::kPassMark) {
        if (BoxGanhou) BoxGanhou->SetActive(true);
        // If OnEnable has not run yet there is no order, and the first phrase is used.
        if (TxtFrase) TxtFrase->text = frasesGanhou[static_cast<std::size_t>(sortNum.empty() ? 0 : sortNum[0])];
    } else {
        if (TxtFrase) TxtFrase->text = frasePerdeu;
        if (BoxPerdeu) BoxPerdeu->SetActive(true);
    }
}

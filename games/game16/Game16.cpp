/*
 * Takes the game from the start screen to the score. A press runs TocaSom, which keeps the overlay
 * up and tocando_ set for the length of the clip. A drop comes from Apoio16 into Checa, which
 * matches picture and screen by the digits in their names and raises acertos; the tenth match
 * starts Fim.
 */
#include "games/game16/Game16.hpp"

#include <charconv>

#include "engine/ui/Button.hpp"
#include "frame/Randomizar.hpp"
#include "games/game16/Apoio16.hpp"
#include "games/game16/Game16Tela.hpp"
#include "state/Estaticos3D.hpp"

namespace {

/// `name` without every `part` in it.
std::string Sem(std::string name, const std::string& part) {
    // The search resumes at `at`, because erase has moved the rest of the text there. "Sombra7"
    // without "Sombra" leaves "7".
    for (auto at = name.find(part); at != std::string::npos; at = name.find(part, at)) name.erase(at, part.size());
    return name;
}

/// `digits` read as a screen's number, or -1 when it is none.
int Numero(const std::string& digits) {
    int i = -1;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), i);
    // The whole text has to be a number from 0 to 9: "7" gives 7, while "", "7a" and "10" give -1.
    if (error != std::errc() || end != digits.data() + digits.size() || i < 0 || i >= Game16::kTelas) return -1;
    return i;
}

void Toca(const engine::Ref<engine::AudioPlayer>& tocador, const engine::SoundClip& clip) {
    if (tocador && !clip.Empty()) tocador->PlayOneShot(clip);
}

}  // namespace

void Game16::OnCreate() {
    if (canvasStart) canvasStart->SetActive(true);
    if (canvasGame) canvasGame->SetActive(false);
    if (FundoEspera) FundoEspera->color = {1, 1, 1, 0.1f};
    Randomizar::randomizaGO(Botoes);
}

void Game16::chamaGame() {
    if (canvasGame) canvasGame->SetActive(true);
    if (canvasStart) canvasStart->SetActive(false);
}

void Game16::ChamaTocaSom(int id) { StartRoutine(TocaSom(id)); }

engine::Routine Game16::TocaSom(int id) {
    const engine::SoundClip audio = Audios[static_cast<std::size_t>(id)];
    if (FundoEspera) FundoEspera->Object().SetActive(true);
    // Game16Placar reads this through Tocando() at each step to light the TV, so it is cleared
    // again after the wait.
    tocando_ = id;
    Toca(Tocador, audio);
    co_await engine::WaitClip(audio);
    tocando_ = -1;
    if (FundoEspera) FundoEspera->Object().SetActive(false);
}

void Game16::Checa(engine::SceneObject& btn, engine::SceneObject& sombra) {
    const std::string s = Sem(sombra.name, "Sombra");
    const int i = Numero(s);
    auto* tela = sombra.GetComponent<Game16Tela>();
    // The digits are compared as text: "Sombra3" and "BTN3" both leave "3". The test for -1 keeps
    // k below within the ten entries of the vectors.
    if (i < 0 || s != Sem(btn.name, "BTN")) {
        if (auto* apoio = btn.GetComponent<Apoio16>()) {
            apoio->VoltaPos();
            apoio->podArrastar = true;
        }
        Toca(Tocador, AudioCertoErrado[1]);
        if (tela) tela->Errado();
        return;
    }
    const auto k = static_cast<std::size_t>(i);
    Toca(Tocador, AudioCertoErrado[0]);
    Toca(Tocador, AudiosPalavra[k]);
    if (auto* button = btn.GetComponent<engine::Button>()) button->interactable = false;
    // The picture lies inside the set and its screen, not directly under `sombra`, hence the
    // search through descendants.
    if (auto* imagem = sombra.FindDescendant("Imagem")) {
        if (auto* picture = imagem->GetComponent<engine::Picture>()) picture->emoji = imagemCorreta[k];
    }
    if (auto* button = sombra.GetComponent<engine::Button>()) button->interactable = false;
    if (tela) tela->Certo();
    btn.Destroy();
    ++acertos;
    if (acertos == kTelas) StartRoutine(Fim(acertos));
}

engine::Routine Game16::Fim(int) {
    co_await engine::Wait{kEsperaFim};
    Estaticos3D::FinalizaDidatico(kPontos);
}

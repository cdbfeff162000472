/*
 * Settles the result once, in OnCreate: the best score and the reward go to the store and the
 * sounds are chosen. The routine Anuncia then waits for the store, shows the card and plays the
 * sounds in turn. The two button handlers leave the screen.
 */
#include "frame/Score2.hpp"

#include "engine/core/Engine.hpp"
#include "frame/SaidaDoJogo.hpp"
#include "frame/Trilingual.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

void Score2::OnCreate() {
    auto& engine = GetEngine();
    auto& store = engine.Store();
    engine.GetMixer().SetPaused(false);
    const int pontos = Estaticos3D::PONTOS;
    if (Info) Info->text = std::to_string(pontos);

    // Read before the writes below, since Anuncia takes a rise above this count as a result not
    // kept.
    const std::uint64_t unkept = store.Unkept();
    const std::string bestKey = StoredKeys::Game(Estaticos3D::Logado, Estaticos3D::GameAtual);
    const bool raised = store.GetInt(bestKey) < pontos;
    if (raised) store.SetInt(bestKey, pontos);

    const bool passed = pontos > kPassMark;
    if (passed) {
        Estaticos3D::GravaPos();
        const std::string moneyKey = StoredKeys::Grana(Estaticos3D::Logado);
        store.SetInt(moneyKey, store.GetInt(moneyKey) + kReward);
    }
    if (store.Copying() && Cartao) Cartao->SetActive(false);
    const auto& clips = passed ? AudiosCorretos : AudiosErros;
    const engine::SoundClip frase =
        !Orelha || clips.empty()
            ? engine::SoundClip{}
            : clips[static_cast<std::size_t>(engine.random.Range(0, static_cast<int>(clips.size())))];
    // A fail that beats no record wrote nothing, so it passes no count and cannot show NaoSalvo: 4
    // points against a best of 5, say.
    StartRoutine(Anuncia(passed ? AudioGanhou : AudioPerdeu, frase,
                         raised || passed ? std::optional<std::uint64_t>(unkept) : std::nullopt));
}

// The clips come by value because the routine can outlive OnCreate, whose locals a reference would
// point to.
engine::Routine Score2::Anuncia(engine::SoundClip vinheta, engine::SoundClip frase, std::optional<std::uint64_t> unkept) {
    const auto& store = GetEngine().Store();
    const auto& clock = GetEngine().clock;
    for (const double start = clock.time; store.Copying() && clock.time - start < kLongestCopy;)
        co_await engine::NextStep();
    if (Cartao) Cartao->SetActive(true);
    if (unkept && store.Unkept() > *unkept && NaoSalvo) {
        NaoSalvo->text = Trilingual::Pick(kNaoSalvo, Estaticos3D::IDIOMA);
        NaoSalvo->Object().SetActive(true);
    }
    if (!Orelha) co_return;
    if (!vinheta.Empty()) {
        Orelha->PlayOneShot(vinheta);
        co_await engine::WaitClip(vinheta);
    }
    // Orelha is checked again, as the player may have gone during the jingle.
    if (frase.Empty() || !Orelha) co_return;
    Orelha->clip = frase;
    Orelha->Play();
}

void Score2::Volta() { SaidaDoJogo(); }

void Score2::TentaDeNovo() {
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Titulo");
}

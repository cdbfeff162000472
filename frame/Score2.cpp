#include "frame/Score2.hpp"

#include "engine/core/Engine.hpp"
#include "frame/SaidaDoJogo.hpp"
#include "state/Estaticos3D.hpp"
#include "state/StoredKeys.hpp"

void Score2::OnCreate() {
    auto& engine = GetEngine();
    auto& store = engine.Store();
    engine.GetMixer().SetPaused(false);
    const int pontos = Estaticos3D::PONTOS;
    if (Info) Info->text = std::to_string(pontos);

    const std::string bestKey = StoredKeys::Game(Estaticos3D::Logado, Estaticos3D::GameAtual);
    if (store.GetInt(bestKey) < pontos) store.SetInt(bestKey, pontos);

    const bool passed = pontos > kPassMark;
    if (passed) {
        Estaticos3D::GravaPos();
        const std::string moneyKey = StoredKeys::Grana(Estaticos3D::Logado);
        store.SetInt(moneyKey, store.GetInt(moneyKey) + kReward);
    }
    const auto& clips = passed ? AudiosCorretos : AudiosErros;
    if (!Orelha) return;
    const engine::SoundClip frase =
        clips.empty() ? engine::SoundClip{}
                      : clips[static_cast<std::size_t>(engine.random.Range(0, static_cast<int>(clips.size())))];
    StartRoutine(Anuncia(passed ? AudioGanhou : AudioPerdeu, frase));
}

engine::Routine Score2::Anuncia(engine::SoundClip vinheta, engine::SoundClip frase) {
    if (!vinheta.Empty()) {
        Orelha->PlayOneShot(vinheta);
        co_await engine::WaitClip(vinheta);
    }
    if (frase.Empty() || !Orelha) co_return;
    Orelha->clip = frase;
    Orelha->Play();
}

void Score2::Volta() { SaidaDoJogo(); }

void Score2::TentaDeNovo() {
    Estaticos3D::CarregaLoad();
    GetEngine().Load("Titulo");
}

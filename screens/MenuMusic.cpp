/*
 * Drives the menus' music from the engine's after-step hook. One Music object, kept alive by the
 * hook, compares the active scene's name with a fixed list, starts or stops the music only when
 * that answer changes, and moves the loudness toward its target.
 */
#include "screens/MenuMusic.hpp"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/Engine.hpp"
#include "state/Estaticos3D.hpp"

namespace MenuMusic {

bool PlaysIn(const std::string& scene) {
    static const std::array<const char*, 11> kMenus{"Intro", "Main",  "Games", "Titulo", "Score",   "Pontuacao",
                                                     "Fim",   "Tutorial", "Start", "Gameplay", "Suporte"};
    return std::any_of(kMenus.begin(), kMenus.end(), [&](const char* menu) { return scene == menu; });
}

}  // namespace MenuMusic

namespace {

class Music {
public:
    void AfterStep(engine::Engine& engine) {
        engine::Mixer& mixer = engine.GetMixer();
        // Only sets the pause, again after every step; lifting it is left to other code.
        if (Estaticos3D::SOMPAUSADO) mixer.SetPaused(true);
        const engine::Scene* scene = engine.ActiveScene();
        if (!scene || !MenuMusic::PlaysIn(scene->Name())) {
            if (playing_) mixer.StopMusic();
            playing_ = false;
            return;
        }
        if (!playing_) {
            mixer.PlayMusic(engine.GetResources().Path("music/menus.ogg"));
            playing_ = true;
            volume_ = 0;  // it comes in softly
        }
        const bool speech = mixer.SpeechSounding();
        const float target = speech ? MenuMusic::kUnderSpeech : MenuMusic::kVolume;
        const float step = MenuMusic::kFade * engine.clock.unscaledDeltaTime;
        // The clamp lands exactly on the target, so the comparison below can end the fade. Going
        // from 0.35 to 0.12 at 1 a second takes 0.23 seconds, in unscaled time.
        volume_ = volume_ < target ? std::min(target, volume_ + step) : std::max(target, volume_ - step);
        mixer.SetMusicVolume(volume_);
        // The fade, and the end of the speech it makes room for, need the steps that follow.
        if (speech || volume_ != target) engine.KeepStepping();
    }

private:
    bool playing_ = false;
    float volume_ = 0;
};

}  // namespace

void RegisterMenuMusic(engine::Engine& engine) {
    // The previous hook is moved into the closure before the new one replaces it, so both run, the
    // older first.
    engine.afterStep = [&engine, before = std::move(engine.afterStep), music = std::make_shared<Music>()] {
        if (before) before();
        music->AfterStep(engine);
    };
}

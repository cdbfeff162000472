#pragma once
#include <memory>
#include <string>

#include "engine/audio/Mixer.hpp"
#include "engine/core/Log.hpp"

namespace engine::sdl {

/// The sound device through SDL_mixer: 44.1 kHz stereo, 16 channels. WAV files are loaded on first play
/// and kept, within a memory budget, while they are not playing. A clip that cannot be loaded is logged
/// once and plays nothing.
class SdlMixer final : public Mixer {
public:
    /// The SDL mixer, or, when there is no audio device, a SilentMixer after one log line.
    static std::unique_ptr<Mixer> Open(Log& log);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    int Play(const SoundClip& clip) override;
    void Stop(int channel) override;
    void SetPaused(bool paused) override;
    bool Paused() const override { return paused_; }

private:
    struct Chunks;
    explicit SdlMixer(Log& log);

    Log& log_;
    std::unique_ptr<Chunks> chunks_;
    bool paused_ = false;
};

}  // namespace engine::sdl

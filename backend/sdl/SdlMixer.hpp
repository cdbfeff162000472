#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

#include "engine/audio/CopyLimiter.hpp"
#include "engine/audio/Mixer.hpp"
#include "engine/core/Log.hpp"

namespace engine::sdl {

/// The sound device through SDL_mixer: 44.1 kHz stereo, 16 channels, and one music track (Ogg). WAV files are loaded on first play
/// and kept, within a memory budget, while they are not playing. A clip that cannot be loaded is logged
/// once and plays nothing. Copies of one clip are limited by a CopyLimiter: at most three sound at
/// once, and a start within 40 ms of the newest copy joins it.
class SdlMixer final : public Mixer {
public:
    /// The SDL mixer, or, when there is no audio device, a SilentMixer after one log line.
    static std::unique_ptr<Mixer> Open(Log& log);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    PlayHandle Play(const SoundClip& clip) override;
    void Stop(PlayHandle play) override;
    void SetPaused(bool paused) override;
    bool Paused() const override { return paused_; }
    void PlayMusic(const std::string& file) override;
    void StopMusic() override;
    /// A music asked for whose file could not be opened (not there yet) is opened and played now.
    void RetryMusic() override;
    void SetMusicVolume(float volume) override;
    bool SpeechSounding() const override;

private:
    struct Chunks;
    explicit SdlMixer(Log& log);
    Mix_Chunk* Chunk(const SoundClip& clip);
    /// The channel `play` sounds on, or -1 once it has finished.
    int ChannelOf(PlayHandle play) const;
    /// Opens and loops the music file asked for; a file that cannot be opened is logged and left asked for.
    void StartMusic();

    Log& log_;
    std::unique_ptr<Chunks> chunks_;
    CopyLimiter copies_{{0.04, 3}};
    /// The play last started on each channel, and whether it was speech.
    std::vector<PlayHandle> onChannel_;
    std::vector<bool> speechOnChannel_;
    struct Music;
    std::unique_ptr<Music> music_;
    std::uint64_t lastSerial_ = 0;
    bool paused_ = false;
};

}  // namespace engine::sdl

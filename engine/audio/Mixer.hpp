#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

namespace engine {

/// One start of a clip, as `Mixer::Play` hands it out. Handles are never reused while the mixer
/// lives, so a handle names that play only, not the channel it sounded on (channels are handed out
/// again as soon as they fall silent). The default handle names no play.
struct PlayHandle {
    std::uint64_t serial = 0;
    bool Valid() const { return serial != 0; }
    bool operator==(const PlayHandle&) const = default;
};

/// The sound device as the engine sees it. Implementations: the SDL mixer, a silent one and a
/// recording one for tests.
class Mixer {
public:
    virtual ~Mixer() = default;
    /// Starts `clip` once and returns its play, or no play when nothing sounds (no device, no file).
    /// A mixer may fold a start into a copy of the same clip that is already sounding and return that
    /// copy's play instead.
    virtual PlayHandle Play(const SoundClip& clip) = 0;
    /// Stops `play` while it still sounds; a play that has finished (or no play) stops nothing, even
    /// when a newer sound now uses the channel it had.
    virtual void Stop(PlayHandle play) = 0;
    /// The global pause: every channel, and the music, holds while it is set.
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;

    /// Music: one track looping under the clips. Asking for the track that already plays changes
    /// nothing; another replaces it; none stops it.
    virtual void PlayMusic(const std::string& /*file*/) {}
    virtual void StopMusic() {}
    /// Opens again the music asked for when its file could not be opened then (it had not come yet).
    virtual void RetryMusic() {}
    /// The music's loudness, 0 to 1 of its full.
    virtual void SetMusicVolume(float /*volume*/) {}
    /// True while a clip that is not a short effect sounds (its id does not begin with "fx:"): speech,
    /// which the music makes room for.
    virtual bool SpeechSounding() const { return false; }
};

/// Plays nothing; used headless, when there is no audio device and with --mute.
class SilentMixer final : public Mixer {
public:
    PlayHandle Play(const SoundClip&) override { return {}; }
    void Stop(PlayHandle) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }

private:
    bool paused_ = false;
};

/// Plays nothing but remembers what was asked to play, in order; for tests. Speech sounds while a test
/// says so (`speaking`).
class RecordingMixer final : public Mixer {
public:
    PlayHandle Play(const SoundClip& clip) override {
        played.push_back(clip.id);
        return {played.size()};
    }
    void Stop(PlayHandle) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }
    void PlayMusic(const std::string& file) override { music = file; }
    void StopMusic() override { music.clear(); }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    bool SpeechSounding() const override { return speaking; }
    std::vector<std::string> played;
    std::string music;
    float musicVolume = 1;
    bool speaking = false;

private:
    bool paused_ = false;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "engine/audio/SoundClip.hpp"

namespace engine {

/// The sound device as the engine sees it. Channels are small integers handed out by `Play`; a
/// channel that finished may be handed out again. Implementations: the SDL mixer and a silent one.
class Mixer {
public:
    virtual ~Mixer() = default;
    /// Starts `clip` once and returns its channel, or -1 when nothing plays (no device, no file).
    virtual int Play(const SoundClip& clip) = 0;
    virtual void Stop(int channel) = 0;
    /// The global pause: every channel holds while it is set.
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;
};

/// Plays nothing; used headless, when there is no audio device and with --mute.
class SilentMixer final : public Mixer {
public:
    int Play(const SoundClip&) override { return -1; }
    void Stop(int) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace engine

namespace engine {

/// Plays nothing but remembers what was asked to play, in order; for tests.
class RecordingMixer final : public Mixer {
public:
    int Play(const SoundClip& clip) override {
        played.push_back(clip.id);
        return static_cast<int>(played.size());
    }
    void Stop(int) override {}
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const override { return paused_; }
    std::vector<std::string> played;

private:
    bool paused_ = false;
};

}  // namespace engine

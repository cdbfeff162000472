#pragma once
#include "engine/audio/Mixer.hpp"
#include "engine/audio/SoundClip.hpp"
#include "engine/core/Component.hpp"

namespace engine {

/// Plays clips for its object. `Play` plays `clip` (stopping what this player's own clip was doing);
/// `PlayOneShot` overlays another clip without touching the player's own. Playing lasts the clip's
/// length in game time, whether or not a sound device exists. Stopping, and disabling the player,
/// stop only the player's own play, never a newer sound that took its channel.
class AudioPlayer : public ComponentOf<AudioPlayer> {
public:
    SoundClip clip;

    void Play();
    void PlayOneShot(const SoundClip& oneShot);
    void Stop();
    /// The player's own clip is still within its length.
    bool IsPlaying() const;
    void OnDisable() override { Stop(); }

private:
    PlayHandle play_;
    double endsAt_ = 0;
};

}  // namespace engine

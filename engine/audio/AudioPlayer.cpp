/*
 * Starts and stops clips through the engine's mixer, and judges whether one is playing by
 * comparing the game clock with a stored end time, not by asking the mixer.
 */
#include "engine/audio/AudioPlayer.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void AudioPlayer::Play() {
    Stop();
    if (clip.Empty()) return;
    play_ = GetEngine().GetMixer().Play(clip);
    endsAt_ = GetEngine().clock.time + clip.length;
}

void AudioPlayer::PlayOneShot(const SoundClip& oneShot) {
    if (!oneShot.Empty()) GetEngine().GetMixer().Play(oneShot);
}

void AudioPlayer::Stop() {
    if (play_.Valid()) GetEngine().GetMixer().Stop(play_);
    play_ = {};
    endsAt_ = 0;
}

bool AudioPlayer::IsPlaying() const { return GetEngine().clock.time < endsAt_; }

}  // namespace engine

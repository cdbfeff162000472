/*
 * Plays sound clips and one looping music track through SDL_mixer, or hands back a silent mixer
 * when audio cannot be opened. Play loads a clip through the cache, lets the copy limiter join it
 * to a copy already sounding, and otherwise starts it on a free channel under a new serial. The
 * two per-channel tables are written only there and not cleared when a sound ends, so readers also
 * ask SDL_mixer whether the channel is still playing.
 */
#include "backend/sdl/SdlMixer.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>

#include "backend/sdl/LruCache.hpp"

namespace engine::sdl {

namespace {

constexpr int kChannels = 16;
// Counted in decoded bytes: 22050 frames × 2 channels × 2 bytes is 88,200 bytes a second, so 12
// MiB holds about 142 seconds.
constexpr std::size_t kChunkBudget = 12u << 20;  // about two minutes of speech

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// Mix_Playing is asked first because a channel keeps its last chunk pointer after finishing. A
// paused channel still counts as playing, so its clip stays loaded.
bool Playing(const Mix_Chunk* chunk) {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    return false;
}

}  // namespace

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The music track playing, by file.
struct SdlMixer::Music {
    std::string file;
    std::unique_ptr<Mix_Music, MusicDeleter> track;
};

/// Loaded clips by file; a clip still playing on some channel is never dropped.
struct SdlMixer::Chunks {
    LruCache<std::string, ChunkPtr> loaded{kChunkBudget};
    std::set<std::string> unreadable;
};

SdlMixer::SdlMixer(Log& log)
    : log_(log),
      chunks_(std::make_unique<Chunks>()),
      onChannel_(kChannels),
      speechOnChannel_(kChannels),
      music_(std::make_unique<Music>()) {}

std::unique_ptr<Mixer> SdlMixer::Open(Log& log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.Warning(std::string("no audio device (") + SDL_GetError() + "); playing silently");
        return std::make_unique<SilentMixer>();
    }
    // Our clips are 16 and 22 kHz mono; mixing at 22 kHz halves the sound thread's work at no loss.
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log.Warning(std::string("no audio device (") + Mix_GetError() + "); playing silently");
        // Balances the successful SDL_InitSubSystem above, since no SdlMixer will exist to do it
        // in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<SilentMixer>();
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<Mixer>(new SdlMixer(log));
}

// Playback halts before the music and chunks are freed, and both are freed while the device is
// still open.
SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    music_.reset();
    chunks_.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::Chunk(const SoundClip& clip) {
    if (clip.file.empty() || chunks_->unreadable.count(clip.file)) return nullptr;
    if (ChunkPtr* found = chunks_->loaded.Find(clip.file)) return found->get();
    ChunkPtr loaded{Mix_LoadWAV(clip.file.c_str())};
    if (!loaded) {
        chunks_->unreadable.insert(clip.file);
        log_.Warning("cannot play " + clip.file + " (" + Mix_GetError() + ")");
        return nullptr;
    }
    const std::size_t bytes = loaded->alen;
    Mix_Chunk* chunk = chunks_->loaded.Insert(clip.file, std::move(loaded), bytes).get();
    // The new chunk is exempted by name because it is on no channel yet; dropping it would leave
    // the returned pointer dangling.
    chunks_->loaded.Trim([chunk](const ChunkPtr& kept) { return kept.get() == chunk || Playing(kept.get()); });
    return chunk;
}

PlayHandle SdlMixer::Play(const SoundClip& clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return {};
    // Copies merge by how they sound, so by the device's clock, not the game's.
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // A joined play returns the earlier copy's handle, so stopping it silences that sound for both
    // callers.
    const PlayHandle joined = copies_.Joins(clip.file, now, [this](PlayHandle play) { return ChannelOf(play) >= 0; });
    if (joined.Valid()) return joined;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) {
        log_.Warning("no free sound channel for " + clip.id);
        return {};
    }
    // SetPaused only reached the channels active at the time, so one started during a pause must
    // be paused here.
    if (paused_) Mix_Pause(channel);
    const PlayHandle play{++lastSerial_};
    onChannel_[static_cast<std::size_t>(channel)] = play;
    speechOnChannel_[static_cast<std::size_t>(channel)] = !clip.id.starts_with("fx:");
    copies_.Started(clip.file, play, now);
    return play;
}

// If play 7 ended on channel 3, its entry still matches but Mix_Playing gives -1; once play 8
// takes the channel, nothing matches.
int SdlMixer::ChannelOf(PlayHandle play) const {
    if (!play.Valid()) return -1;
    for (int channel = 0; channel < kChannels; ++channel)
        if (onChannel_[static_cast<std::size_t>(channel)] == play) return Mix_Playing(channel) ? channel : -1;
    return -1;
}

// A channel is handed to a new play only by Play, on this thread, so the channel found here cannot
// change hands before it is halted.
void SdlMixer::Stop(PlayHandle play) {
    const int channel = ChannelOf(play);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixer::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlMixer::PlayMusic(const std::string& file) {
    // Also returns when this file failed to open earlier; RetryMusic is what tries it again.
    if (file == music_->file) return;
    StopMusic();
    music_->file = file;
    StartMusic();
}

void SdlMixer::RetryMusic() {
    if (!music_->file.empty() && !music_->track) StartMusic();
}

void SdlMixer::StartMusic() {
    music_->track.reset(Mix_LoadMUS(music_->file.c_str()));
    if (!music_->track) {
        log_.Warning("cannot play the music " + music_->file + " (" + Mix_GetError() + ")");
        return;
    }
    Mix_PlayMusic(music_->track.get(), -1);
    if (paused_) Mix_PauseMusic();
}

void SdlMixer::StopMusic() {
    Mix_HaltMusic();
    music_->track.reset();
    // Forgetting the name lets PlayMusic start the same file again and leaves RetryMusic nothing
    // to do.
    music_->file.clear();
}

void SdlMixer::SetMusicVolume(float volume) {
    // Clamping matters because SDL_mixer treats a negative volume as a query; 0.5 becomes 64 of
    // 128.
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

// Paused speech does not count, though Mix_Playing still reports it.
bool SdlMixer::SpeechSounding() const {
    for (int channel = 0; channel < kChannels; ++channel)
        if (speechOnChannel_[static_cast<std::size_t>(channel)] && Mix_Playing(channel) && !Mix_Paused(channel)) return true;
    return false;
}

}  // namespace engine::sdl

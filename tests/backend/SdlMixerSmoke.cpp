/*
 * Runs the SDL mixer against SDL's dummy, disk or an unknown audio driver and compares its answers
 * with what SDL_mixer itself reports. The driver is named in the environment before
 * SdlMixer::Open, because SDL reads it when audio starts, and each setenv overwrites what an
 * earlier test left there. Apart from the last test, the mixer lives in an inner block, so it is
 * gone before its waves are deleted or the mixed output is read back.
 */
#include "backend/sdl/SdlMixer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/resource/Resources.hpp"

namespace engine::sdl {
namespace {

// The process id keeps two test programs running at the same time from overwriting each other's
// files.
std::filesystem::path TempFile(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("quellmoor-smoke-" + std::to_string(::getpid()) + "-" + name);
}

/// `seconds` of a 16-bit mono 440 Hz tone at 16 kHz, as flite writes them; `amplitude` 0 is silence.
std::string WriteWave(const std::string& name, double seconds, double amplitude) {
    const std::string path = TempFile(name + ".wav").string();
    // 0.25 seconds gives 4000 samples and, at two bytes each, 8000 bytes.
    const auto samples = static_cast<std::uint32_t>(seconds * 16000), bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both writers copy the number in the host's byte order; RIFF fields are little-endian, so the
    // host has to be too.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36, plus the samples.
    u32(36 + bytes);
    out << "WAVEfmt ";
    // A 16-byte format chunk: PCM, one channel, 16000 samples and 32000 bytes a second, 2 bytes
    // per frame, 16 bits per sample. The order is fixed by the format, and the comma operator
    // keeps it.
    u32(16), u16(1), u16(1), u32(16000), u32(32000), u16(2), u16(16);
    out << "data";
    u32(bytes);
    // Amplitude is a fraction of full scale and must stay within 1 to fit 16 bits; 0.2 peaks near
    // 6553.
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(amplitude * 32767 * std::sin(i * 2 * M_PI * 440 / 16000))));
    return path;
}

/// Waits, in real time, until no channel plays; false after two seconds.
bool WaitForSilence() {
    // Channel -1 asks SDL_mixer for the number of playing channels. Music is not a channel, so it
    // is not waited for.
    for (int waited = 0; waited < 2000; waited += 10) {
        if (Mix_Playing(-1) == 0) return true;
        SDL_Delay(10);
    }
    return false;
}

class SdlMixerTest : public ::testing::Test {
protected:
    // A quiet log still keeps its lines, which the tests search with Contains.
    void SetUp() override { log_.SetQuiet(true); }
    Log log_;
};

TEST_F(SdlMixerTest, PlaysPausesAndStopsOnTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string wave = WriteWave("silence", 0.25, 0);
    {
        std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
        // Open hands back a mixer even when the device fails, so only the concrete type tells
        // whether SDL's audio was really opened.
        ASSERT_NE(dynamic_cast<SdlMixer*>(mixer.get()), nullptr) << log_.Lines().back();
        const PlayHandle play = mixer->Play({"silence", wave, 0.25});
        EXPECT_TRUE(play.Valid());
        mixer->SetPaused(true);
        EXPECT_TRUE(mixer->Paused());
        EXPECT_TRUE(mixer->Play({"again", wave, 0.25}).Valid()) << "a clip started while paused waits too";
        mixer->SetPaused(false);
        mixer->Stop(play);
        EXPECT_FALSE(mixer->Play({"missing", "/nonexistent/clip.wav", 1}).Valid());
        EXPECT_TRUE(log_.Contains("/nonexistent/clip.wav"));
    }
    std::filesystem::remove(wave);
}

TEST_F(SdlMixerTest, TheMenusMusicPlaysPausesWithEverythingAndTellsSpeechFromEffects) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string wave = WriteWave("click", 0.5, 0), speech = WriteWave("speech", 0.5, 0);
    {
        std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
        ASSERT_NE(dynamic_cast<SdlMixer*>(mixer.get()), nullptr);
        mixer->PlayMusic(Resources(QUELLMOOR_DATA_DIR).Path("music/menus.ogg"));
        // Music has its own stream in SDL_mixer, outside the channels, so it is queried separately
        // from the sounds.
        EXPECT_EQ(Mix_PlayingMusic(), 1) << (log_.Lines().empty() ? "" : log_.Lines().back());
        mixer->SetMusicVolume(0.5f);
        // Volume -1 only asks for the current value; 0.5 of SDL's 128 steps is 64.
        EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
        mixer->SetPaused(true);
        EXPECT_EQ(Mix_PausedMusic(), 1);
        mixer->SetPaused(false);
        EXPECT_FALSE(mixer->SpeechSounding());
        // Both waves are half a second of silence, so what separates an effect from speech has to
        // be the clip's name or path, not its sound.
        mixer->Play({"fx:click", wave, 0.5});
        EXPECT_FALSE(mixer->SpeechSounding());
        mixer->Play({"Well done!", speech, 0.5});
        EXPECT_TRUE(mixer->SpeechSounding());
        mixer->StopMusic();
        EXPECT_EQ(Mix_PlayingMusic(), 0);
        mixer->PlayMusic("/nonexistent/music.ogg");
        EXPECT_TRUE(log_.Contains("/nonexistent/music.ogg"));
    }
    std::filesystem::remove(wave);
    std::filesystem::remove(speech);
}

TEST_F(SdlMixerTest, StoppingAFinishedPlayLeavesTheNewerSoundOnItsChannel) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string shortWave = WriteWave("short", 0.05, 0.2), longWave = WriteWave("long", 2, 0.2);
    {
        std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
        ASSERT_NE(dynamic_cast<SdlMixer*>(mixer.get()), nullptr) << log_.Lines().back();
        const PlayHandle finished = mixer->Play({"short", shortWave, 0.05});
        // The short sound must have ended by itself, so that its handle is stale and its channel
        // is free again.
        ASSERT_TRUE(WaitForSilence());
        const PlayHandle newer = mixer->Play({"long", longWave, 2});
        // SDL_mixer gives a new sound the first free channel, which is channel 0 once nothing
        // plays.
        ASSERT_EQ(Mix_Playing(0), 1) << "the newer sound takes the channel the finished one had";
        EXPECT_NE(finished, newer);
        // The old handle refers to the same channel number, so stopping by channel alone would
        // silence the newer sound here.
        mixer->Stop(finished);
        EXPECT_EQ(Mix_Playing(0), 1);
        mixer->Stop(newer);
        EXPECT_EQ(Mix_Playing(0), 0);
    }
    std::filesystem::remove(shortWave);
    std::filesystem::remove(longWave);
}

TEST_F(SdlMixerTest, FourteenFlipsStartedTogetherStayBelowFullScale) {
    const std::string output = TempFile("mix.raw").string();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    // The disk driver writes the mixed stream to this path as bare samples without a header, which
    // is why the file can be read straight into 16-bit numbers.
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
    const ClipLibrary clips = ClipLibrary::Load(Resources(QUELLMOOR_DATA_DIR), log_);
    const SoundClip flip = clips.Get("fx:flip");
    ASSERT_GT(flip.length, 0);
    {
        std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
        ASSERT_NE(dynamic_cast<SdlMixer*>(mixer.get()), nullptr) << log_.Lines().back();
        Uint16 format = 0;
        int frequency = 0, channels = 0;
        ASSERT_TRUE(Mix_QuerySpec(&frequency, &format, &channels));
        ASSERT_EQ(format, AUDIO_S16SYS) << "the file is read as 16-bit samples";
        for (int card = 0; card < 14; ++card) mixer->Play(flip);
        ASSERT_TRUE(WaitForSilence());
        SDL_Delay(200);  // the device writes what it has mixed
    }
    std::ifstream in(output, std::ios::binary);
    std::vector<std::int16_t> samples;
    // Samples of all output channels are interleaved, and the peak is taken over all of them
    // alike. The loop ends at the first read that cannot fill a whole sample.
    for (std::int16_t sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) samples.push_back(sample);
    std::filesystem::remove(output);
    int peak = 0;
    // As an int, a sample of -32768 counts as 32768, so clipping on the negative side is caught as
    // well.
    for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_GT(peak, 1000) << "the flips were mixed into the file";
    // SDL's 16-bit mixing saturates at the limits, so a mix that is too loud would show up as
    // exactly 32767 and fail the strict comparison.
    EXPECT_LT(peak, 32767) << "no sample reaches full scale";
}

TEST_F(SdlMixerTest, WithoutADeviceItPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SDL knows no driver of this name, so opening fails and the silent mixer takes over; its
    // plays return invalid handles.
    std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
    EXPECT_NE(dynamic_cast<SilentMixer*>(mixer.get()), nullptr);
    EXPECT_TRUE(log_.Contains("playing silently"));
    EXPECT_FALSE(mixer->Play({"hello", "/nonexistent/hello.wav", 1}).Valid());
}

}  // namespace
}  // namespace engine::sdl

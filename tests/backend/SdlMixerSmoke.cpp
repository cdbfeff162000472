#include "backend/sdl/SdlMixer.hpp"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

/// A quarter of a second of 16-bit mono silence at 16 kHz, as flite writes them.
std::string WriteWave() {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quellmoor-smoke-" + std::to_string(::getpid()) + ".wav")).string();
    const std::uint32_t samples = 4000, bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(16000), u32(32000), u16(2), u16(16);
    out << "data";
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    return path;
}

class SdlMixerTest : public ::testing::Test {
protected:
    void SetUp() override { log_.SetQuiet(true); }
    Log log_;
};

TEST_F(SdlMixerTest, PlaysPausesAndStopsOnTheDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string wave = WriteWave();
    {
        std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
        ASSERT_NE(dynamic_cast<SdlMixer*>(mixer.get()), nullptr) << log_.Lines().back();
        const int channel = mixer->Play({"silence", wave, 0.25});
        EXPECT_GE(channel, 0);
        mixer->SetPaused(true);
        EXPECT_TRUE(mixer->Paused());
        EXPECT_GE(mixer->Play({"again", wave, 0.25}), 0) << "a clip started while paused waits too";
        mixer->SetPaused(false);
        mixer->Stop(channel);
        EXPECT_EQ(mixer->Play({"missing", "/nonexistent/clip.wav", 1}), -1);
        EXPECT_TRUE(log_.Contains("/nonexistent/clip.wav"));
    }
    std::filesystem::remove(wave);
}

TEST_F(SdlMixerTest, WithoutADeviceItPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::unique_ptr<Mixer> mixer = SdlMixer::Open(log_);
    EXPECT_NE(dynamic_cast<SilentMixer*>(mixer.get()), nullptr);
    EXPECT_TRUE(log_.Contains("playing silently"));
    EXPECT_EQ(mixer->Play({"hello", "/nonexistent/hello.wav", 1}), -1);
}

}  // namespace
}  // namespace engine::sdl

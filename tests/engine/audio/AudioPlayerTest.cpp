/*
 * Checks which sounds a scene change cuts off when an audio player may still hold the handle of a
 * clip that has ended. The fixture gives the engine a fake mixer that reads the engine's own
 * clock, so stepping the harness is what makes clips end. The tests then press a button that
 * changes the scene and look at what the mixer was told to stop and what still sounds.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/audio/AudioPlayer.hpp"
#include "engine/audio/Mixer.hpp"
#include "state/Estaticos3D.hpp"
#include "tests/support/Harness.hpp"

namespace {

/// Hands out channels as SDL_mixer does, the lowest one whose sound has ended by game time, and plays
/// as the mixer contract says: each start gets a handle of its own.
class ChannelMixer final : public engine::Mixer {
public:
    explicit ChannelMixer(const engine::Engine& engine) : engine_(engine) {}

    engine::PlayHandle Play(const engine::SoundClip& clip) override {
        const double now = engine_.clock.time;
        for (auto& channel : channels_) {
            // A channel is free from the very moment its clip ends, so a clip of length 0 never
            // holds one.
            if (channel.endsAt > now) continue;
            // The new serial replaces the old one, so a handle from the channel's earlier clip no
            // longer matches and Stop ignores it.
            channel = {{++lastSerial_}, clip.id, now + clip.length};
            return channel.play;
        }
        // With all 16 channels sounding the clip is dropped and the caller gets a default handle.
        return {};
    }
    void Stop(engine::PlayHandle play) override {
        for (auto& channel : channels_)
            if (channel.play == play && channel.endsAt > engine_.clock.time) {
                channel.endsAt = 0;
                stopped.push_back(channel.id);
            }
    }
    void SetPaused(bool) override {}
    bool Paused() const override { return false; }

    bool Sounding(const std::string& id) const {
        for (const auto& channel : channels_)
            if (channel.id == id && channel.endsAt > engine_.clock.time) return true;
        return false;
    }
    std::vector<std::string> stopped;

private:
    struct Channel {
        engine::PlayHandle play;
        std::string id;
        double endsAt = 0;
    };
    const engine::Engine& engine_;
    std::array<Channel, 16> channels_;
    std::uint64_t lastSerial_ = 0;
};

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto mixer = std::make_unique<ChannelMixer>(h.Engine());
        // The engine takes ownership on the next line, so this plain pointer is good only while
        // the engine keeps this mixer.
        mixer_ = mixer.get();
        h.Engine().SetMixer(std::move(mixer));
        Estaticos3D::COM3D = "N";
        Estaticos3D::PONTOS = 8;
        h.Load("Score");
    }
    Harness h;
    ChannelMixer* mixer_ = nullptr;
};

TEST_F(AudioPlayerTest, ASceneChangeKeepsTheClickThatTookTheFinishedClipsChannel) {
    h.Run(6);  // the result's clips have ended; their channel is free again
    h.Click("Continue");
    ASSERT_EQ(h.TopScene(), "Games");
    EXPECT_TRUE(mixer_->Sounding("fx:click"));
    EXPECT_TRUE(mixer_->stopped.empty());
}

TEST_F(AudioPlayerTest, ASceneChangeStillStopsThePlayersOwnClip) {
    const auto& orelha = *h.Get("Controle").GetComponent<engine::AudioPlayer>();
    // Steps one at a time and leaves as soon as the clip starts, so it is still sounding at the
    // click. The limit of 600 turns a clip that never starts into a failure instead of an endless
    // loop.
    for (int step = 0; step < 600 && !orelha.IsPlaying(); ++step) h.Steps(1);
    ASSERT_TRUE(orelha.IsPlaying()) << "the pass line is being spoken";
    h.Click("Continue");
    ASSERT_EQ(h.TopScene(), "Games");
    EXPECT_EQ(mixer_->stopped.size(), 1u);
    EXPECT_TRUE(mixer_->Sounding("fx:click"));
}

}  // namespace

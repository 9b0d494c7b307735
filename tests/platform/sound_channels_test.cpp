#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/sound_channels.h"

namespace mv {
namespace {

std::shared_ptr<const SoundSamples> samples(std::vector<std::int16_t> values) {
    return std::make_shared<const SoundSamples>(std::move(values));
}

// Mono output, so a frame is one sample.
std::vector<std::int16_t> mixed(SoundChannels& channels, size_t frames) {
    std::vector<std::int16_t> out(frames, 999);  // what the device hands in is not silence
    channels.mix(out.data(), frames);
    return out;
}

TEST(SoundChannels, ChannelsAddAtTheirVolumesAndClipAtSixteenBits) {
    SoundChannels channels(1);
    ASSERT_EQ(channels.grow(3), 3);
    channels.play(0, samples({1000, -1000, 30000, -30000}), false, 64);
    channels.play(1, samples({100, 100, 30000, -30000}), false, kMostVolume);
    EXPECT_EQ(mixed(channels, 4), (std::vector<std::int16_t>{600, -400, 32767, -32768}));

    channels.play(0, samples({1000, 1000}), true, kMostVolume);
    channels.halt(1);
    channels.setMasterVolume(32);
    channels.setVolume(0, 64);
    EXPECT_EQ(mixed(channels, 2), (std::vector<std::int16_t>{125, 125}));
}

TEST(SoundChannels, ASoundEndsOrLoopsAndAPausedOneHoldsItsPlace) {
    SoundChannels channels(2);  // stereo: each sample is heard on both sides
    channels.grow(2);
    channels.play(0, samples({1, 2}), false, kMostVolume);
    channels.play(1, samples({10, 20, 30}), true, kMostVolume);
    std::vector<std::int16_t> out(10);
    channels.mix(out.data(), 5);
    EXPECT_EQ(out, (std::vector<std::int16_t>{11, 11, 22, 22, 30, 30, 10, 10, 20, 20}));
    EXPECT_FALSE(channels.playing(0));  // ended, the channel is free again
    EXPECT_TRUE(channels.playing(1));

    channels.pause(1);
    channels.mix(out.data(), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[1], 0);
    EXPECT_TRUE(channels.playing(1));
    EXPECT_TRUE(channels.paused(1));
    channels.resume(1);
    channels.mix(out.data(), 1);
    EXPECT_EQ(out[0], 30);  // on from where it was paused
    EXPECT_EQ(out[1], 30);

    // A new sound starts from its top, unpaused; halting frees the channel at once.
    channels.pause(1);
    channels.play(1, samples({7, 8}), false, kMostVolume);
    EXPECT_FALSE(channels.paused(1));
    channels.mix(out.data(), 2);
    EXPECT_EQ(std::vector<std::int16_t>(out.begin(), out.begin() + 4),
              (std::vector<std::int16_t>{7, 7, 8, 8}));
    channels.play(1, samples({7, 8}), true, kMostVolume);
    channels.halt(1);
    EXPECT_FALSE(channels.playing(1));
    EXPECT_FALSE(channels.playing(5));  // no such channel
}

}  // namespace
}  // namespace mv

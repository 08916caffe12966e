/*
 * Checks the sound layer by playing generated sounds frame by frame. The fixture writes them to a
 * scratch folder, and run moves the clock, renders the mix if the loopback is in use, then updates
 * the channels. Tests of timing run on both the silent and the loopback mixer, while tests of the
 * mix compare its samples with the formula the sounds were made from.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Clock.h"
#include "platform/core/FatalError.h"
#include "support/ScratchFolder.h"
#include "support/WarningLog.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cmath>

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int RATE = Audio::LOOPBACK_RATE;

/// The test sounds never repeat themselves, so a sample tells where in the sound it was taken.
double sweep(double seconds)
{
    // The pitch rises steadily, so shifted copies do not match. The loudest mix here, 1.5 * (2.5 +
    // 0.4) * 0.2 = 0.87, stays under full scale.
    return 0.2 * std::sin(seconds * (600 + 400 * seconds));
}

class AudioFiles : public testing::Test {
protected:
    AudioFiles()
    {
        Audio::setFolder(folder.path());
        record("Effect.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1);
    }

    void record(const char* name, int format, int channels, int seconds) const
    {
        SF_INFO info{0, RATE, channels, format, 0, 0};
        SNDFILE* file = sf_open((folder.path() / name).c_str(), SFM_WRITE, &info);
        for (int frame = 0; frame < seconds * RATE; ++frame) {
            const double sample = sweep(1.0 * frame / RATE);
            // A frame takes one value per channel, so a mono file uses just the first of the two.
            const double both[] = {sample, sample};
            sf_writef_double(file, both, 1);
        }
        sf_close(file);
    }

    /// Plays that many frames of the game, and gives the stereo mix when it is rendered.
    std::vector<float> run(int frames) const
    {
        std::vector<float> mix;
        for (int frame = 0; frame < frames; ++frame) {
            Clock::tick();
            if (loopback)
                std::ranges::copy(Audio::render(RATE / Clock::FRAME_RATE), std::back_inserter(mix));
            Audio::update();
        }
        return mix;
    }

    void useLoopback()
    {
        Audio::useLoopback();
        loopback = true;
    }

    /// The largest difference between a mix and what `expected` gives for each moment of it.
    static double worstError(const std::vector<float>& mix, const std::function<double(double)>& expected)
    {
        double worst = 0;
        // Left and right samples alternate, so the whole-number division i / 2 gives both of a
        // pair the same moment.
        for (std::size_t i = 0; i < mix.size(); ++i)
            worst = std::max(worst, std::abs(mix[i] - expected(static_cast<double>(i / 2) / RATE)));
        return worst;
    }

    ScratchFolder folder;
    bool loopback = false;
};

/// What the game sees must not depend on the back end.
class EitherMixer : public AudioFiles, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            useLoopback();
    }
};

INSTANTIATE_TEST_SUITE_P(Audio, EitherMixer, testing::Bool(),
                         [](const auto& mixer) { return mixer.param ? "Loopback" : "Silent"; });

TEST_P(EitherMixer, AChannelRunsFromItsOffsetAndReportsEachPass)
{
    std::vector<std::pair<std::int64_t, bool>> completions;
    const std::int64_t start = Clock::frame();
    // The sound lasts 1000 ms and a frame 33.3 ms. The first pass ends after 280 ms, or 8.4
    // frames, and is reported at frame 9; the two repeats of 500 ms end at 23.4 and 38.4, reported
    // at 24 and 39. After 12 frames the second pass is 120 ms old, so the position is 620.
    const auto channel = Audio::play("Effect", {.offset = 720, .repeats = 2, .repeatOffset = 500});
    channel->onComplete([&] { completions.emplace_back(Clock::frame() - start, channel->playing()); });

    run(3);
    EXPECT_NEAR(channel->position(), 820, 0.1);
    run(9);
    EXPECT_NEAR(channel->position(), 620, 0.1);
    EXPECT_THAT(Audio::playing(), ElementsAre("Effect"));

    run(60);
    EXPECT_THAT(completions, ElementsAre(std::pair(9, true), std::pair(24, true), std::pair(39, false)));
    EXPECT_THAT(Audio::playing(), ElementsAre());
}

TEST_P(EitherMixer, AStoppedChannelKeepsItsPositionAndReportsNothing)
{
    const auto channel = Audio::play("Effect");
    channel->onComplete([] { ADD_FAILURE(); });
    run(15);
    channel->stop();
    run(30);

    EXPECT_NEAR(channel->position(), 500, 0.1);
}

TEST_P(EitherMixer, AHandlerMayStopAndStartChannels)
{
    // Both begin beyond the end, which is where a music paused in its last moments resumes.
    const auto first = Audio::play("Effect", {.offset = 1100, .repeats = Playback::FOREVER});
    const auto second = Audio::play("Effect", {.offset = 1100});
    second->onComplete([] { ADD_FAILURE(); });
    // Both channels are due to finish in the same update. The second, stopped here, must no longer
    // report, and the sound started here has to outlast that update.
    first->onComplete([&] {
        first->stop();
        second->stop();
        Audio::play("Effect");
    });

    run(1);
    EXPECT_FALSE(first->playing());
    EXPECT_THAT(Audio::playing(), ElementsAre("Effect"));
}

TEST_P(EitherMixer, ThereIsNoChannelWhileAllAreTaken)
{
    std::shared_ptr<SoundChannel> last;
    // Only the last handle is kept; the other channels play on without one and still count.
    for (int i = 0; i < Audio::MAX_CHANNELS; ++i)
        last = Audio::play("Effect");

    EXPECT_FALSE(Audio::play("Effect"));
    last->stop();
    EXPECT_TRUE(Audio::play("Effect"));
}

TEST_F(AudioFiles, ChannelsAddUpUnderTheirOwnAndTheGlobalVolume)
{
    // Set before switching to the loopback, so the volume has to carry over.
    Audio::setVolume(1.5);
    useLoopback();
    const auto loud = Audio::play("Effect", {.volume = 2.5});
    Audio::play("Effect", {.offset = 230, .volume = 0.4});
    EXPECT_LT(worstError(run(6), [](double t) { return 1.5 * (2.5 * sweep(t) + 0.4 * sweep(t + 0.23)); }),
              0.001);

    // The mixer glides to a new volume, so each change is given a frame.
    loud->setVolume(0);
    run(1);
    // Seven frames have passed, six above and one for the glide, and 0.6 is 1.5 * 0.4.
    EXPECT_LT(worstError(run(2), [](double t) { return 0.6 * sweep(t + 0.23 + 7.0 / 30); }), 0.001);
    Audio::setVolume(0);
    run(1);
    EXPECT_LT(worstError(run(2), [](double) { return 0; }), 0.0001);
}

TEST_F(AudioFiles, LoopsJoinToTheSample)
{
    record("Music.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 2, 3);
    useLoopback();
    for (const char* symbol : {"Effect", "Music"}) {
        const double length = Audio::length(symbol) / 1000;
        const auto channel =
            Audio::play(symbol, {.offset = 710, .repeats = Playback::FOREVER, .repeatOffset = 100});
        // The position starts at 0.1 + 0.61 = 0.71 s and wraps from the end back to 0.1, for
        // Effect first at t = 0.29. The 1e-9 keeps rounding from putting the sample at the join on
        // the wrong side.
        const auto looped = [length](double t) {
            return sweep(0.1 + std::fmod(t + 0.61 + 1e-9, length - 0.1));
        };

        // Vorbis is lossy, so the tolerance is wider than in the other tests.
        EXPECT_LT(worstError(run(200), looped), 0.05) << symbol;
        channel->stop();
        run(1);
    }
}

TEST_F(AudioFiles, ASoundThatRanDryDuringALongFrameGoesOn)
{
    useLoopback();
    const auto channel = Audio::play("Effect");
    // Draws two seconds from the mixer with no update between, while the game clock stands still.
    // The sound must then go on from the position it reports.
    Audio::render(2 * RATE);
    Audio::update();
    const double resumed = channel->position() / 1000;

    EXPECT_TRUE(channel->playing());
    EXPECT_LT(worstError(run(3), [&](double t) { return sweep(resumed + t); }), 0.001);
}

TEST_F(AudioFiles, WithoutADeviceThereIsOneWarningAndSoundsStillEnd)
{
    ::setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    const WarningLog warnings;
    // OpenAL Soft reads the variable when it looks for a driver, so it has to be set first.
    Audio::useDevice();
    const auto channel = Audio::play("Effect");
    // These 30 frames are exactly the length of Effect.
    run(30);

    EXPECT_THAT(warnings.lines, ElementsAre(HasSubstr("silent")));
    EXPECT_FALSE(channel->playing());
}

TEST_F(AudioFiles, AMissingOrFaultyFileIsFatalAndNamed)
{
    folder.write("Noise.wav", "not a sound");

    EXPECT_THAT([] { Audio::play("Absent"); }, ThrowsMessage<FatalError>(HasSubstr("Absent")));
    EXPECT_THAT([] { Audio::load("Noise"); }, ThrowsMessage<FatalError>(HasSubstr("Noise.wav")));
}

} // namespace
} // namespace thornvale

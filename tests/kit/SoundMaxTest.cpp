/*
 * Plays one effect and one piece of music on the kit's bare stage and checks that their playing
 * time follows the game's clock. Each test reads a sound, disturbs it with a pause, a setting or a
 * second call, then compares the frames until enabled() drops, or the names in Audio::playing(),
 * with the expected ones. Durations get a small tolerance because a sound's length need not fall
 * on a whole frame.
 */
#include "kit/KitFixture.h"

#include "kit/sounds/SoundMax.h"
#include "kit/system/Settings.h"
#include "platform/audio/Audio.h"

namespace thornvale {

namespace {

class KitSound : public KitTest {
protected:
    using Names = std::vector<std::string>;

    // A second has 30 frames, so 1000 ms gives 30.
    static double framesOf(double milliseconds) { return milliseconds * 30 / 1000; }

    Ref<SoundMax> effect = make<SoundMax>("Wind");
    Ref<SoundMax> music = make<SoundMax>("MusicVictory");
};

TEST_F(KitSound, repeatsStartAtTheOffsetAndAPauseLosesNone)
{
    const double pass = framesOf(Audio::length("Wind") - 230);
    // Two repeats make three passes, each without its first 230 ms; the pause falls halfway
    // through the second.
    effect->read(1, 230, 2);
    const int before = static_cast<int>(pass * 1.5);
    step(before);
    game->pause();
    step(40);
    EXPECT_EQ(Audio::playing(), Names{});
    game->resume();
    EXPECT_NEAR(before + framesUntil([&] { return !effect->enabled(); }), 3 * pass, 2);
}

TEST_F(KitSound, pausedMusicGoesOnALittleFurther)
{
    music->read();
    step(10);
    game->pause();
    game->resume();
    // The pause costs the music 120 ms of its length.
    EXPECT_NEAR(10 + framesUntil([&] { return !music->enabled(); }),
                framesOf(Audio::length("MusicVictory") - 120), 2);
}

TEST_F(KitSound, anAmbienceAndASoundReadDuringThePausePlayOnOneChannel)
{
    effect->read(1, 0, SoundMax::FOREVER, false);
    game->pause();
    music->read();
    game->resume();
    EXPECT_EQ(Audio::playing(), (Names{"Wind", "MusicVictory"}));
}

TEST_F(KitSound, musicWaitsForItsSettingAndEffectsStopAtAnyChange)
{
    Settings::setMusic(false);
    music->read();
    effect->read(1, 0, SoundMax::FOREVER);
    // isPlaying() holds for music that was read but is silenced by its setting.
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(Audio::playing(), Names{"Wind"});

    Settings::setSounds(true);
    game->pause();
    Settings::setMusic(true);
    EXPECT_EQ(Audio::playing(), Names{});
    game->resume();
    Settings::setMusic(true);
    EXPECT_EQ(Audio::playing(), Names{"MusicVictory"});
}

TEST_F(KitSound, aFadeHaltsWithTheGameAndYieldsToALaterFadeOrRead)
{
    music->read(0.8, 0, SoundMax::FOREVER);
    music->fade(0.5, -1, 0, true);
    // This fade replaces the first: 60 frames down from 0.8 give 0.4 after 30, and the 90 paused
    // frames change nothing.
    music->fade(2, -1, 0, true);
    step(30);
    game->pause();
    step(90);
    EXPECT_NEAR(music->volume(), 0.4, 0.02);
    game->resume();
    EXPECT_NEAR(framesUntil([&] { return !music->enabled(); }), 30, 1);

    music->read(0.8, 0, SoundMax::FOREVER);
    music->fade(1, -1, 0, true);
    // A new read drops the running fade, so the volume is still 0.5 long after its 30 frames.
    music->read(0.5, 0, SoundMax::FOREVER);
    step(60);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->volume(), 0.5);
}

} // namespace

} // namespace thornvale

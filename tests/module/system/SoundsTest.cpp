/*
 * Checks which music a run plays and which sound a blow makes, by asking the sound objects whether
 * they are playing and under what name or volume. Each test goes through its table with a single
 * Harness, so later rows start from the state that earlier ones left.
 */
#include "module/system/Sounds.h"

#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(Sounds, ARunPlaysTheMusicOfItsModeAndBiomeUntilItEnds)
{
    using enum Harness::Mode;
    struct Run {
        Harness::Mode mode;
        int number;
        const char* music;
    };
    Harness game;
    for (const Run& run : {Run{zone, 1, "MusicRuins"},
                           {zone, 5, "MusicTown"},
                           {zone, 9, "MusicVillage"},
                           {challenge, 10, "MusicChallenge"},
                           {challenge, 15, "MusicChallenge2"}}) {
        game.start(run.mode, run.number);
        // Fetched after the start, since the run decides the music, and held past the end to see
        // that same music stop.
        const SoundMax& music = Sounds::gameMusic();
        EXPECT_EQ(music.toString(), run.music);
        EXPECT_TRUE(music.isPlaying());
        Main::game().end();
        EXPECT_FALSE(music.isPlaying());
    }
}

TEST(Sounds, TheWeaponSkinChoosesTheSoundOfItsOwnBlowsOnly)
{
    struct Blow {
        const char* weapon;
        const char* move;
        SoundMax& (*sound)();
        double volume;
    };
    Harness game;
    // The staff has a magic sound for a1 but the foot sound for a2, a blow not struck with the
    // weapon.
    for (const Blow& blow : {Blow{"axe", "a1", Sounds::atkSword1, 0.4},
                             {"bone", "a9", Sounds::atkBlunt2, 0.55},
                             {"staff", "a1", Sounds::atkMagic1, 0.62},
                             {"staff", "a2", Sounds::atkFoot, 0.4},
                             {"shovel", "a4", Sounds::atkShovel2, 0.27}}) {
        Prowler::setWeapon(blow.weapon);
        Sounds::readProwlerAttack(blow.move);
        EXPECT_TRUE(blow.sound().isPlaying()) << blow.weapon;
        EXPECT_EQ(blow.sound().volume(), blow.volume);
    }
}

} // namespace
} // namespace thornvale

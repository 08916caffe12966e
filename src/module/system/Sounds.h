#pragma once

#include "kit/sounds/SoundMax.h"

#include <string_view>

namespace thornvale {

/// The registry of every music and effect, all created at its first use. It also chooses a run's music.
class Sounds {
public:
    /// A numbered family of effects: `Sounds::JUMPS.random().read(0.3)`, `Sounds::badgesWon[3].read()`.
    struct List {
        std::string_view prefix;
        int count;

        int size() const { return count; }
        /// From 0.
        SoundMax& operator[](int index) const;
        SoundMax& random() const;
    };

    static constexpr List ENEMY_HITS{"Hit", 14};
    static constexpr List JUMPS{"Jump", 3};
    static constexpr List FOOTS{"Foot", 4};
    static constexpr List GLIMETTE_LAUGH{"GlimetteLaugh", 3};
    static constexpr List badgesWon{"BadgeWon", 4};

    /// The keyed tables, by pick-up class, enemy name, projectile skin label and attack move.
    enum Table { ITEMS, ENEMY_ATTACKS, PROJECTILE_HIT, PROJECTILE_THROW, ATTACKS };

#define EFFECT(name, symbol) static SoundMax& name();
#include "module/system/SoundEffects.inc"
#undef EFFECT

    /// The track of the present mode, zone and biome.
    static SoundMax& gameMusic();
    static SoundMax& bossMusic();
    /// The sounds of the parachute, or of the jetpack while the hero wears it.
    static SoundMax& paraStart();
    static SoundMax& paraLoop();

    static void playGameMusic();
    /// Leaves a title music that is already playing alone.
    static void playTitleMusic();
    static void playCreditMusic();
    static void fadeCreditsMusic();
    static void playBossMusic();
    static void playVictory();
    static void playWinChallenge();
    static void playLoseMusic();
    static void playSuccess();
    static void playEndMusic();
    static void fadeEndMusic();
    static void playAmbienceForest();
    static void stopMusics();
    static void stopCutscenes();
    static void stopFxLoop();

    /// Plays a row of a keyed table; a key without a row is silent.
    static void read(Table table, std::string_view key);
    static void readProjectileHit();
    /// Plays an attack move's sound, in the variant of the hero's weapon skin.
    static void readProwlerAttack(std::string_view move);
    static void stopEnemyAttackSound(std::string_view enemy);
};

} // namespace thornvale

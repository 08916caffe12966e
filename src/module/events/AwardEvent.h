/*
 * Gathers the texts that tie the senders of feats to the missions that count them. Most entries
 * are complete event names; the last few are bare prefixes that need a number before they name
 * anything. Each text begins with "award", but the rest does not always follow the constant's
 * name, so use the constants rather than retyping a text. Nothing here keeps state, and the struct
 * needs no instance.
 */
#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// The feats that missions can count, sent on the stage.
struct AwardEvent {
    // Milestones.
    static constexpr EventName DISTANCE_1{"awardDistance1"};
    static constexpr EventName DISTANCE_2{"awardDistance2"};
    static constexpr EventName DISTANCE_3{"awardDistance3"};
    static constexpr EventName DISTANCE_4{"awardDistance4"};
    static constexpr EventName REWARD_1{"awardReward1"};
    static constexpr EventName REWARD_2{"awardReward2"};
    static constexpr EventName REWARD_3{"awardReward3"};
    static constexpr EventName REWARD_4{"awardReward4"};

    // Kills by kind: "award" + the name + "Killed".
    static constexpr EventName ARCHER_KILLED{"awardArcherKilled"};
    // A name put together at run time from this pattern is not checked by the compiler: a kind
    // spelt differently still builds, but gives an event that matches none of these constants.
    // Keep the pattern when adding a kind.
    static constexpr EventName ASSASSIN_KILLED{"awardAssassinKilled"};
    static constexpr EventName BANDIT_KILLED{"awardBanditKilled"};
    static constexpr EventName BERSERKER_KILLED{"awardBerserkerKilled"};
    static constexpr EventName BRUTE_KILLED{"awardBruteKilled"};
    static constexpr EventName CAPTAIN_KILLED{"awardCaptainKilled"};
    static constexpr EventName CULTIST_KILLED{"awardCultistKilled"};
    static constexpr EventName GUARD_KILLED{"awardGuardKilled"};
    // The constant runs the words together, but the text keeps the inner capital: "GuardElite"
    // fits the pattern and "Guardelite" does not. SOLDIERELITE_KILLED works the same way.
    static constexpr EventName GUARDELITE_KILLED{"awardGuardEliteKilled"};
    static constexpr EventName ENGINEER_KILLED{"awardEngineerKilled"};
    static constexpr EventName KNIGHT_KILLED{"awardKnightKilled"};
    static constexpr EventName MAGE_KILLED{"awardMageKilled"};
    static constexpr EventName MARAUDER_KILLED{"awardMarauderKilled"};
    static constexpr EventName SOLDIER_KILLED{"awardSoldierKilled"};
    static constexpr EventName SOLDIERELITE_KILLED{"awardSoldierEliteKilled"};
    static constexpr EventName WIZARD_KILLED{"awardWizardKilled"};

    // Kills of enemies from special spawn boxes.
    static constexpr EventName SPE_ARCHER_KILLED{"awardSpeArcherKilled"};
    // The pattern here is "awardSpe" + the name + "Killed". Only some kinds have such an event:
    // Assassin, Engineer, Knight and Wizard have none, so a name built for them would match no
    // constant in this group.
    static constexpr EventName SPE_BANDIT_KILLED{"awardSpeBanditKilled"};
    static constexpr EventName SPE_BERSERKER_KILLED{"awardSpeBerserkerKilled"};
    static constexpr EventName SPE_BRUTE_KILLED{"awardSpeBruteKilled"};
    static constexpr EventName SPE_CAPTAIN_KILLED{"awardSpeCaptainKilled"};
    static constexpr EventName SPE_CULTIST_KILLED{"awardSpeCultistKilled"};
    static constexpr EventName SPE_GUARD_KILLED{"awardSpeGuardKilled"};
    static constexpr EventName SPE_GUARDELITE_KILLED{"awardSpeGuardEliteKilled"};
    static constexpr EventName SPE_MAGE_KILLED{"awardSpeMageKilled"};
    static constexpr EventName SPE_MARAUDER_KILLED{"awardSpeMarauderKilled"};
    static constexpr EventName SPE_SOLDIER_KILLED{"awardSpeSoldierKilled"};
    static constexpr EventName SPE_SOLDIERELITE_KILLED{"awardSpeSoldierEliteKilled"};

    // Ways of killing.
    static constexpr EventName ASSASSIN_OWNED{"awardAssassinOwned"};
    static constexpr EventName ENEMY_AVOIDED{"awardEnemyAvoided"};
    static constexpr EventName ENEMY_KILLED{"awardEnemyKilled"};
    // The text has no "Killed" in it, unlike those of its neighbours.
    static constexpr EventName ENEMY_KILLED_BACK{"awardEnemyBack"};
    static constexpr EventName ENEMY_KILLED_FAR{"awardEnemyKilledFar"};
    // Not limited to enemies: Target::_getHit() dispatches it as well, right after TARGET_HIT, so
    // a count of these includes targets.
    static constexpr EventName ENEMY_KILLED_PROJ{"awardEnemyKilledProj"};
    static constexpr EventName ENEMY_KILLED_PROJ_AIR{"awardEnemyKilledProjAir"};
    static constexpr EventName ENEMY_KILLED_TACKLE{"awardEnemyKilledTackle"};
    static constexpr EventName KILLED_OUT_SCREEN{"awardKilledOutScreen"};

    // Moves and feats.
    static constexpr EventName BEYOND_TOP_SCREEN{"awardBeyondTopScreen"};
    static constexpr EventName BOUNCE{"awardBounce"};
    static constexpr EventName DIVE_POINT_GOT{"awardDivePointGot"};
    static constexpr EventName DIVE_WITH_FLOWER{"awardDiveWithFlower"};
    // The text says "Finished" where the constant says COMPLETE.
    static constexpr EventName GAME_COMPLETE{"awardGameFinished"};
    static constexpr EventName JUMPED{"awardJumped"};
    static constexpr EventName NO_CLOSE_KILL{"awardNoCloseKill"};
    // The text ends in "Kill", as that of NO_CLOSE_KILL does, though this constant leaves the word
    // out.
    static constexpr EventName NO_PROJ{"awardNoProjKill"};
    static constexpr EventName OPEN_CREDITS{"awardOpenCredits"};
    static constexpr EventName PLAYED_TIME1{"awardPlayedTime1"};
    // In spite of the trailing underscore this is a whole event name whose text ends in a literal
    // X. It is an EventName, unlike the character-pointer prefixes at the end.
    static constexpr EventName SCORE_LEVEL_{"awardScoreLevelX"};
    static constexpr EventName SLIDED{"awardSlided"};
    static constexpr EventName STALL_GOT{"awardStallGot"};
    static constexpr EventName STAYED_DANGER_ZONE{"awardStayedDangerZone"};
    static constexpr EventName STOMPED{"awardStomped"};
    // Dispatched once for each target hit, before the projectile is told of its collision.
    static constexpr EventName TARGET_HIT{"awardTargetHit"};

    // Loot and the world.
    static constexpr EventName ARMOR_GOT{"awardArmorItemGot"};
    // The text contains "Item", which the constant omits; PROJ_GOT differs in the same way and
    // also spells out "Projectile".
    static constexpr EventName WINDMILL_CHEST{"awardWindmillChest"};
    static constexpr EventName CHEST_OPEN{"awardChestOpen"};
    static constexpr EventName FLOWER_GAVE{"awardFlowerGave"};
    static constexpr EventName PROJ_GOT{"awardProjectileItemGot"};
    static constexpr EventName COIN_GOT{"awardCoinGot"};
    static constexpr EventName FEATHER_GOT{"awardFeatherGot"};
    static constexpr EventName GLIMON1_GOT{"awardGlimon1Got"};
    static constexpr EventName GLIMON2_GOT{"awardGlimon2Got"};
    static constexpr EventName GLIMON3_GOT{"awardGlimon3Got"};
    static constexpr EventName PURSE_GOT{"awardPurseGot"};
    static constexpr EventName CUP_GOT{"awardCupGot"};
    static constexpr EventName LAMP_GOT{"awardLampGot"};
    static constexpr EventName HELMET_GOT{"awardHelmetGot"};
    static constexpr EventName CROWN_GOT{"awardCrownGot"};
    static constexpr EventName PEARL_GOT{"awardPearlGot"};
    static constexpr EventName SAPPHIRE_GOT{"awardSapphireGot"};
    static constexpr EventName EMERALD_GOT{"awardEmeraldGot"};
    static constexpr EventName RUBY_GOT{"awardRubyGot"};
    static constexpr EventName CROSS_GOT{"awardCrossGot"};

    // Prefixes, to which the sender appends a number: `COMBO_ + std::to_string(5)`.
    static constexpr const char* PERCENT_KILLED_ = "awardPercentKilled";
    // Convert the number to a string first: COMBO_ + std::to_string(5) gives "awardComboX5", but
    // COMBO_ + 5 only moves the pointer five characters on, to "ComboX".
    static constexpr const char* COMBO_ = "awardComboX";
    // The number follows the text directly, with no separator: 10 gives "awardTimeOnRoof10". The
    // same holds for PARACHUTE_TIME_.
    static constexpr const char* TIME_ON_ROOF_ = "awardTimeOnRoof";
    static constexpr const char* PARACHUTE_TIME_ = "awardParachuteTime";
};

} // namespace thornvale

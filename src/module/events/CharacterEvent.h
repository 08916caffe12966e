/*
 * Names the events by which characters, the things they touch and timed bonuses inform each other.
 * Each text begins with "char", though a few go on differently from their constant.
 */
#pragma once

#include "platform/events/Event.h"

namespace thornvale {

/// What happens to a character. Most are sent on the hero by whatever touches him.
struct CharacterEvent {
    // The text says "Kill", not "Attack"; ATTACK_BACK follows suit.
    static constexpr EventName ATTACK{"charKill"};
    static constexpr EventName ATTACK_BACK{"charKillBack"};
    static constexpr EventName BONUS_START{"charBonusStart"};
    // Sent on the stage by Bonus::stop(), which also runs at the beginning of each Bonus::start(),
    // so it does not prove that a bonus was active.
    static constexpr EventName BONUS_STOP{"charBonusStop"};
    static constexpr EventName BOUNCE{"charBounce"};
    static constexpr EventName CHALLENGE_LOST{"charChallengeLost"};
    static constexpr EventName CHANGE_SKIN{"charChangeSkin"};
    static constexpr EventName DEAD{"charDead"};
    static constexpr EventName DIVE{"charDive"};
    static constexpr EventName DODGE{"charDodge"};
    static constexpr EventName END_TRAVELING{"charEndTraveling"};
    static constexpr EventName FALL{"charFall"};
    static constexpr EventName HIT{"charHit"};
    static constexpr EventName HIT_BY_ARROW{"charHitByArrow"};
    static constexpr EventName ON_FLAG{"charOnFlag"};
    static constexpr EventName ON_ROPE{"charOnRope"};
    // Target sends this to the projectile that hit it, not to the hero.
    static constexpr EventName PROJECTILE_COLLIDE{"charProjectileCollide"};
    static constexpr EventName RUN_WALL{"charRunWall"};
    static constexpr EventName RUN_WALL_END{"charRunWallEnd"};
    // A used WallRunable takes this as the sign that it may be run on again.
    static constexpr EventName STEP{"charStep"};
    static constexpr EventName STOPPED{"charStopped"};
    static constexpr EventName STUMBLE{"charStumble"};
    static constexpr EventName SWING{"charSwing"};
    static constexpr EventName UP_BLOCKED{"charUpBlocked"};
    static constexpr EventName WIN{"charWin"};
};

} // namespace thornvale

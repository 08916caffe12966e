/*
 * Replaces the inherited attack watch, so that the "sound" label also starts a steady lunge to the
 * left.
 */
#include "module/characters/enemies/Captain.h"

#include "kit/utils/TweenPause.h"

namespace thornvale {

void Captain::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _baseX = 220;
    _coefX = 12.8;
    _distActionY = 220;
    _runDistance = 0;
    _hitBox->setBox(*this, 0, -61, 5, 8.84);
    _defineMoves("Captain", {"wait", "attack", "die1", "die2", "dieSlide"});
    MOVES["attackEnd"] = "CaptainWait";
    _play("wait");
}

void Captain::_manageAttack()
{
    if (currentMove().currentLabel() != "sound")
        return;
    _readAttackSound();
    make<TweenPause>(tween(*this, frames(30)).to(Prop::x, x() - DIST_SLASH).ease(Ease::linear));
    // Stops at the first match; a label lasting several frames would otherwise start the lunge
    // again on each.
    _stopWatchingAttack();
}

} // namespace thornvale

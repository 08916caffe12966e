/*
 * Handles the hero's strikes and throws, the blows he takes and the ways a run ends for him.
 * attack() walks through a shuffled list that _defineAttacks must have filled first, while a throw
 * starts in _throw and lets go of its projectile later, from a frame handler. A blow goes through
 * _getHit, which ends in nothing, a dodge, a lost piece of armour or a lost run, tested in that
 * order. Losing only sends events; _die, _win and killBoss set the poses and switch off what must
 * not go on.
 */
#include "module/characters/Prowler.h"

#include "kit/animations/AnimationPlay.h"
#include "kit/effects/Effects.h"
#include "kit/effects/Filters.h"
#include "kit/effects/FlashScreen.h"
#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "module/Main.h"
#include "module/characters/ProwlerProj.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Bonus.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/InfoBox.h"
#include "module/interfaces/TextFields.h"
#include "module/interfaces/Texts.h"
#include "module/system/Physics.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

// The boss fight of this zone adds a goblin sound to each blow that gets past the recovery test,
// dodged or not.
constexpr int ENGINEER_ZONE = 7;

struct BoughtMove {
    std::string_view item;
    const char* move;
};

// Each label needs a clip in MOVES, which _defineMoves fills for a1 to a9; a row beyond a9 needs
// that loop extended too.
constexpr BoughtMove BOUGHT_MOVES[] = {
    {ShopItems::MOVE_DROP, "a6"}, {ShopItems::MOVE_FLIP, "a8"},    {ShopItems::MOVE_HEADBUTT, "a7"},
    {ShopItems::MOVE_STAB, "a5"}, {ShopItems::MOVE_UPSLASH, "a9"},
};

} // namespace

// Recovery after a blow bars him from striking unless he has the talisman; death bars him in
// either case.
bool Prowler::canHit() const
{
    return (!_recoverTween || ShopItems::hasTalisman()) && !dead();
}

void Prowler::_defineAttacks()
{
    _atkMoves = {"a1", "a2", "a3", "a4"};
    for (const BoughtMove& bought : BOUGHT_MOVES)
        if (ShopItems::getBought(bought.item))
            _atkMoves.emplace_back(bought.move);
    _attackPattern = Service::randomizeArray(_atkMoves);
}

void Prowler::attack()
{
    // Each move comes up once before the list is shuffled again: with four moves, indexes 0 to 3
    // are used and the fifth call shuffles. This must come before the reference below is taken,
    // since it replaces the strings.
    if (_attackIndex == _attackPattern.size()) {
        _attackPattern = Service::randomizeArray(_atkMoves);
        _attackIndex = 0;
    }
    const std::string& move = _attackPattern[_attackIndex];
    if (_play(move, true, callback(&Prowler::_backToCheckGround))) {
        Sounds::readProwlerAttack(move);
        if (_attackIndex >= 7)
            Sounds::swooshLarge().read(0.3, 75);
    } else {
        Sounds::stomp().stop();
        Sounds::atkDefault().read(0.52);
    }
    // The index moves on even when the move was refused, so the next call tries another one.
    ++_attackIndex;
}

void Prowler::_attackBack()
{
    _play("aBack", true, callback(&Prowler::_backToCheckGround));
    Sounds::atkBack().read(0.52);
}

void Prowler::_throw()
{
    if (HudManager::nbProj() <= 0 && !BonusManager::infiniteProj().active()) {
        HudManager::displayProjEmpty();
        return;
    }
    const bool bow = projectile() == "bow";
    const char* move = bow ? "throwBow" : projectile() == "javelin" ? "throwJavelin" : "throw";
    if (!_play(move, true, callback(&Prowler::_backToCheckGround)))
        return;
    _hasPressParachute = false;
    // Dexterity skips opening frames, so the release label comes sooner: at 3 the clip starts on
    // frame 4.
    currentMove().playFrom(1 + Upgrades::dexterity());
    if (bow)
        Sounds::bowPull().read(0.2);
    onFrame(&Prowler::_manageThrow);
}

void Prowler::_manageThrow()
{
    // The projectile leaves at this label of the clip, and ammunition is spent here, not when the
    // move starts. The handler then takes itself off, so that one throw sends one projectile.
    if (currentMove().currentLabel() != "throwed")
        return;
    _hasThrowInAir = !_onGround;
    if (!BonusManager::infiniteProj().active())
        HudManager::setNbProj(HudManager::nbProj() - 1);
    StatsManager::game().increase("projThrown");
    Sounds::read(Sounds::PROJECTILE_THROW, projectile());
    make<ProwlerProj>("ProwlerProjectile", Main::game().projectiles(), *this,
                      PROJ_SPEED_BASE + Upgrades::strenght(), x() + 70, y() - 34, 0);
    offFrame(&Prowler::_manageThrow);
}

bool Prowler::tryPierce()
{
    // Draws up to and including the upgrade's value pierce: at 15, a draw of 15 succeeds and 16
    // fails.
    if (Maths::rand(100) > Upgrades::piercing())
        return false;
    _announce("PIERCING", 110);
    return true;
}

void Prowler::_announce(const std::string& text, double height)
{
    make<InfoBox>(text, HudManager::infoBoxes(), x(), y() - height, 30, 40, Texts::infoBox(),
                  TextFields::filterBrown())
        ->slideUp(75);
}

void Prowler::_getHit()
{
    if (_recovering() || BonusManager::invincible().active())
        return;
    if (SequenceManager::inBossFight() && SequenceManager::zone() == ENGINEER_ZONE)
        Sounds::goblinEheh().read(0.6);
    // The dodge is settled before the combo, the hit count and the armour are touched, so it costs
    // him none of them.
    if (Maths::rand(100) <= Upgrades::dodge()) {
        _dodge();
        return;
    }

    GlimonsManager::resetCombo();
    Sounds::hitVoice().read(0.4);
    HudManager::shakeHud();
    StatsManager::game().increase("nbHitTaken");
    if (HudManager::nbArmor() > 0) {
        _loseArmor();
        return;
    }
    Sounds::hitBody().read(0.12);
    _loseRun();
    Effects::shake(Global::main(), 1.2, 0, 0, -14, 20);
}

void Prowler::_dodge()
{
    Sounds::dodgeGasp().read(0.8);
    _play("dodge", true, callback(&Prowler::_backToCheckGround));
    _announce("DODGED", 80);
    // A shorter recovery, and without the blinking that would keep him from striking.
    _recoverDelay->start();
    _recoverDelay->setCounter(20);
}

void Prowler::_loseArmor()
{
    _play("hit", true, callback(&Prowler::_backToCheckGround));
    _recover();
    Sounds::hitArmor().read(0.25);
    // Read before the count goes down, so the burst marks the last piece: 2 becomes 1 without it,
    // 1 becomes 0 with it.
    if (HudManager::nbArmor() == 1) {
        AnimationPlay& burst = Main::game().effects().addChild(makeAs<AnimationPlay>("ArmorLost"));
        burst.setPosition(x(), y() - 33);
        burst.setRemoveWhenEnd(true);
    }
    HudManager::setNbArmor(HudManager::nbArmor() - 1);
}

void Prowler::_loseRun()
{
    send(CharacterEvent::DEAD);
    Global::stage().send(SystemEvent::GAME_LOST);
}

void Prowler::_die()
{
    Character::_die();
    _play("die", true, {}, false, true);
    // The old listeners go first, because the STEP one added below must stay: it ends the body's
    // fall through _land. Clearing _diving keeps that landing out of the hay branch.
    _removeListeners();
    _onRope = false;
    _diving = false;
    _speedY = 0;
    if (y() < Physics::Y_DEATH) {
        onFrame(&Prowler::_manageGravity);
        listen(CharacterEvent::STEP, {this, &Prowler::_land});
    }
}

void Prowler::_win()
{
    lock();
    const bool inHay = !SequenceManager::hasBoss() && !Challenge::running() && !SequenceManager::inTuto();
    if (inHay)
        setAlpha(0);
    else if (_onGround)
        _play("win", true);
    // A win in mid-air plays no pose here; _backToRun reads this flag after the landing and plays
    // it then.
    _hasWon = true;
    _hideStaminaBar();
}

void Prowler::killBoss()
{
    _hideStaminaBar();
    // These two delays feed the glide and roof time awards, and hiding the bar does not stop them.
    _delayGlide->stop();
    _delayRoof->stop();
    lock();
    _play("killBoss", true, callback(&Prowler::_backToCheckGround), false, true);
    startMove(18, 0);
    make<FlashScreen>(Global::stage(), 0.75, 15);
    Effects::shake(Global::main(), 20, 0, 0, 15, 0);
    Sounds::swordEchoe().read(0.45);
    unlisten(CharacterEvent::HIT, {this, &Prowler::_getHit});
}

// Sets or clears both looks from the current state of the bonuses, so it can be called again after
// a change without undoing anything first.
void Prowler::_showBonuses()
{
    if (!Main::game().running())
        return;

    if (BonusManager::invincible().active()) {
        setFilters({Filters::shining(6, 1.65, 0xFFFFCA)});
        setColorTransform(ColorTransform::brightness(0.3));
    } else {
        setFilters({});
        setColorTransform({});
    }

    if (BonusManager::magnet().active()) {
        addChildAt(*_magnetEffect, 0);
        _magnetEffect->play();
    } else {
        _magnetEffect->remove();
    }
}

} // namespace thornvale

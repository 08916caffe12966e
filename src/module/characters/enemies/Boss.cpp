/*
 * Gives an enemy several lives, a life bar and a place in a shared count of live bosses. A boss is
 * built by name from a table; init raises the count and hands him over to _manage on each frame. A
 * hit either costs a life and starts a recovery or, at the last life, makes him fall. The fight is
 * won when a fall brings the count down to zero.
 */
#include "module/characters/enemies/Boss.h"

#include "kit/effects/Effects.h"
#include "kit/effects/FilterFade.h"
#include "kit/effects/FlashScreen.h"
#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/enemies/Engineer.h"
#include "module/characters/enemies/Knight.h"
#include "module/characters/enemies/Wizard.h"
#include "module/game/Arena.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "platform/core/FatalError.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace thornvale {

namespace {

constexpr std::string_view SEQ_BG[] = {"SeqBossBg1", "SeqBossBg2", "SeqBossBg3"};

struct Kind {
    std::string_view name;
    const char* title;
    Ref<Boss> (*build)(const Enemy::Spawn&);
};

template <class T>
Ref<Boss> build(const Enemy::Spawn& spawn)
{
    return make<T>(spawn);
}

// The names must match what toString() gives for each boss, since init looks up the title that way
// and kindOf throws on an unknown name.
constexpr Kind KINDS[] = {
    {"Knight", "The Black Captain", &build<Knight>},
    {"Engineer", "The Engineer", &build<Engineer>},
    {"Wizard", "Dark Vorn", &build<Wizard>},
};

const Kind& kindOf(std::string_view name)
{
    const auto* kind = std::ranges::find(KINDS, name, &Kind::name);
    if (kind == std::end(KINDS))
        throw FatalError("there is no boss named " + std::string(name));
    return *kind;
}

int liveBosses = 0;

void countOut()
{
    Log::trace("nb boss -- = " + std::to_string(--liveBosses));
}

} // namespace

Ref<Boss> Boss::spawn(std::string_view name)
{
    return kindOf(name).build({Main::game().boss(), 1700, Physics::GROUND_Y - 6});
}

std::vector<std::string_view> Boss::names()
{
    std::vector<std::string_view> names;
    for (const Kind& kind : KINDS)
        names.push_back(kind.name);
    return names;
}

int Boss::nbBoss()
{
    return liveBosses;
}

void Boss::init(const Spawn& spawn, int lifeMax)
{
    Enemy::init(spawn);
    // Takes off the inherited sight, run and reaction handlers, for _manage drives a boss instead.
    _takePosition();
    _lifeMax = lifeMax;
    _life = lifeMax;
    _relativeGround = Physics::GROUND_Y;
    Log::trace("nb boss ++ = " + std::to_string(++liveBosses));

    _lifeBar = create("BossLife");
    // The count has just been raised, so the bars stack downward: the first boss's is at 72, the
    // second's at 94.
    Global::stage().addChild(_lifeBar).setPosition(400, 50 + 22 * liveBosses);
    _lifeBar->child<TextField>("bossName").setText(kindOf(toString()).title);
    _lifeBarFill = make<TweenPause>(tween(_lifeBar->child("bar"), frames(120)).fromTo(Prop::scaleX, 0.01, 1));
    onFrame(&Boss::_manage);
}

void Boss::_startScenery()
{
    if (Arena::running())
        return;
    _delaySeqBg = make<Delay>(200, 1, 100, 0, &Boss::_createSeqBg);
    _delaySeqBg->start();
    _delaySeqBg->setCounter(150);
}

void Boss::_createSeqBg()
{
    create(SEQ_BG[Maths::randInt(std::size(SEQ_BG))]);
}

void Boss::_getHit()
{
    // forceHit comes through here too, so it is ignored like any other hit while he recovers or is
    // dead.
    if (dead() || _recovering())
        return;
    make<FlashScreen>(Global::stage(), 0.8, 5);
    --_life;
    Sounds::bossGetHit().read(0.15);
    Sounds::atkDrop().read(0.15);
    if (_life <= 0) {
        _fall();
    } else {
        _recover();
        make<FilterFade>(*this, 0.8, 0.075);
    }
    _updateLifeBar();
}

void Boss::_fall()
{
    _die();
    // The rush brings on its next boss before this one is counted out, so that the fight goes on.
    Arena::checkBossRush();
    countOut();
    _lifeBar->remove();
    // With several bosses in the fight, only the fall of the last one ends it.
    if (liveBosses <= 0)
        Main::game().defeatBoss();
    Effects::particle("ItemParticle", 40, Main::game().effects(), x(), y() - 40, 7, 85, 1.7, false, false,
                      0.18, Physics::GROUND_Y, 0, -1);
    // Added after _die, which takes off his other handlers: from here on the body just drifts left
    // with the scenery until it is destroyed.
    onFrame(&Boss::_manageScrolling);
}

void Boss::_manageScrolling()
{
    moveBy(-ScrollingManager::speed(), 0);
    if (x() < Physics::X_DEATH)
        _destroy();
}

void Boss::_updateLifeBar()
{
    // A hit during the opening fill must stop that tween, or it would go on overwriting the scale
    // set below.
    _lifeBarFill->stop();
    // The cast avoids an integer division, which would give 0 for any life short of full: 3 of 4
    // must give 0.75.
    _lifeBar->child("bar").setScaleX(static_cast<double>(_life) / _lifeMax);
    make<TweenPause>(tween(*_lifeBar, frames(15)).fromTo(Prop::scale, 0.9, 1).ease(Ease::elasticOut));
}

void Boss::_win()
{
    // Called at the hero's death. Enemy::_win alone would leave _manage running, and the boss
    // would go on fighting.
    Enemy::_win();
    _removeListeners();
}

void Boss::_removeListeners()
{
    Enemy::_removeListeners();
    // Null in the arena, and for a boss that never asked for scenery.
    if (_delaySeqBg)
        _delaySeqBg->stop();
    offFrame(&Boss::_manage);
}

void Boss::_leaveDisplay()
{
    Enemy::_leaveDisplay();
    offFrame(&Boss::_manageScrolling);
    // A fallen boss was counted out in _fall; counting him again here would lower the shared total
    // twice.
    if (!dead())
        countOut();
}

} // namespace thornvale

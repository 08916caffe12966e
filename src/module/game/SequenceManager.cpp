/*
 * Feeds the world with chunks one at a time and decides what comes when a list or a zone runs out.
 * A timer calls _chooseSequence(), which stops that timer and picks by mode; the SEQUENCE_COMPLETE
 * event starts it again through _startDelay(), so the stream stands still until that event comes.
 * start() resets the run and attaches the listener, stop() removes it. In the campaign the
 * distance run decides between prisoners, ordinary chunks and the end, which is a dive or a boss.
 * The boss path leads through _approachBoss(), createBoss() and createLoot(), whose timer calls
 * the win.
 */
#include "module/game/SequenceManager.h"

#include "kit/effects/BlackScreen.h"
#include "kit/effects/FlashScreen.h"
#include "kit/system/Global.h"
#include "kit/utils/Delay.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/characters/enemies/Boss.h"
#include "module/elements/Chest.h"
#include "module/elements/scrolling/Sequence.h"
#include "module/events/SequenceEvent.h"
#include "module/game/Arena.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/ChunkBag.h"
#include "module/game/CutsceneManager.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/Survival.h"
#include "module/game/Zones.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/system/ShopItems.h"
#include "module/system/Sounds.h"
#include "module/system/Upgrades.h"
#include "module/system/ZonesStats.h"
#include "platform/core/Log.h"
#include "platform/library/Library.h"

#include <utility>

namespace thornvale {

// Outlives a run, so start() must reset whatever a new run should not inherit.
struct SequenceManager::State {
    int zone = 0;
    /// The gap between two chunks.
    Ref<Delay> chunkTimer = make<Delay>(1, 1, 14, 1, &SequenceManager::_chooseSequence);
    /// The time to gather the boss's loot.
    Ref<Delay> winTimer = make<Delay>(270, 1, 0, 1, [] { Main::game().win(); });
    ChunkBag bag;
    /// The place in a list that is played in order.
    std::size_t row = 0;
    // Also counts the slots whose prisoner is already free, and stops at 3, where the check in
    // _chooseInCampaign() no longer passes.
    int prisonerSlot = 0;
    int lastStatueZone = -1;
    bool inBossFight = false;
    Ref<BlackScreen> bossFade;
};

namespace {

// Tested at each choice that gets as far as the statue, so it is a chance per chunk, not per zone.
constexpr double STATUE_CHANCE = 0.12;

/// Only for the tutorial and the campaign, whose zones are all in the table.
const Zone& currentZone()
{
    return *Zones::find(SequenceManager::zone());
}

void createDive()
{
    create<Sequence>(Zones::diveChunk(SequenceManager::biom()));
    SoundMax& music = Sounds::gameMusic();
    music.fade(4.5, music.volume(), 0.15);
}

void clearLevel()
{
    Main::game().sequences().removeChildren();
    Main::game().boss().removeChildren();
}

} // namespace

SequenceManager::State& SequenceManager::_state()
{
    // Local to the function, so the two timers are made at the first call and not during static
    // initialisation.
    static State state;
    return state;
}

void SequenceManager::start(bool continued)
{
    State& s = _state();
    clearLevel();
    s.lastStatueZone = -1;
    // A continued run goes straight back to the boss: it attaches no SEQUENCE_COMPLETE listener
    // and leaves the row and the prisoner slot as they were.
    if (continued) {
        createBoss();
        return;
    }

    s.inBossFight = false;
    s.chunkTimer->start();
    s.chunkTimer->setCounter(-35);
    Log::trace("DELAY START");
    s.row = 0;
    s.prisonerSlot = 0;
    Chest::defineZoneLoot();

    if (inTuto()) {
        Menu::openKeysChoice();
        s.chunkTimer->force();
    } else if (Challenge::running()) {
        if (Challenge::infinite())
            s.bag.fill(Challenge::sequences());
    } else if (Survival::running()) {
        update();
    } else {
        _startZone();
    }
    Global::stage().listen(SequenceEvent::SEQUENCE_COMPLETE, &_startDelay);
}

// Each intro lowers the counter further, to put off the first ordinary chunk: from the -35 set in
// start() to -155 with a skill sign, -135 with an item intro and -255 with both. The signs and
// intros are listed in SEQ_NO_TRIGGER, so it is this timer, not their end, that gets the stream
// going. An "n" marks a zone without a new skill.
void SequenceManager::_startZone()
{
    Delay& timer = *_state().chunkTimer;
    if (const std::string_view skill = Prowler::NEW_SKILL_ZONE[zone()]; skill != "n") {
        create<Sequence>("TutoSign")->stopAt(skill);
        timer.setCounter(timer.counter() - 120);
    }
    if (!currentZone().itemIntro.empty()) {
        create<Sequence>(currentZone().itemIntro)->moveBy(650, 0);
        timer.setCounter(timer.counter() - 100);
    }
    _state().bag.fill(currentZone().sequences);
}

void SequenceManager::stop()
{
    State& s = _state();
    // The exchange empties the field first, so a second stop() finds null and does not destroy the
    // same fade twice.
    if (const Ref<BlackScreen> fade = std::exchange(s.bossFade, nullptr))
        fade->destroy();
    s.winTimer->stop();
    s.chunkTimer->stop();
    Global::stage().unlisten(SequenceEvent::SEQUENCE_COMPLETE, &_startDelay);
}

void SequenceManager::update()
{
    _state().bag.fill(Survival::sequences());
}

void SequenceManager::_startDelay()
{
    _state().chunkTimer->start();
    if (zone() == 0)
        _state().chunkTimer->setCounter(-15);
}

// The order of the cases matters. Challenges and the tutorial come first and so never meet a
// statue, while a statue goes before a dive or a prisoner that is due and puts it off to the next
// choice.
void SequenceManager::_chooseSequence()
{
    State& s = _state();
    s.chunkTimer->stop();
    // Ties the next gap to the speed: 13 is passed at a speed of 8, and 17 at 12.
    s.chunkTimer->setDelayRand(5 + ScrollingManager::speed());

    if (Challenge::running()) {
        if (Challenge::infinite())
            create<Sequence>(s.bag.draw(Challenge::sequences()));
        else if (!_createNextOf(Challenge::sequences()))
            Main::game().winChallenge();
    } else if (inTuto()) {
        if (!_createNextOf(currentZone().sequences))
            Main::game().endTuto();
    } else if (ShopItems::hasStatue() && s.lastStatueZone != s.zone && Maths::rand(1) < STATUE_CHANCE) {
        create<Sequence>("SeqStatue");
        s.lastStatueZone = s.zone;
    } else if (!Survival::running()) {
        _chooseInCampaign();
    } else if (ScrollingManager::distance() >= Survival::nextDive()) {
        createDive();
    } else {
        create<Sequence>(s.bag.draw(Survival::sequences()));
    }
}

bool SequenceManager::_createNextOf(ChunkList chunks)
{
    if (_state().row >= chunks.size())
        return false;
    // With the three chunks of the tutorial, the calls use rows 0, 1 and 2, and the fourth returns
    // false, which ends the tutorial.
    create<Sequence>(chunks[_state().row++]);
    return true;
}

void SequenceManager::_chooseInCampaign()
{
    State& s = _state();
    const Zone& level = currentZone();
    const int distance = ScrollingManager::distance();

    // The prisoners wait at the quarters of the zone. In zone 3, 325 m long, the first is due at
    // 81.25, so from 82 m on; dividing by 4.0 keeps the fraction. This test comes before the
    // length, so a prisoner still due at the end gets his chunk before the dive or the boss.
    if (s.prisonerSlot < std::ssize(level.prisoners) &&
        distance >= level.length * (s.prisonerSlot + 1) / 4.0) {
        if (ZonesStats::isFree(s.prisonerSlot)) {
            // The timer was stopped by _chooseSequence(), and no chunk is created here whose end
            // could restart it. Without these two calls the stream would stand still at a prisoner
            // who is already free.
            s.chunkTimer->start();
            s.chunkTimer->force();
        } else {
            create<Sequence>(level.prisoners[s.prisonerSlot]);
        }
        // Only now: the chunk's prisoner has taken his number from the slot.
        ++s.prisonerSlot;
    } else if (distance < level.length) {
        create<Sequence>(s.bag.draw(level.sequences));
    } else if (hasBoss()) {
        _approachBoss();
    } else {
        createDive();
    }
}

// The pause stays locked until createBoss() calls Game::resume(). The fade carries the call to
// startIntroBoss(), so the state keeps hold of it for stop() to destroy if the run ends first.
void SequenceManager::_approachBoss()
{
    Main::game().setPauseLocked(true);
    SoundMax& music = Sounds::gameMusic();
    music.fade(4, music.volume(), 0, true);
    _state().bossFade = make<BlackScreen>(1, 35, 130, CutsceneManager::startIntroBoss);
}

// Also the entry of a continued run, so it sets the hero, the armour and the sounds afresh. The
// zone must be in the table and have a boss. The flag raised at the end lets Game::_lose() offer a
// continue, and stays up until a new run starts.
void SequenceManager::createBoss()
{
    Game& game = Main::game();
    Prowler& hero = game.prowler();
    Global::stage().unlisten(SequenceEvent::SEQUENCE_COMPLETE, &_startDelay);
    Sounds::stopMusics();
    HudManager::setNbArmor(1 + Upgrades::armor());
    hero.stopSoundsLoop();
    hero.setX(80);
    game.resume();
    hero.bounce(nullptr, 2, 2);

    BonusManager::stop();
    GlimonsManager::resetCombo();
    game.projectiles().removeChildren();
    make<FlashScreen>(Global::stage(), 1, 8);
    Boss::spawn(currentZone().fight.boss);
    Sounds::playBossMusic();
    _state().inBossFight = true;
}

// Game::resume() also lifts the pause lock set by defeatBoss(). clearLevel() empties all the
// chunks, so it has to run before the loot is created.
void SequenceManager::createLoot()
{
    Prowler& hero = Main::game().prowler();
    Main::game().resume();
    hero.unlock();
    hero.setX(150);
    hero.bounce(nullptr, 2, 2);
    ScrollingManager::accelerate(ScrollingManager::SPEED_START);

    clearLevel();
    create<Sequence>(currentZone().fight.loot);
    _state().winTimer->start();
}

// Survival and the challenges bypass the table, whose numbers follow the campaign.
bool SequenceManager::checkEnemyAllowed(std::string_view kind)
{
    return Survival::running() || Challenge::running() || Zones::allowsEnemy(zone(), kind);
}

bool SequenceManager::checkItemAllowed(std::string_view kind)
{
    return Survival::running() || Challenge::running() || Zones::allowsItem(zone(), kind);
}

int SequenceManager::zone()
{
    return _state().zone;
}

void SequenceManager::setZone(int zone)
{
    _state().zone = zone;
}

// The modes are asked before the table because they share zone numbers with the campaign. A number
// outside the table falls back to the ruins.
std::string_view SequenceManager::biom()
{
    if (Arena::running())
        return Arena::biom();
    if (Challenge::running())
        return Challenge::biom();
    if (Survival::running())
        return Survival::biom();
    const Zone* level = Zones::find(zone());
    return level ? level->biom : RUIN;
}

// Goes by the zone number alone, whatever the mode: true for 4, 7 and 10.
bool SequenceManager::hasBoss()
{
    const Zone* level = Zones::find(zone());
    return level && !level->fight.boss.empty();
}

// Zone 0 alone is not enough, since the challenges and the arena use it too.
bool SequenceManager::inTuto()
{
    return zone() == 0 && !Challenge::running() && !Survival::running() && !Arena::running();
}

bool SequenceManager::inBossFight()
{
    return _state().inBossFight;
}

int SequenceManager::currPrisoner()
{
    return _state().prisonerSlot;
}

int SequenceManager::zoneLenght()
{
    const Zone* level = Zones::find(zone());
    return level ? level->length : 0;
}

} // namespace thornvale

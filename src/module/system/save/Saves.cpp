/*
 * Copies the live state of the models into the stores and can put both back to their initial
 * state. Apart from saveAward, which sends an event, a save encodes its tables and passes them to
 * write, which sets the keys and flushes the store. Key names and table layouts must match what
 * the load methods check, since a malformed entry is dropped there. clearAll empties the stores,
 * resets the models in memory, then runs the saves so that the stores hold the fresh state.
 */
#include "module/system/SaveManager.h"

#include "kit/interfaces/buttons/ButtonExtLink.h"
#include "kit/system/Global.h"
#include "kit/system/SystemEvent.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/buttons/ButtonFastMode.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Keys.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "module/system/save/Codec.h"
#include "module/system/save/Stores.h"

namespace thornvale {

namespace {

using Codec::encode;
using Codec::encodeFrom1;

/// The store logs a refused write and keeps the values for its next flush.
void write(std::string_view name, const Value::Map& values)
{
    Store& store = Store::open(name);
    // Sets just the keys it was given. Four saves share the zone store, so replacing its whole
    // content here would lose the records of the other three.
    for (const auto& [key, value] : values)
        store.set(key, value);
    store.flush();
}

void resetEconomyAndHero()
{
    GlimonsManager::init();
    StarsManager::init();
    Upgrades::init();
    ShopItems::init();
    SkinManager::init();
    Prowler::resetSkins();
    Menu::resetSkinGroups();
    Prowler::initSkills();
}

void resetInterface()
{
    ButtonExtLink::hasClicked().clear();
    ButtonFastMode::setEnabled(false);
    ButtonWiki::initStatus();
    Keys::useDefaultKeys();
    Main::game().setCompleted(false);
    Menu::setHasCongrats100(false);
    Menu::setHasSelectedKeys(false);
    Menu::setHasUsedShop(false);
    Menu::setHasUsedSkins(false);
    Menu::initDemoSkillSeen();
    Menu::setPathState(0);
}

// Works for a class with static init and updateTemp. The snapshot is renewed after the records:
// left as it was, it would still hold the erased progress, and a run lost later would bring that
// back.
template <class Records>
void resetRecords()
{
    Records::init();
    Records::updateTemp();
}

} // namespace

// The rows and the bought counts describe the same purchases, and the load accepts or drops them
// as a pair, so they are written together.
void SaveManager::saveSkins()
{
    write(Stores::SKINS, {{"skins", encode(SkinManager::data())},
                          {"index", encode(SkinManager::indexBought())},
                          {"costume", Prowler::costume()},
                          {"weapon", Prowler::weapon()},
                          {"projectile", Prowler::projectile()},
                          {"parachute", Prowler::parachute()}});
}

void SaveManager::saveRessource()
{
    write(Stores::RESSOURCE, {{"shopItems", encode(ShopItems::data())},
                              {"upgrades", encode(Upgrades::data())},
                              {"glimons", GlimonsManager::total()},
                              {"starsTotal", StarsManager::total()},
                              {"starsSpent", StarsManager::spent()}});
}

void SaveManager::saveStats()
{
    write(Stores::STATS,
          {{"generalTab", encode(StatsManager::general().tab())}, {"skills", encode(Prowler::skills())}});
}

// A control without a key is stored as 0, not left out: the load gives default keys to controls
// that the table lacks, so an absent one could come back bound.
void SaveManager::saveSystemInfo()
{
    write(Stores::SYSTEM, {{"hasCongrats100", Menu::hasCongrats100()},
                           {"clickedExtLinkTab", encode(ButtonExtLink::hasClicked())},
                           {"controlsTab", encode(StatsManager::controls().tab())},
                           {"fastModeEnabled", ButtonFastMode::enabled()},
                           {"gameCompleted", Main::game().completed()},
                           {"hasSelectedKeys", Menu::hasSelectedKeys()},
                           {"hasUsedShop", Menu::hasUsedShop()},
                           {"hasUsedSkins", Menu::hasUsedSkins()},
                           {"pathState", Menu::pathState()},
                           {"skillDemoSeen", encode(Menu::skillDemoSeen())},
                           {"wikiStatus", encode(ButtonWiki::status())}});
}

// Entry 0 is unused and goes out as null, which the load requires. With three arenas the stored
// list is null, a, b, c.
void SaveManager::saveArenaStats()
{
    write(Stores::ZONE, {{"arenaStatus", encodeFrom1(ArenaStats::status())}});
}

void SaveManager::saveChallengesStats()
{
    write(Stores::ZONE, {{"challengesStars", encodeFrom1(ChallengesStats::stars())},
                         {"challengesStatus", encodeFrom1(ChallengesStats::status())}});
}

void SaveManager::saveSurvivalStats()
{
    write(Stores::ZONE, {{"survivalUnlocked", SurvivalStats::unlocked()}});
}

// Zone 0 is the tutorial, a real entry, so these tables are encoded whole. The status list has 11
// entries, or 12 once the last zone is cleared, and the load takes both lengths. If one of the
// four keys is malformed, all four are dropped.
void SaveManager::saveZoneStats()
{
    write(Stores::ZONE, {{"zonePerfect", encode(ZonesStats::perfect())},
                         {"zoneMissions", encode(ZonesStats::missions())},
                         {"zonePrisoners", encode(ZonesStats::prisoners())},
                         {"zoneStatus", encode(ZonesStats::status())}});
}

void SaveManager::saveAward()
{
    Global::stage().send(SystemEvent::SAVE_AWARD);
}

// The order matters. The saves at the end write whatever the models hold, so the models must be
// reset first, or the old progress would go straight back into the emptied stores.
void SaveManager::clearAll()
{
    for (const std::string_view name :
         {Stores::RESSOURCE, Stores::SKINS, Stores::STATS, Stores::SYSTEM, Stores::ZONE})
        Store::open(name).clear();

    resetEconomyAndHero();
    StatsManager::init();
    StatsManager::clearAll();
    resetInterface();
    resetRecords<ArenaStats>();
    resetRecords<ChallengesStats>();
    resetRecords<SurvivalStats>();
    resetRecords<ZonesStats>();

    Global::stage().send(SystemEvent::CLEAR_ALL_AWARDS);
    Global::stage().send(SystemEvent::CLEAR_ALL_SAVE);

    saveAward();
    saveArenaStats();
    saveChallengesStats();
    saveRessource();
    saveSkins();
    saveStats();
    saveSurvivalStats();
    saveSystemInfo();
    saveZoneStats();
}

} // namespace thornvale

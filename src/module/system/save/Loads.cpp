#include "module/system/SaveManager.h"

#include "kit/interfaces/buttons/ButtonExtLink.h"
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
#include "module/system/save/Shape.h"
#include "module/system/save/Stores.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <span>

// Each load first puts its models in their initial state, which is also what tells the ids and the limits
// that a stored table must have. An entry that a stored table lacks is no damage: it keeps that state.

namespace thornvale {

namespace {

using namespace Shapes;
using Codec::decode;
using Codec::decoded;

// Far beyond what play reaches, and far enough from the end of an int for play to go on.
constexpr int MAX_AMOUNT = 1'000'000'000;
constexpr int MAX_PRICE = 100'000'000;
constexpr int MAX_KEY_CODE = 255;

struct Key {
    std::string_view name;
    Shape shape;
};

/// Whether the store holds keys that go together, all well-formed. If it holds them badly, they are
/// dropped together, after the file has been kept aside.
bool holds(Store& store, std::initializer_list<Key> keys)
{
    if (std::ranges::none_of(keys, [&store](const Key& key) { return store.has(key.name); }))
        return false;
    const Key* bad =
        std::ranges::find_if(keys, [&store](const Key& key) { return !key.shape(store.get(key.name)); });
    if (bad == keys.end())
        return true;

    Log::warning("The save " + store.name() + " holds no valid \"" + std::string(bad->name) +
                 "\": it starts afresh.");
    store.keepDamagedCopy();
    for (const Key& key : keys)
        store.set(key.name, nullptr);
    return false;
}

/// The value of a key; null when it is missing or malformed.
const Value& checked(Store& store, std::string_view key, Shape shape)
{
    holds(store, {{key, std::move(shape)}});
    return store.get(key);
}

template <class Table>
void loadTable(Store& store, std::string_view key, Shape shape, Table& table)
{
    if (holds(store, {{key, std::move(shape)}}))
        decode(store.get(key), table);
}

/// Puts each stored entry in its place in `table`, over what the model holds there.
template <class Table>
void overlay(const Value& stored, Table& table)
{
    for (const auto& [key, entry] : stored.asMap())
        decode(entry, table[key]);
}

template <class Table>
void loadEntries(Store& store, std::string_view key, Shape shape, Table& table)
{
    if (holds(store, {{key, std::move(shape)}}))
        overlay(store.get(key), table);
}

bool loadFlag(Store& store, std::string_view key)
{
    return checked(store, key, flag()).asBool();
}

int loadAmount(Store& store, std::string_view key)
{
    return decoded<int>(checked(store, key, number(0, MAX_AMOUNT)));
}

std::string loadLabel(Store& store, std::string_view key, std::span<const std::string_view> skins)
{
    std::vector<std::string> labels;
    for (const std::string_view id : skins)
        labels.push_back(SkinManager::getLabel(id));
    return checked(store, key, oneOf(labels)).asText("default");
}

/// A map with the keys of `model`, each entry of the shape that `shapeOf` gives for the model's own.
template <class Table, class ShapeOf>
Shape like(const Table& model, ShapeOf shapeOf)
{
    std::map<std::string, Shape> entries;
    for (const auto& [id, entry] : model)
        entries[id] = shapeOf(entry);
    return fields(std::move(entries));
}

Shape upgradeRow(const Upgrades::Row& initial)
{
    const Shape row =
        record({text(), integer(0, initial.max), integer(1, initial.max), integer(0, MAX_PRICE)});
    return [row](const Value& value) { return row(value) && value[1].asInt() <= value[2].asInt(); };
}

Shape shopItemRow(const ShopItems::Row&)
{
    return record({text(), flag(), integer(0, MAX_PRICE), oneOf({"move", "luxe"}), text()});
}

Shape skinRow(const SkinManager::Row& initial)
{
    return record({text(), integer(0, MAX_PRICE), flag(), integer(initial.index, initial.index)});
}

Shape skinCounts()
{
    return fields({{"Cost", integer(1, std::ssize(SkinManager::COSTUMES))},
                   {"Weap", integer(1, std::ssize(SkinManager::WEAPONS))},
                   {"Proj", integer(1, std::ssize(SkinManager::PROJECTILES))},
                   {"Para", integer(1, std::ssize(SkinManager::PARACHUTES))}});
}

Shape status()
{
    return integer(Status::LOCKED, Status::DONE);
}

Shape marks()
{
    return list(Marks().size(), flag());
}

Shape zoneStatuses()
{
    // With the tutorial locked there would be nothing to play; having no objectives, it is never done.
    std::vector entries(ZonesStats::NB_ZONE + 1, status());
    entries.front() = integer(Status::OPEN, Status::PLAYED);
    const Shape beforeTheEnd = record(entries);
    entries.push_back(status());
    return either(beforeTheEnd, record(entries));
}

/// Missions or prisoners by zone. The tutorial has none, so a mark there would count past the whole.
Shape zoneMarks()
{
    const Shape unmarked = [](const Value& value) { return value.isBool() && !value.asBool(); };
    std::vector entries(ZonesStats::NB_ZONE + 1, marks());
    entries.front() = list(Marks().size(), unmarked);
    return record(std::move(entries));
}

/// Within a category the skins are bought in order, so the bought ones are those up to the count that
/// `index` keeps. A count or a row that the store lacks is worked out from the other, and nothing that was
/// bought is lost.
void completeSkins(const Value& rows, const Value& counts)
{
    SkinManager::Table& skins = SkinManager::data();
    SkinManager::Counts& owned = SkinManager::indexBought();
    for (const auto& [id, row] : skins) {
        const std::string category = SkinManager::getCategory(id);
        if (counts[category].isNull() && row.bought)
            owned[category] = std::max(owned[category], row.index);
    }
    for (auto& [id, row] : skins)
        if (rows[id].isNull())
            row.bought = row.index <= owned.at(SkinManager::getCategory(id));
}

/// A control that the stored table lacks takes its default key, unless another control holds that key: it
/// then has none until the player binds one.
void loadControls(const Value& stored)
{
    StatsTab& controls = StatsManager::controls();
    Keys::useDefaultKeys();
    StatsTab::Table table = controls.tab();
    const auto taken = [&stored](double code) {
        return std::ranges::any_of(stored.asMap(),
                                   [code](const auto& entry) { return entry.second.asNumber() == code; });
    };
    for (auto& [control, code] : table)
        if (stored[control].isNull() && taken(code))
            code = 0;
    overlay(stored, table);
    controls.setTab(std::move(table));
}

} // namespace

void SaveManager::loadSkins()
{
    Store& store = Store::open(Stores::SKINS);
    Prowler::setCostume(loadLabel(store, "costume", SkinManager::COSTUMES));
    Prowler::setWeapon(loadLabel(store, "weapon", SkinManager::WEAPONS));
    Prowler::setProjectile(loadLabel(store, "projectile", SkinManager::PROJECTILES));
    Prowler::setParachute(loadLabel(store, "parachute", SkinManager::PARACHUTES));

    SkinManager::init();
    if (holds(store, {{"skins", like(SkinManager::data(), skinRow)}, {"index", skinCounts()}})) {
        overlay(store.get("skins"), SkinManager::data());
        overlay(store.get("index"), SkinManager::indexBought());
        completeSkins(store.get("skins"), store.get("index"));
    }
}

void SaveManager::loadRessource()
{
    Store& store = Store::open(Stores::RESSOURCE);
    Upgrades::init();
    loadEntries(store, "upgrades", like(Upgrades::data(), upgradeRow), Upgrades::data());
    ShopItems::init();
    loadEntries(store, "shopItems", like(ShopItems::data(), shopItemRow), ShopItems::data());
    GlimonsManager::setTotal(loadAmount(store, "glimons"));
    StarsManager::setTotal(loadAmount(store, "starsTotal"));
    StarsManager::setSpent(loadAmount(store, "starsSpent"));
}

void SaveManager::loadStats()
{
    Store& store = Store::open(Stores::STATS);
    // The stored table replaces the whole one: a counter that it lacks reads as 0 until play raises it.
    if (holds(store, {{"generalTab", map(number(0, MAX_AMOUNT))}}))
        StatsManager::general().setTab(decoded<StatsTab::Table>(store.get("generalTab")));
    Prowler::initSkills();
    loadEntries(store, "skills", map(flag()), Prowler::skills());
}

void SaveManager::loadSystemInfo()
{
    Store& store = Store::open(Stores::SYSTEM);
    ButtonFastMode::setEnabled(loadFlag(store, "fastModeEnabled"));
    Menu::setHasCongrats100(loadFlag(store, "hasCongrats100"));
    Menu::setHasSelectedKeys(loadFlag(store, "hasSelectedKeys"));
    Menu::setHasUsedShop(loadFlag(store, "hasUsedShop"));
    Menu::setHasUsedSkins(loadFlag(store, "hasUsedSkins"));
    Menu::setPathState(checked(store, "pathState", integer(0, ZonesStats::NB_ZONE)).asInt());
    Main::game().setCompleted(loadFlag(store, "gameCompleted"));

    Menu::initDemoSkillSeen();
    loadEntries(store, "skillDemoSeen", map(flag()), Menu::skillDemoSeen());

    ButtonWiki::initStatus();
    if (holds(store, {{"wikiStatus", map(map(integer(ButtonWiki::LOCK, ButtonWiki::SEEN)))}}))
        ButtonWiki::setStatus(decoded<ButtonWiki::Status>(store.get("wikiStatus")));

    if (holds(store, {{"controlsTab", map(integer(0, MAX_KEY_CODE))}}))
        loadControls(store.get("controlsTab"));
    else
        Keys::useDefaultKeys();

    loadTable(store, "clickedExtLinkTab", map(flag()), ButtonExtLink::hasClicked());
}

void SaveManager::loadArenaStats()
{
    ArenaStats::init();
    loadTable(Store::open(Stores::ZONE), "arenaStatus", listFrom1(ArenaStats::NB_ARENA, status()),
              ArenaStats::status());
    // The arena is paid for in the shop, which keeps its own store: a damaged record must not take it back.
    if (ShopItems::getBought(ShopItems::ARENA) && !ArenaStats::unlocked())
        ArenaStats::unlock();
    ArenaStats::updateTemp();
}

void SaveManager::loadChallengesStats()
{
    Store& store = Store::open(Stores::ZONE);
    ChallengesStats::init();
    if (holds(store, {{"challengesStatus", listFrom1(ChallengesStats::NB_CHALLENGE, status())},
                      {"challengesStars", listFrom1(ChallengesStats::NB_CHALLENGE, marks())}})) {
        decode(store.get("challengesStatus"), ChallengesStats::status());
        decode(store.get("challengesStars"), ChallengesStats::stars());
    }
    ChallengesStats::updateTemp();
}

void SaveManager::loadSurvivalStats()
{
    Store& store = Store::open(Stores::ZONE);
    SurvivalStats::setUnlocked(loadFlag(store, "survivalUnlocked"));
    store.flush();
}

void SaveManager::loadZoneStats()
{
    constexpr std::size_t ZONES = ZonesStats::NB_ZONE + 1;
    Store& store = Store::open(Stores::ZONE);
    ZonesStats::init();
    if (holds(store, {{"zoneStatus", zoneStatuses()},
                      {"zonePerfect", list(ZONES, flag())},
                      {"zoneMissions", zoneMarks()},
                      {"zonePrisoners", zoneMarks()}})) {
        decode(store.get("zoneStatus"), ZonesStats::status());
        decode(store.get("zonePerfect"), ZonesStats::perfect());
        decode(store.get("zoneMissions"), ZonesStats::missions());
        decode(store.get("zonePrisoners"), ZonesStats::prisoners());
    }
    ZonesStats::updateTemp();
}

} // namespace thornvale

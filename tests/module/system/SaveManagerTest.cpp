/*
 * Checks that progress survives being saved to five JSON files and loaded again, and that missing,
 * damaged or unwritable files cost as little of it as possible. The helpers treat the files as a
 * map of texts: makeProgress changes the models, saveAll writes them and reads the files back, and
 * startFrom puts edited texts in place and loads them. Tests then mostly compare texts, so a
 * difference shows without its key being named. The models are static and shared, so each test
 * sets up a Harness before touching them.
 */
#include "module/system/SaveManager.h"

#include "kit/interfaces/buttons/ButtonExtLink.h"
#include "kit/system/Settings.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/buttons/ButtonFastMode.h"
#include "module/interfaces/buttons/ButtonWiki.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Keys.h"
#include "module/system/ShopItems.h"
#include "module/system/SkinManager.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/Upgrades.h"
#include "module/system/ZonesStats.h"
#include "platform/host/Input.h"
#include "platform/store/Store.h"
#include "playtest/Harness.h"
#include "support/Mutator.h"
#include "support/ScratchFolder.h"
#include "support/WarningLog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace thornvale {
namespace {

namespace fs = std::filesystem;

/// The text of each store's file, by its short name.
using Files = std::map<std::string, std::string>;

constexpr const char* STORES[] = {"ressource", "skins", "stats", "system", "zone"};

// Returns the path by value, so callers may append to it in place: fileOf("zone") += ".damaged"
// names zone.json.damaged and alters nothing else.
fs::path fileOf(const std::string& store)
{
    return Store::folder() / "tqmx2" / (store + ".json");
}

// A file that cannot be opened gives an empty text, just as an empty file does.
std::string contents(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

Files onDisk()
{
    Files files;
    for (const char* store : STORES)
        files[store] = contents(fileOf(store));
    return files;
}

/// What the models hold, seen by saving them all.
Files saveAll()
{
    // Arena, challenges, survival and zone progress share the zone store, so eight saves fill five
    // files.
    for (const auto save :
         {SaveManager::saveSkins, SaveManager::saveRessource, SaveManager::saveStats,
          SaveManager::saveSystemInfo, SaveManager::saveArenaStats, SaveManager::saveChallengesStats,
          SaveManager::saveSurvivalStats, SaveManager::saveZoneStats})
        save();
    return onDisk();
}

/// Forgets all progress, then loads these files as a start would.
void startFrom(const Files& files)
{
    // Defaults must be back in memory before loading, or a key that the new files lack would keep
    // its value from the previous progress. Clearing also writes the files itself, so it has to
    // come before they are filled.
    SaveManager::clearAll();
    for (const auto& [store, text] : files) {
        std::ofstream(fileOf(store)) << text;
        // A copy left by an earlier load would otherwise pass for one made by this load.
        fs::remove(fileOf(store) += ".damaged");
    }
    // The folder stays the same; setting it again lets the loads read the files just written
    // instead of values that open stores still hold.
    Store::setFolder(Store::folder());
    // Shop items are loaded before the arena record, which leans on them: a bought arena opens
    // again even if its own record is damaged.
    for (const auto load :
         {SaveManager::loadSkins, SaveManager::loadRessource, SaveManager::loadStats,
          SaveManager::loadSystemInfo, SaveManager::loadArenaStats, SaveManager::loadChallengesStats,
          SaveManager::loadSurvivalStats, SaveManager::loadZoneStats})
        load();
}

/// The text of a store's file with one of its keys given another value.
std::string withKey(const std::string& text, const std::string& key, Value value)
{
    // The text must hold a JSON object, since the parse result is used unchecked. A key that is
    // not there yet is added.
    Value::Map keys = Value::parse(text)->asMap();
    keys[key] = std::move(value);
    return Value(std::move(keys)).toJson();
}

/// The same with one entry of a stored table taken out, or given another value.
std::string withEntry(const std::string& text, const std::string& key, const std::string& entry,
                      std::optional<Value> value)
{
    // Works on a copy of the table. With no value the entry disappears altogether, which is
    // different from an entry that holds null.
    Value::Map table = (*Value::parse(text))[key].asMap();
    if (value)
        table[entry] = std::move(*value);
    else
        table.erase(entry);
    return withKey(text, key, std::move(table));
}

/// Moves every key that play can change away from its default.
void makeProgress()
{
    // Has to come before the purchases, which take 100'300 of it; the 99'700 left is the number
    // that tests look for in the saved text.
    GlimonsManager::setTotal(200'000);
    Upgrades::buy(Upgrades::AGILITY);
    ShopItems::buy(ShopItems::ARENA);
    StarsManager::setTotal(7);
    StarsManager::setSpent(3);
    // The index of the skin's family goes up from 1 to 2 with the purchase, because the two tables
    // describe the same purchases and are dropped together when one is damaged.
    SkinManager::setBought("CostHobo", true);
    ++SkinManager::indexBought()["Cost"];
    for (const char* skin : {"CostHobo", "WeapCimitar1", "ProjDuck", "ParaJet"})
        SkinManager::applySkin(skin);

    // One thirtieth has no exact decimal form, so a save that rounds it would show when the files
    // are compared.
    StatsManager::general().increaseBy("timePlayed", 1.0 / 30);
    Prowler::skills()["stomp"] = true;
    Keys::useWASDKeys();
    ButtonFastMode::setEnabled(true);
    ButtonWiki::setNew("loot", "ruby");
    ButtonExtLink::hasClicked()["news"] = true;
    Menu::setHasCongrats100(true);
    Menu::setHasSelectedKeys(true);
    Menu::setHasUsedSkins(true);
    Menu::setPathState(4);
    Menu::skillDemoSeen()["stomp"] = true;

    // The completions below name no zone, so it has to be set first. Missions count from 0 and
    // prisoners from 1: mission 1 and prisoner 3 land at places 1 and 2 of the lists for zone 3.
    SequenceManager::setZone(3);
    ZonesStats::completeMission(1);
    ZonesStats::completePrisoner(3);
    ZonesStats::completeLevel();
    ChallengesStats::unlock();
    ChallengesStats::stars()[16][2] = true;
    SurvivalStats::unlock();
}

TEST(SaveManager, ANewProcessReadsEverythingBack)
{
    const ScratchFolder folder;
    const auto play = [&folder] {
        Harness game({.data = folder.path()});
        makeProgress();
        saveAll();
        // Leaves without running destructors or exit handlers, so the files hold just what the
        // saves wrote and the child does not delete the folder that the parent goes on to read.
        std::_Exit(0);
    };
    // The statement runs in a child process. Its models vanish with it, so the parent can learn of
    // the progress only from the files.
    ASSERT_EXIT(play(), testing::ExitedWithCode(0), "");

    const WarningLog warnings;
    Harness game({.data = folder.path()});
    EXPECT_EQ(GlimonsManager::total(), 99'700);
    EXPECT_EQ(Prowler::parachute(), "jet");
    EXPECT_EQ(Keys::up(), 87);
    EXPECT_TRUE(ZonesStats::prisonersTemp()[3][2]);
    // Taken before saving again: writing back what was just loaded must give the same text, byte
    // for byte.
    const Files written = onDisk();
    EXPECT_EQ(saveAll(), written);
    EXPECT_TRUE(warnings.lines.empty());
}

TEST(SaveManager, KeysHaveTheirStoredShapes)
{
    Harness game;
    makeProgress();
    // With zones 3 and 10 both completed, entries 3 and 10 of zoneStatus read 3, and the entries
    // after them, 4 and 11, read 2.
    SequenceManager::setZone(10);
    ZonesStats::completeLevel();
    saveAll();

    const auto stored = [](const std::string& store, const char* key) {
        return Store::open("tqmx2/" + store).get(key);
    };
    EXPECT_EQ(stored("ressource", "upgrades")["Agility"].toJson(), R"(["Agility",1,3,300])");
    EXPECT_EQ(stored("ressource", "shopItems")["Amulet"].toJson(),
              R"(["Skullpted Amulet",false,4300,"luxe","+ 5 sec Powers-ups duration"])");
    EXPECT_EQ(stored("skins", "skins")["CostHobo"].toJson(), R"(["Like a Hobo",3,true,2])");
    EXPECT_EQ(stored("skins", "index").toJson(), R"({"Cost":2,"Para":1,"Proj":1,"Weap":1})");
    EXPECT_EQ(stored("stats", "generalTab").asMap().size(), 66u);
    EXPECT_EQ(stored("zone", "zoneStatus").toJson(), "[2,1,1,3,2,1,1,1,1,1,3,2]");
    EXPECT_EQ(stored("zone", "zoneMissions")[3].toJson(), "[false,true,false]");
    // Arenas and challenges are numbered from 1, so place 0 of their lists holds null, whereas
    // zones have a real entry 0.
    EXPECT_EQ(stored("zone", "arenaStatus").toJson(), "[null,2,1,1,1,1]");
    EXPECT_TRUE(stored("zone", "challengesStars")[0].isNull());
    EXPECT_EQ(stored("zone", "challengesStars")[16].toJson(), "[false,false,true]");

    const Files saved = onDisk();
    startFrom(saved);
    EXPECT_EQ(saveAll(), saved);
}

TEST(SaveManager, ClearingRestoresAFirstStartButKeepsTheSettings)
{
    Harness game;
    const Files firstStart = saveAll();
    makeProgress();
    saveAll();
    Store& settings = Store::open("settings/gameSettings");
    settings.set("quality", "low");
    settings.flush();

    SaveManager::clearAll();

    // Read without saving first, so this holds only if clearing writes the defaults out itself.
    EXPECT_EQ(onDisk(), firstStart);
    EXPECT_EQ(settings.get("quality").asText(), "low");
}

TEST(SaveManager, ASaveLeavesTheOtherKeysOfItsStoreAsTheyWereWritten)
{
    Harness game;
    saveAll();
    // Changed in memory but not saved. Unlocking the arena then writes the same file, where the
    // mission must still read false: a save updates its own keys and does not sweep up unsaved
    // changes of other models.
    ZonesStats::missions()[1][0] = true;
    ArenaStats::unlock();
    EXPECT_FALSE(Value::parse(contents(fileOf("zone")))->asMap().at("zoneMissions")[1][0].asBool(true));
}

TEST(SaveManager, AMalformedKeyIsDroppedWithItsCompanionsAndNothingElse)
{
    // One edit of a good save: the first occurrence of found is replaced, and lost lists the keys
    // that must then fall back to their first-start values.
    struct Damage {
        const char* store;
        const char* found;
        const char* replacement;
        std::vector<std::string> lost;
    };
    // These four describe the same zones, so a fault in one drops them all; otherwise they could
    // contradict each other.
    const std::vector<std::string> zoneKeys{"zoneStatus", "zonePerfect", "zoneMissions", "zonePrisoners"};
    // Each edit leaves valid JSON, so the check on the key itself has to catch it: a wrong type
    // such as the text "7", a number out of range, a list one item short or an unknown name.
    // Putting null and "other" after "index" blanks the index and moves its old table to a key of
    // another name.
    const Damage cases[] = {
        {"ressource", "99700", "-1", {"glimons"}},
        {"ressource", "99700", "1e300", {"glimons"}},
        {"ressource", R"("starsTotal":7)", R"("starsTotal":"7")", {"starsTotal"}},
        {"ressource", R"(["Armor",0,1,)", R"(["Armor",2,2,)", {"upgrades"}},
        {"ressource", R"(["Agility",1,3,)", R"(["Agility",2,1,)", {"upgrades"}},
        {"ressource", R"(["Armor",0,1,)", R"(["Armor",0,0,)", {"upgrades"}},
        {"ressource", R"("Luck":)", R"("Charm":)", {"upgrades"}},
        {"ressource", R"(["Stab",false,)", R"(["Stab",)", {"shopItems"}},
        {"skins", R"("hobo")", R"("jet")", {"costume"}},
        {"skins", R"("Cost":2)", R"("Cost":11)", {"skins", "index"}},
        {"skins", R"("index":)", R"("index":null,"other":)", {"skins", "index"}},
        {"skins", R"(["Apple",3,)", R"(["Apple",-3,)", {"skins", "index"}},
        {"stats", R"("rubyGot":0)", R"("rubyGot":[])", {"generalTab"}},
        {"stats", R"("swing":false)", R"("swing":0)", {"skills"}},
        {"system", R"("pathState":4)", R"("pathState":11)", {"pathState"}},
        {"system", R"("jump":87,)", R"("jump":-87,)", {"controlsTab"}},
        {"system", R"("ruby":1)", R"("ruby":3)", {"wikiStatus"}},
        {"system", R"("fastModeEnabled":true)", R"("fastModeEnabled":{})", {"fastModeEnabled"}},
        {"zone", R"("zoneStatus":[2,1,)", R"("zoneStatus":[2,5,)", zoneKeys},
        {"zone", R"("zoneStatus":[2,)", R"("zoneStatus":[1,)", zoneKeys},
        {"zone", R"("zoneStatus":[2,)", R"("zoneStatus":[4,)", zoneKeys},
        {"zone", R"("zonePrisoners":[[false,)", R"("zonePrisoners":[[true,)", zoneKeys},
        {"zone", R"("zonePerfect":[false,)", R"("zonePerfect":[)", zoneKeys},
        // The arena, bought in the shop, opens again.
        {"zone", R"("arenaStatus":[null,2)", R"("arenaStatus":[null,2.5)", {}},
        {"zone", R"([null,[false,false,)", R"([null,[false,)", {"challengesStatus", "challengesStars"}},
    };

    Harness game;
    const Files firstStart = saveAll();
    makeProgress();
    const Files good = saveAll();

    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.replacement);
        Files files = good;
        std::string& text = files[damage.store];
        const std::size_t place = text.find(damage.found);
        // An edit that no longer matches the saved text would test nothing, so it ends the test
        // here.
        ASSERT_NE(place, std::string::npos);
        text.replace(place, std::strlen(damage.found), damage.replacement);

        const WarningLog warnings;
        startFrom(files);
        // One warning for the file, even when the damage costs four keys.
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(contents(fileOf(damage.store) += ".damaged"), text);

        const Value loaded = *Value::parse(saveAll()[damage.store]);
        // Starts from the good save and swaps in defaults for the lost keys alone. When skins and
        // index are lost, for example, costume must still be "hobo". Only the keys in this map are
        // compared, so an extra one such as "other" does not matter.
        Value::Map expected = Value::parse(good.at(damage.store))->asMap();
        for (const std::string& key : damage.lost)
            expected[key] = (*Value::parse(firstStart.at(damage.store)))[key];
        for (const auto& [key, value] : expected)
            EXPECT_EQ(loaded[key].toJson(), value.toJson()) << key;
    }
}

TEST(SaveManager, AnEntryThatATableLacksReadsAsItsDefaultAndTheTableKeepsTheRest)
{
    // With absent the entry stays out of the next save, with asAtFirst it takes its first-start
    // value, and with asBefore it is worked out from the companion table and equals the one
    // removed.
    enum class Reads { absent, asAtFirst, asBefore };
    struct Lack {
        const char* store;
        const char* key;
        const char* entry;
        /// What the entry is in the next save.
        Reads reads;
        /// Another entry of the table, and a wrong value that makes the table damaged after all.
        const char* other;
        Value wrong;
    };
    const Lack cases[] = {
        {"stats", "generalTab", "diveDone", Reads::absent, "rubyGot", "many"},
        {"stats", "skills", "lockpick", Reads::asAtFirst, "swing", 1},
        {"ressource", "upgrades", "Agility", Reads::asAtFirst, "Luck", Value::List{"Luck", 9, 3, 500}},
        {"ressource", "shopItems", "Statue", Reads::asAtFirst, "Telescope",
         Value::List{"Telescope", true, 1, "luxe", ""}},
        // Skins are bought in order, so each of the two tables tells what the other lacks.
        {"skins", "skins", "CostHobo", Reads::asBefore, "CostBig", Value::List{"Barbare", 3, true, 1}},
        {"skins", "index", "Cost", Reads::asBefore, "Proj", 0},
        {"system", "skillDemoSeen", "stomp", Reads::asAtFirst, "glide", "seen"},
        {"system", "wikiStatus", "loot", Reads::asAtFirst, "enemies", Value::Map{{"bat", 7}}},
        // The default key, which no other control holds.
        {"system", "controlsTab", "jump", Reads::asAtFirst, "slide", 300},
    };

    Harness game;
    const Files firstStart = saveAll();
    makeProgress();
    // Entries that the cases remove should differ from their defaults beforehand, or falling back
    // could not be told from keeping the old value.
    ShopItems::setBought(ShopItems::STATUE, true);
    for (auto& [skill, earned] : Prowler::skills())
        earned = true;
    StatsManager::general().set("diveDone", 12);
    StatsManager::general().set("bestSurvivalDistance", 4321);
    const Files good = saveAll();

    for (const Lack& lack : cases) {
        SCOPED_TRACE(std::string(lack.key) + " " + lack.entry);
        const fs::path damaged = fileOf(lack.store) += ".damaged";
        const auto table = [&lack](const Files& files) {
            return (*Value::parse(files.at(lack.store)))[lack.key];
        };
        Files files = good;
        files[lack.store] = withEntry(good.at(lack.store), lack.key, lack.entry, std::nullopt);
        {
            const WarningLog warnings;
            startFrom(files);
            EXPECT_TRUE(warnings.lines.empty());
            EXPECT_FALSE(fs::exists(damaged));

            const Files saved = saveAll();
            Value::Map expected = table(good).asMap();
            if (lack.reads == Reads::absent)
                expected.erase(lack.entry);
            else if (lack.reads == Reads::asAtFirst)
                expected[lack.entry] = table(firstStart)[lack.entry];
            EXPECT_EQ(table(saved).toJson(), Value(expected).toJson());
            // With the table blanked out in both texts, the rest of the store has to match
            // exactly.
            EXPECT_EQ(withKey(saved.at(lack.store), lack.key, nullptr),
                      withKey(good.at(lack.store), lack.key, nullptr));
        }

        // The same gap together with one wrong value. Now the whole table goes back to its
        // first-start state, good entries included.
        files[lack.store] = withEntry(files[lack.store], lack.key, lack.other, lack.wrong);
        const WarningLog warnings;
        startFrom(files);
        EXPECT_EQ(warnings.lines.size(), 1u);
        EXPECT_EQ(contents(damaged), files[lack.store]);
        EXPECT_EQ(table(saveAll()), table(firstStart));
    }
}

TEST(SaveManager, ALackingControlTakesItsDefaultKeyUnlessAnotherControlHoldsIt)
{
    Harness game;
    Keys::useWASDKeys();
    // 38 is the default key of jump, so slide now occupies it. Once jump and forwards are taken
    // out, jump finds its default in use and gets 0, while forwards gets 39, which is free. Left
    // keeps its A.
    StatsManager::controls().set("slide", 38);
    Files files = saveAll();
    for (const char* control : {"jump", "forwards"})
        files["system"] = withEntry(files["system"], "controlsTab", control, std::nullopt);

    startFrom(files);
    EXPECT_EQ(Keys::up(), 0);
    EXPECT_EQ(Keys::right(), 39);
    EXPECT_EQ(Keys::slide(), 38);
    EXPECT_EQ(Keys::left(), 'A');
}

TEST(SaveManager, ABoughtArenaOutlivesADamagedArenaRecord)
{
    Harness game;
    makeProgress();
    Files files = saveAll();
    files["zone"] = withKey(files["zone"], "arenaStatus", Value::List{nullptr, 2, "x", 1, 1, 1});

    const WarningLog warnings;
    startFrom(files);
    EXPECT_EQ(warnings.lines.size(), 1u);
    // Read before any further save, so loading itself must have written the repaired list.
    EXPECT_EQ((*Value::parse(contents(fileOf("zone"))))["arenaStatus"].toJson(), "[null,2,1,1,1,1]");
    EXPECT_EQ(ArenaStats::statusTemp(), ArenaStats::status());
    game.step(45);
    ASSERT_TRUE(game.click("PLAY"));
    game.step(45);
    // The map first hands over the skill of the zone reached.
    ASSERT_TRUE(game.click("GOT IT!"));
    game.step(45);
    EXPECT_TRUE(game.click("ButtonArenas")) << game.state();

    ShopItems::setBought(ShopItems::ARENA, false);
    // Only the shop's store is exchanged; files still holds the damaged arena record. Without the
    // purchase to lean on, the arena falls back to locked.
    files["ressource"] = saveAll()["ressource"];
    startFrom(files);
    EXPECT_FALSE(ArenaStats::unlocked());
}

TEST(SaveManager, UnreadableFilesGiveAFirstStart)
{
    Harness game;
    const Files firstStart = saveAll();
    makeProgress();
    const Files good = saveAll();

    // Three texts are not JSON, and two are but hold a list or null where an object belongs. The
    // length is passed with the bytes because the first is a zero, which would otherwise end the
    // string.
    const Files unreadable{{"ressource", good.at("ressource").substr(0, 200)},
                           {"skins", ""},
                           {"stats", std::string("\0\xff\x7f{", 4)},
                           {"system", "[1,2]"},
                           {"zone", "null"}};
    const WarningLog warnings;
    startFrom(unreadable);
    EXPECT_EQ(warnings.lines.size(), unreadable.size());
    for (const auto& [store, text] : unreadable)
        EXPECT_EQ(contents(fileOf(store) += ".damaged"), text) << store;
    EXPECT_EQ(saveAll(), firstStart);
}

TEST(SaveManager, WhateverIsDoneToTheFilesEveryPanelWorksAndARunStarts)
{
    constexpr int SLIDE_FRAMES = 20;
    Harness game;
    makeProgress();
    const Files good = saveAll();
    Settings::setQuality("high");
    const fs::path settingsFile = Store::open("settings/gameSettings").file();
    const std::string goodSettings = contents(settingsFile);

    // Leaves a run if one is going and otherwise just opens the map, since random clicks may have
    // led to either state.
    const auto toMap = [] { Main::game().running() ? Menu::backToMap(true) : Menu::openMap(); };
    const WarningLog quiet;
    // The seed fixes both the damage and the clicks, so a failing round can be repeated from the
    // number in its trace.
    for (unsigned seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        Mutator mutator(seed);
        Files files = good;
        for (auto& [store, text] : files)
            text = mutator.mutate(text);
        std::ofstream(settingsFile) << mutator.mutate(goodSettings);
        startFrom(files);
        // startFrom does not load the settings, so that is done here, once the spoilt file is in
        // place.
        Settings::load();
        Menu::openMap(seed % 2 == 0);
        game.step(90);
        // Any notice that is still due comes now, and goes with the next opening.
        toMap();

        int opened = 0;
        for (const char* panel :
             {"ButtonShop", "ButtonSkins", "ButtonGlimBook", "ButtonProgress", "ButtonOptions",
              "ButtonArenas", "ButtonChallenges", "ButtonSurvival", "ButtonZoneStandard"}) {
            toMap();
            game.step(SLIDE_FRAMES);
            // A panel that cannot be clicked adds nothing.
            opened += game.click(panel);
            game.step(SLIDE_FRAMES);
            for (int click = 0; click < 4; ++click) {
                // Looked up anew for each click, because the previous one may have changed the
                // panel. An empty list is skipped, as it has no place to pick.
                if (const std::vector<Point> places = game.buttons(); !places.empty()) {
                    Input::mouseMove(places[mutator.below(places.size())]);
                    Input::mouseDown();
                    Input::mouseUp();
                }
                game.step(2);
            }
        }
        EXPECT_GE(opened, 5) << "the first five are never locked";

        game.start(Harness::Mode::zone, ZonesStats::lastZone());
        game.step(60);
        // Leaves the run, so the next seed does not replace progress while one is going.
        toMap();
    }
}

TEST(SaveManager, ARefusedWriteIsLoggedAndGoesOutWithTheNextOne)
{
    Harness game;
    fs::remove(fileOf("zone"));
    // A folder that is not empty takes the file's place, so the store can neither open nor replace
    // it. The file had to go first, since no folder can be made under its name while it exists.
    fs::create_directories(fileOf("zone") / "in the way");
    const WarningLog warnings;
    SurvivalStats::unlock();
    EXPECT_EQ(warnings.lines.size(), 1u);

    fs::remove_all(fileOf("zone"));
    // A different model causes this write, so the survival flag can be in the file only if the
    // store kept it after the refusal.
    ArenaStats::unlock();
    EXPECT_TRUE((*Value::parse(contents(fileOf("zone"))))["survivalUnlocked"].asBool());
}

} // namespace
} // namespace thornvale

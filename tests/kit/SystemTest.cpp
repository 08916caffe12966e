/*
 * Checks the parts of the kit that outlast a single run: pausing, the order of the stage's layers,
 * stored settings, and the tables for statistics and texts. Input and events go in through the
 * stage and the keyboard, and the results are read from the game, the stage's quality and the log
 * of warnings. The settings test rereads its stores halfway, so that what it then sees comes from
 * saved data.
 */
#include "kit/KitFixture.h"

#include "kit/system/Settings.h"
#include "kit/system/SystemEvent.h"
#include "kit/system/TextLanguage.h"
#include "platform/audio/Audio.h"
#include "support/WarningLog.h"

namespace thornvale {

namespace {

using KitSystem = KitTest;

TEST_F(KitSystem, thePauseKeyAndAFocusLossActOnlyInAnUnlockedRun)
{
    // The kit leaves the choice of pause key to this hook.
    hooks.isPausePress = [](int code) { return code == 'P'; };
    press('P');
    EXPECT_TRUE(game->gamePaused());
    // Quality rises to high during a pause and returns to medium for play.
    EXPECT_EQ(stage.quality, Quality::high);
    press('P');
    EXPECT_FALSE(game->gamePaused());
    EXPECT_EQ(stage.quality, Quality::medium);

    game->setPauseLocked(true);
    press('P');
    stage.send(Event::DEACTIVATE);
    EXPECT_FALSE(game->gamePaused());

    game->setPauseLocked(false);
    stage.send(Event::DEACTIVATE);
    // Regaining the focus does not lift the pause; the player has to do that.
    stage.send(Event::ACTIVATE);
    EXPECT_TRUE(game->gamePaused());

    // A lost game ends the run, after which neither the key nor a focus loss can pause it.
    stage.send(SystemEvent::GAME_LOST);
    press('P');
    stage.send(Event::DEACTIVATE);
    EXPECT_FALSE(game->running());
    EXPECT_FALSE(game->gamePaused());
}

TEST_F(KitSystem, aStartClearsTheStageButLiftsTheShellsLayer)
{
    stage.addChild(make<Container>());
    Container& shell = stage.addChild(make<Container>());
    // The start recognises the shell's layer by this name; the two unnamed containers around it
    // are removed, and the shell ends up above the main layer.
    shell.setName("root16");
    stage.addChild(make<Container>());
    game->start();
    ASSERT_EQ(stage.numChildren(), 2);
    EXPECT_EQ(stage.indexOf(Global::main()), 0);
    EXPECT_EQ(stage.indexOf(shell), 1);
}

TEST_F(KitSystem, settingsSurviveARestartAndBadValuesFallBack)
{
    Settings::setVolumeMax(1.5);
    EXPECT_EQ(Audio::volume(), 1.5);
    Settings::setMuted(true);
    EXPECT_EQ(Audio::volume(), 0);
    Settings::setMusic(false);

    reloadStores();
    Store& store = Store::open("settings/gameSettings");
    // These three entries have the wrong type or an unknown value, while the muted and music
    // entries stay as saved.
    store.set("sounds", "no");
    store.set("currLanguage", 7);
    store.set("quality", "ultra");
    Settings::load();
    Settings::bestQuality();
    Settings::applyQuality();
    EXPECT_TRUE(Settings::muted());
    EXPECT_FALSE(Settings::music());
    EXPECT_TRUE(Settings::sounds());
    EXPECT_EQ(Settings::currLanguage(), "en");
    EXPECT_EQ(stage.quality, Quality::medium);

    store.set("currLanguage", "xx");
    Settings::load();
    EXPECT_EQ(TextLanguage::textOrId("pressNewKey"), "pressNewKey") << "not \"null\"";
}

TEST_F(KitSystem, tablesLogWhatTheyLackOrAlreadyHold)
{
    WarningLog log;
    StatsTab tab;
    tab.increase("featherGot");
    EXPECT_EQ(tab.get("featherGot"), 1);

    tab.create("best");
    EXPECT_TRUE(tab.storeMax("best", 500));
    // An equal value is no new maximum, so only the first 500 reports true.
    EXPECT_FALSE(tab.storeMax("best", 500));
    EXPECT_FALSE(tab.storeMax("best", 20));
    EXPECT_EQ(tab.get("best"), 500);

    TextLanguage::addTextEN("play", "PLAY");
    TextLanguage::addTextEN("play", "GO");
    EXPECT_EQ(TextLanguage::textOrId("play"), "PLAY");
    // An id without a text comes back as it is and logs nothing.
    EXPECT_EQ(TextLanguage::textOrId("UPGRADES"), "UPGRADES");
    // Increasing a missing index warns but still counts from 0, and a second text for an id warns
    // and leaves the first in place.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "Index \"featherGot\" is undefined.",
                             "TextLanguage / addTextEn / In '_en' the id : play already exists."}));
}

} // namespace

} // namespace thornvale

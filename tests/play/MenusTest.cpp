/*
 * Drives the menus with clicks and key presses and checks which screens follow, what can be
 * clicked, and what is saved. A typical test sets the progress it needs with clearZones or
 * earnEverything, opens the map, and then alternates clicks with fixed numbers of frames, because
 * buttons answer only once their screens and animations have got far enough. The progress lives in
 * static classes shared with the game, so a helper that changes it has to run before the map or
 * the run that reads it is opened.
 */
#include "playtest/Harness.h"

#include "kit/system/Global.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/game/SequenceManager.h"
#include "module/interfaces/HudManager.h"
#include "module/interfaces/Menu.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/buttons/ButtonFastMode.h"
#include "module/system/ArenaStats.h"
#include "module/system/ChallengesStats.h"
#include "module/system/Keys.h"
#include "module/system/StarsManager.h"
#include "module/system/StatsManager.h"
#include "module/system/SurvivalStats.h"
#include "module/system/ZonesStats.h"
#include "platform/store/Store.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

/// Long enough for any screen to have slid into place.
constexpr int SETTLE = 25;
// The frames it takes for a paused run to go on after the player has resumed it or chosen a
// layout.
constexpr int COUNTDOWN = 36;

/// The front end, driven by the pointer and the keys. Only the progress that a test starts from is set by
/// hand.
class Menus : public testing::Test {
protected:
    void SetUp() override { game.step(45); }

    // Fails with the name of the button and the state of the game if the button cannot be clicked.
    // The assertion leaves this helper alone: the wait is skipped, but the test goes on with its
    // next line.
    void click(std::string_view what, int wait = SETTLE)
    {
        ASSERT_TRUE(game.click(what)) << what << " in " << game.state();
        game.step(wait);
    }

    void openMap() { click("PLAY", 20 + SETTLE); }

    /// Records the zones up to `zone` as cleared, and the one after it as open and already shown.
    void clearZones(int zone)
    {
        // Zone 0 is the tutorial. Each pass opens the zone that the next pass marks as played, so
        // clearZones(3) leaves zones 0 to 3 played and zone 4 open.
        for (int cleared = 0; cleared <= zone; ++cleared) {
            ZonesStats::setStatus(cleared, Status::PLAYED);
            ZonesStats::setStatus(cleared + 1, Status::OPEN);
        }
        // With the path state level with the last open zone, the map has no new stretch of road to
        // reveal when it opens.
        Menu::setPathState(ZonesStats::lastZone());
        Menu::setHasSelectedKeys(true);
        game.learnSkillsOf(ZonesStats::lastZone());
    }

    // Fills in the zones, challenges, arenas and survival records that together make 100%. A test
    // that needs less takes a mark back afterwards.
    void earnEverything()
    {
        clearZones(10);
        for (int zone = 1; zone <= ZonesStats::NB_ZONE; ++zone) {
            ZonesStats::perfect()[zone] = true;
            ZonesStats::missions()[zone] = ZonesStats::prisoners()[zone] = ALL_MARKS;
        }
        for (int challenge = 1; challenge <= ChallengesStats::NB_CHALLENGE; ++challenge) {
            ChallengesStats::setStatus(challenge, Status::DONE);
            ChallengesStats::stars()[challenge] = ALL_MARKS;
        }
        for (int arena = 1; arena <= ArenaStats::NB_ARENA; ++arena)
            ArenaStats::setStatus(arena, Status::DONE);
        StatsManager::general().set("bestSurvivalDistance", 4000);
        StatsManager::general().set("bestSurvivalScore", 50000);
        SurvivalStats::unlock();
    }

    /// Comes back to the map as from a won zone.
    void returnFrom(int zone)
    {
        // The path state is left as it was. After clearZones(0) it is 1, so returnFrom(1) opens
        // zone 2 and the map finds one stretch of road still to reveal.
        ZonesStats::setStatus(zone, Status::PLAYED);
        ZonesStats::setStatus(zone + 1, Status::OPEN);
        SequenceManager::setZone(zone);
        Menu::openMap(true);
    }

    void startAndPause(Harness::Mode mode, int number)
    {
        // The first wait lets the run get going before the key is pressed, the second lets the
        // pause panel slide in so that its buttons can be clicked.
        game.start(mode, number);
        game.step(SETTLE);
        game.press(Keys::pause);
        game.step(SETTLE);
        ASSERT_TRUE(game.shows("pause"));
    }

    /// What a new start of the game would read from the system store.
    static Value saved(std::string_view key)
    {
        // Setting the folder again drops the values held in memory, so a change that was not
        // written is not found here.
        Store::setFolder(Store::folder());
        return Store::open("tqmx2/system").get(key);
    }

    // The label has the form "zone2", after the zone up to which the road is drawn.
    static std::string_view road() { return Screens::map().clip("road").currentFrameLabel(); }

    Harness game;
};

TEST_F(Menus, playLeadsToAMapThatOffersOnlyTheTutorialAndBackToTheTitle)
{
    openMap();
    EXPECT_EQ(game.screens(), std::vector<std::string>{"map"});
    EXPECT_EQ(road(), "zone0");
    for (const char* locked :
         {"ButtonZoneStandard:1", "ButtonArenas", "ButtonChallenges", "ButtonSurvival", "ButtonEnding"})
        EXPECT_FALSE(game.click(locked)) << locked;

    click("ButtonBack", 45);
    EXPECT_FALSE(game.shows("map"));
    openMap();
    EXPECT_TRUE(game.shows("map"));
}

TEST_F(Menus, theTutorialWaitsForALayoutAndThenForTheCountdown)
{
    openMap();
    click("ButtonTuto");
    ASSERT_TRUE(game.shows("keysChoice"));
    // The run is already held for the layout question, and the pause key must not put a second
    // panel over it.
    game.press(Keys::pause);
    EXPECT_FALSE(game.shows("pause"));

    // Stops 3 frames short of the end, so that the pause key is pressed while the countdown still
    // runs. It must neither stop nor shorten it, and 4 frames more let the game go on.
    click("ButtonKeysWASD", COUNTDOWN - 3);
    EXPECT_EQ(Keys::up(), 'W');
    EXPECT_EQ(saved("hasSelectedKeys"), Value(true));
    game.press(Keys::pause);
    EXPECT_TRUE(game.shows("countdown"));
    EXPECT_TRUE(Main::game().gamePaused());
    game.step(4);
    EXPECT_FALSE(Main::game().gamePaused());
}

TEST_F(Menus, rebindingInTheOptionsSwapsATakenKeyAndSparesTheLayoutQuestion)
{
    click("OPTIONS");
    click("KeyInputComp:jump", 2);
    // 'Z' belongs to the slide and 38 to the jump. Giving 'Z' to the jump hands 38 to the slide,
    // so no action is left without a key.
    game.press('Z');
    EXPECT_EQ(Keys::up(), 'Z');
    EXPECT_EQ(Keys::slide(), 38);
    click("ButtonDismiss");
    EXPECT_FALSE(game.shows("options"));

    openMap();
    // A key bound by hand counts as a choice of layout, so the tutorial starts without the
    // question and without the countdown that follows it.
    click("ButtonTuto");
    EXPECT_FALSE(game.shows("keysChoice"));
    EXPECT_FALSE(Main::game().gamePaused());
}

TEST_F(Menus, resumingDuringAKeyCaptureTakesItsPromptAway)
{
    startAndPause(Harness::Mode::zone, 1);
    click("ButtonOptions");
    click("KeyInputComp:jump", 2);
    ASSERT_TRUE(game.showsText("PRESS A NEW KEY"));
    // Escape is not taken as the new key for the jump here: it resumes the run, and the prompt has
    // to go with the options.
    game.press(Keys::escp);
    EXPECT_TRUE(game.shows("countdown"));
    EXPECT_FALSE(game.showsText("PRESS A NEW KEY"));
}

TEST_F(Menus, progressIsClearedOnlyOnYes)
{
    clearZones(3);
    openMap();
    // Switched on so that the end of the test can show that clearing resets this option along with
    // the zones.
    click("ButtonFastMode");
    EXPECT_EQ(saved("fastModeEnabled"), Value(true));
    click("ButtonBack", 45);

    click("ButtonClear");
    click("ButtonDismiss");
    EXPECT_EQ(ZonesStats::lastZone(), 4);

    click("ButtonClear");
    click("YES");
    EXPECT_FALSE(game.shows("confirmation"));
    openMap();
    EXPECT_EQ(road(), "zone0");
    EXPECT_FALSE(game.click("ButtonZoneStandard:1"));
    EXPECT_FALSE(ButtonFastMode::enabled());
}

TEST_F(Menus, theEnterScreenStartsOnItsKeysOnlyWhileItIsShown)
{
    clearZones(0);
    openMap();
    click("ButtonZoneStandard:1");
    EXPECT_TRUE(game.showsText("LEVEL 1"));
    // 'A' is not one of the keys that start the zone. Had it started the run, the close button
    // would be out of reach in the next step.
    game.press('A');
    click("ButtonClose");
    game.press(Keys::enter);
    EXPECT_FALSE(Main::game().running());

    // Escape also pauses a running game, so the same press must not start the run and pause it at
    // once.
    for (const int key : {Keys::space, Keys::enter, Keys::escp}) {
        click("ButtonZoneStandard:1");
        game.press(key);
        EXPECT_TRUE(Main::game().running()) << key;
        EXPECT_FALSE(Main::game().gamePaused()) << key;
        Menu::backToMap();
        game.step(SETTLE);
    }
}

TEST_F(Menus, theRoadIsRevealedBehindAMaskAndThenTheSkillIsOfferedOnce)
{
    clearZones(0);
    returnFrom(1);
    // Saved as soon as the map opens, before the road has been seen to grow, so quitting during
    // the animation does not bring it back.
    EXPECT_EQ(saved("pathState"), Value(2));
    // Frame by frame: at 24 the old road still shows, at 84 the new one does while the shop is
    // still out of reach, and at 85 the skill is offered. Its button answers 20 frames after that,
    // not 19.
    game.step(24);
    EXPECT_EQ(road(), "zone1");
    game.step(60);
    EXPECT_EQ(road(), "zone2");
    EXPECT_FALSE(game.click("ButtonShop"));

    game.step(1);
    ASSERT_TRUE(game.shows("newSkill"));
    EXPECT_EQ(Screens::newSkill().clip("demo").currentLabel(), "stomp");
    game.step(19);
    EXPECT_FALSE(game.click("ButtonGotIt"));
    game.step(1);
    click("ButtonGotIt");
    EXPECT_EQ(saved("skillDemoSeen")["stomp"], Value(true));

    returnFrom(1);
    game.step(SETTLE);
    // Coming back from the same zone offers nothing new: zone 2 can be clicked after 25 frames,
    // and 100 more pass without the notice.
    click("ButtonZoneStandard:2", 100);
    EXPECT_FALSE(game.shows("newSkill"));
}

TEST_F(Menus, closingTheWallRunNoticeOpensTheChallenges)
{
    clearZones(4);
    returnFrom(5);
    // Covers the 85 frames until the skill is offered and the 20 until its button answers. The
    // challenges stay locked until that button is clicked.
    game.step(110);
    EXPECT_FALSE(ChallengesStats::unlocked());
    click("ButtonGotIt", 45);
    ASSERT_TRUE(game.shows("challengesUnlocked"));

    click("ButtonChallenges");
    EXPECT_FALSE(game.shows("challengesUnlocked"));
    EXPECT_FALSE(game.click("ButtonChallenge:5"));
    click("ButtonChallenge:4");
    EXPECT_TRUE(game.showsText("Beat an entire enemy’s camp. None shall stand."));
    click("START");
    EXPECT_EQ(ChallengesStats::status()[4], Status::PLAYED);
}

TEST_F(Menus, theChallengesOpenForAPlayerWhoQuitDuringTheWallRunNotice)
{
    // Zone 5 is recorded as played but its notice was never closed, which is the state left by
    // quitting. Opening the map has to unlock the challenges by itself, and to announce them once.
    clearZones(5);
    openMap();
    EXPECT_TRUE(game.shows("challengesUnlocked"));
    click("ButtonChallenges");

    Menu::openMap();
    EXPECT_FALSE(game.shows("challengesUnlocked"));
}

TEST_F(Menus, theEndingOpensSurvivalTheFirstTimeOnly)
{
    clearZones(9);
    // Unlocked beforehand, so that the notice for the challenges does not come up in place of the
    // one for survival.
    ChallengesStats::unlock();
    for (const bool first : {true, false}) {
        returnFrom(10);
        game.step(130);
        click("ButtonSkip", 45);
        EXPECT_EQ(game.shows("survivalUnlocked"), first);
    }
    click("ButtonSurvival");
    click("START");
    EXPECT_TRUE(Main::game().running());
}

TEST_F(Menus, theNextArenaOpensAMomentAfterItsPanel)
{
    ArenaStats::setStatus(1, Status::DONE);
    openMap();
    // The panel has been open for 14 frames here, and the second arena is still closed. After 40
    // more it is open, while the third stays locked because the second has not been won.
    click("ButtonArenas", 14);
    EXPECT_FALSE(game.click("ButtonArena:2"));
    game.step(40);
    EXPECT_FALSE(game.click("ButtonArena:3"));
    click("ButtonArena:2");
    EXPECT_EQ(ArenaStats::status()[2], Status::PLAYED);
}

TEST_F(Menus, anArenaEnteredDuringItsUnlockFlashIsNotLeftWhite)
{
    ArenaStats::setStatus(1, Status::DONE);
    openMap();
    // At 19 frames the button can just be clicked but is still flashing. The flash is a filter on
    // the button, so entering the arena must remove it or it would still be there on return.
    click("ButtonArenas", 19);
    click("ButtonArena:2");
    Menu::clickMap();
    for (const Ref<Node>& child : Screens::enterArena().children())
        EXPECT_TRUE(child->className() != "ButtonArena" || child->filters().empty());
}

TEST_F(Menus, theHintsWaitUntilThereIsEnoughToSpend)
{
    for (const bool enough : {false, true}) {
        // The flag counts as 0 or 1: 1000 glimons and 8 stars bring no hint, 1001 and 9 bring
        // both.
        GlimonsManager::setTotal(1000 + enough);
        StarsManager::setTotal(8 + enough);
        Menu::openMap();
        EXPECT_EQ(Screens::map().child("alertShop").visible(), enough);
        EXPECT_EQ(Screens::map().child("alertSkins").visible(), enough);
    }
}

TEST_F(Menus, leavingOrRestartingAPausedZoneAsksFirstAndDropsWhatTheRunEarned)
{
    clearZones(0);
    for (const char* button : {"ButtonRestart", "ButtonBackToMap"}) {
        startAndPause(Harness::Mode::zone, 1);
        // Prisoners are numbered from 1 here and from 0 in isFree. Dismissing the question keeps
        // the prisoner freed in this run, and confirming it drops him, whichever button asked.
        ZonesStats::completePrisoner(1);
        click(button);
        click("ButtonDismiss");
        EXPECT_TRUE(ZonesStats::isFree(0)) << button;
        click(button);
        click("YES");
        EXPECT_FALSE(ZonesStats::isFree(0)) << button;
        EXPECT_FALSE(game.shows("pause")) << button;
    }
    click("ButtonZoneStandard:1");
}

TEST_F(Menus, onlySurvivalAmongTheOtherModesAsksBeforeLeaving)
{
    struct Case {
        Harness::Mode mode;
        bool asks;
        const char* landsOn;
    };
    for (const Case& row :
         {Case{Harness::Mode::arena, false, "enterArena"},
          Case{Harness::Mode::challenge, false, "challenges"}, Case{Harness::Mode::survival, true, "map"}}) {
        for (const char* button : {"ButtonRestart", "ButtonBackToMap"}) {
            startAndPause(row.mode, 1);
            click(button);
            ASSERT_EQ(game.shows("confirmation"), row.asks) << row.landsOn << button;
            if (row.asks)
                click("YES");
            EXPECT_FALSE(game.shows("pause")) << row.landsOn << button;
        }
        // Checked after both buttons: restarting stays in the run, so the screen to land on is
        // known once the second button has left it.
        EXPECT_TRUE(game.shows(row.landsOn));
    }
}

TEST_F(Menus, theResultButtonsActAtOnceAndOnlyAWinOpensTheRoad)
{
    clearZones(0);
    game.start(Harness::Mode::zone, 1);
    for (const char* button : {"RESTART", "ButtonBackToMap"}) {
        game.step(SETTLE);
        // Without armor, a single hit ends the run.
        HudManager::setNbArmor(0);
        Main::game().prowler().send(CharacterEvent::HIT);
        ASSERT_TRUE(game.stepUntil([&] { return game.shows("gameFailedButtons"); }, 900));
        game.step(SETTLE);
        click(button);
        EXPECT_FALSE(game.shows("gameResult")) << button;
    }
    // Two lost runs have left the road where it was. The win below moves it from 1 to 2.
    EXPECT_EQ(Menu::pathState(), 1);

    click("ButtonZoneStandard:1");
    click("START");
    Main::game().win();
    ASSERT_TRUE(game.stepUntil([&] { return game.shows("gameWonButtons"); }, 900));
    game.step(SETTLE);
    EXPECT_FALSE(game.click("ButtonRestart"));
    click("CONTINUE");
    EXPECT_EQ(Menu::pathState(), 2);
}

TEST_F(Menus, escapeClosesTheNewItemPopUpInsteadOfPausing)
{
    game.start(Harness::Mode::zone, 1);
    game.step(SETTLE);
    Menu::openNewItem("flower");
    // The pause key does nothing while the pop-up is open. Escape closes it, and the game then
    // goes through the countdown instead of running on at once.
    game.press(Keys::pause);
    game.press(Keys::escp);
    EXPECT_FALSE(game.shows("newItem"));
    EXPECT_FALSE(game.shows("pause"));
    EXPECT_TRUE(Main::game().gamePaused());
    game.step(COUNTDOWN);
    EXPECT_FALSE(Main::game().gamePaused());
}

TEST_F(Menus, aBannerShownAgainStaysForItsFullTime)
{
    // The second call comes while the banner is still out. If its time did not start afresh, it
    // would be gone before the second check, 176 frames after the first call. 30 frames more and
    // it has left.
    for (int time = 0; time < 2; ++time) {
        Global::stage().send("systemNewData");
        game.step(88);
        EXPECT_EQ(Screens::newData().x(), 0);
    }
    game.step(30);
    EXPECT_FALSE(game.shows("newData"));
}

TEST_F(Menus, theLastPointBringsTheCelebrationAndTheCreditsOnce)
{
    earnEverything();
    // One missing star is enough to hold the total at 99% and the celebration back.
    ChallengesStats::stars()[1][2] = false;
    openMap();
    EXPECT_TRUE(game.showsText("99%"));
    EXPECT_FALSE(game.shows("congrats100"));

    // The challenges panel, which would reopen now, must not cover the celebration.
    startAndPause(Harness::Mode::challenge, 1);
    ChallengesStats::stars()[1][2] = true;
    click("ButtonBackToMap", 220);
    ASSERT_TRUE(game.shows("congrats100"));
    EXPECT_EQ(saved("hasCongrats100"), Value(true));

    // The credits are added on top of the other children of the stage, so they are the last one
    // while they roll.
    const auto creditsRoll = [] { return Global::stage().children().back()->className() == "CreditSecret"; };
    click("ButtonDismiss");
    EXPECT_TRUE(creditsRoll());
    // The celebration does not return when the map is opened again, but the ending button can
    // still bring up the credits.
    Menu::openMap();
    game.step(SETTLE);
    EXPECT_FALSE(game.shows("congrats100"));
    click("ButtonEnding");
    EXPECT_TRUE(creditsRoll());
}

TEST_F(Menus, aLastPointWonInTheLastZoneIsCelebratedAfterTheEnding)
{
    earnEverything();
    returnFrom(10);
    // By now the ending is playing. The celebration has to wait until it has been skipped, or the
    // two would overlap.
    game.step(130);
    EXPECT_FALSE(game.shows("congrats100"));
    click("ButtonSkip", 45);
    EXPECT_TRUE(game.shows("congrats100"));
    EXPECT_TRUE(game.showsText("ENDING"));
}

} // namespace
} // namespace thornvale

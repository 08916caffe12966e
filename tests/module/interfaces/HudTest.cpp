/*
 * Runs the game through the harness and reads the heads-up display as a player would, by the texts
 * and clips that are showing. The first tests change a value through its manager, step where the
 * display needs a frame, and look for the text. The later ones follow floating texts frame by
 * frame through their life, and compare tooltips with figures from the rules.
 */
#include "module/interfaces/HudManager.h"

#include "kit/interfaces/Screen.h"
#include "kit/system/TextLanguage.h"
#include "module/Main.h"
#include "module/characters/Prowler.h"
#include "module/game/Challenge.h"
#include "module/game/Game.h"
#include "module/game/GlimonsManager.h"
#include "module/interfaces/InfoBox.h"
#include "module/interfaces/Screens.h"
#include "module/interfaces/Texts.h"
#include "module/system/StatsManager.h"
#include "module/system/Upgrades.h"
#include "playtest/Harness.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

// Starts at y 300; the bounce and slide tests measure their heights from there.
Ref<InfoBox> floatText()
{
    return make<InfoBox>("DODGED", HudManager::infoBoxes(), 200, 300, 30, 40, Texts::infoBox());
}

TEST(Hud, TheStockIsBoundedOnlyOutsideChallenges)
{
    Harness game;
    Upgrades::setLevel(Upgrades::AMMUNITION, 1);
    game.start(Harness::Mode::zone, 1);
    // The first level raises the limit from 5 to 8 and the starting stock from 0 to 1.
    EXPECT_TRUE(game.showsText("1/8"));
    HudManager::setNbProj(30);
    EXPECT_TRUE(game.showsText("8/8"));
    HudManager::setNbProj(-1);
    EXPECT_EQ(HudManager::nbProj(), 0);

    Main::game().end();
    game.start(Harness::Mode::challenge, 10);
    // A challenge has no limit, so the same 30 that was cut to 8 above now stays.
    HudManager::setNbProj(30);
    Challenge::setGot(2);
    Challenge::setMiss(5);
    game.step();
    EXPECT_TRUE(game.showsText("30"));
    // The second figure is the number of attempts: 2 hits and 5 misses make 7.
    EXPECT_TRUE(game.showsText("2/7"));
}

TEST(Hud, TimeIsPlayedOnlyWhileTheRunGoes)
{
    Harness game;
    game.start(Harness::Mode::zone, 1);
    game.step(30);
    Main::game().pause();
    game.step(30);
    // 30 played frames are one second; the 30 paused ones add nothing.
    EXPECT_NEAR(StatsManager::general().get("timePlayed"), 1, 0.05);
}

TEST(Hud, TheArenaDoesNotShowTheGlimonsOfTheRunBefore)
{
    Harness game;
    game.start(Harness::Mode::zone, 1);
    GlimonsManager::increase(1234, GlimonsManager::Category::loot);
    game.step();
    // Makes sure the amount was on display, since its absence in the arena would otherwise prove
    // nothing.
    EXPECT_TRUE(game.showsText("1,234"));
    Main::game().end();
    game.start(Harness::Mode::arena, 1);
    game.step();
    EXPECT_FALSE(game.showsText("1,234"));
}

TEST(Hud, TheDistanceMarkerWearsTheHerosCostume)
{
    Harness game;
    // The head that the marker's portrait shows.
    const auto markerHead = [] {
        for (const Ref<Node>& child : Screens::hud().children())
            if (child->className() == "DistanceCnt") {
                // The costume is a frame of the head, two levels down inside the portrait on the
                // marker's point.
                const Clip& portrait = child->as<Clip>()->child<Clip>("point").childAt<Clip>(0);
                return std::string(portrait.childAt<Clip>(0).childAt<Clip>(0).currentFrameLabel());
            }
        return std::string("no marker");
    };
    // The unusual costume comes first, so the second pass also catches a marker that keeps the
    // look of the run before.
    for (const char* costume : {"death", "default"}) {
        Prowler::setCostume(costume);
        game.start(Harness::Mode::zone, 1);
        EXPECT_EQ(markerHead(), costume);
        Main::game().end();
    }
}

TEST(InfoBox, ABounceEndsWithItsLifeAndASlideFadesAfterIt)
{
    Harness game;
    game.start(Harness::Mode::zone, 1);
    const Ref<InfoBox> bouncing = floatText();
    const Ref<InfoBox> sliding = floatText();
    bouncing->bounce(55);
    sliding->slideUp(75);

    game.step(14);
    // Halfway through its life the bounce is at its peak, 55 above 300.
    EXPECT_NEAR(bouncing->y(), 245, 2);
    game.step(14);
    EXPECT_TRUE(bouncing->onStage());
    // The 29th frame ends the life: the bouncing box leaves at once, while the sliding one rests
    // 75 higher at 225 and only now begins to fade, to be gone by frame 46.
    game.step();
    EXPECT_FALSE(bouncing->onStage());
    EXPECT_EQ(sliding->y(), 225);
    EXPECT_EQ(sliding->alpha(), 1);
    game.step(15);
    EXPECT_TRUE(sliding->onStage());
    game.step(2);
    EXPECT_FALSE(sliding->onStage());
}

TEST(InfoBox, ItsLifeGoesOnAfterTheHudWasHidden)
{
    Harness game;
    game.start(Harness::Mode::zone, 1);
    const Ref<InfoBox> box = floatText();
    game.step(20);
    // Hidden frames do not use up the life. The box has lived 20 + 10 frames when its alpha is
    // still 1, and 16 more bring it to the 46 at which it is removed.
    Screens::hud().hide();
    game.step(20);
    Screens::hud().show();
    game.step(10);
    EXPECT_EQ(box->alpha(), 1);
    game.step(16);
    EXPECT_EQ(box->parent(), nullptr);
}

TEST(Texts, FiguresComeFromTheRules)
{
    Harness game;
    EXPECT_EQ(TextLanguage::getText("tooltipbestSurvivalScore0"), "Get 3000 to unlock the Bronze trophy.");
    EXPECT_EQ(TextLanguage::getText("tooltipbestSurvivalDistance3"),
              "Run 4000m to unlock the Platinum trophy.");
    // The text has a carriage return before the figure 60.
    EXPECT_EQ(TextLanguage::getText("tooltipTier3"), "Spend a total of \r60 stars to unlock Tier III.");
}

} // namespace
} // namespace thornvale

/*
 * Lays single props in front of a hero on an otherwise empty track, steps an exact number of
 * frames and checks where he ends up and which events he sent. Placements are given relative to
 * the ground line at screen y 560, so a top at -110 is at 450, and a hero standing there has y
 * 451. Smaller y is higher, so a peak is the lowest y seen. Event counters are made before the
 * action they watch, since they count only from then on. A new startEmpty() gives each case in a
 * loop its own run.
 */
#include "support/LevelFixture.h"

#include "kit/utils/Service.h"
#include "module/elements/Fan.h"
#include "module/events/AwardEvent.h"
#include "module/events/CharacterEvent.h"
#include "module/game/BonusManager.h"
#include "module/game/Challenge.h"
#include "module/game/GlimonsManager.h"
#include "module/interactiveBoxes/Block.h"
#include "module/interfaces/HudManager.h"
#include "module/system/ZonesStats.h"

namespace thornvale {

namespace {

using Elements = LevelFixture;

TEST_F(Elements, ASoftFloorCatchesAJumpAndLetsTheHeroDropThrough)
{
    startEmpty();
    lay(R"(<place symbol="platform_wood" x="-50" y="-110" w="1000"/>)");
    play.press(JUMP, 30);
    EXPECT_EQ(hero().y(), 451);
    play.press(DOWN);
    play.step(20);
    EXPECT_EQ(hero().y(), GROUND);
}

TEST_F(Elements, AFloorCatchesFeetThatAreAtMost40BelowItsTop)
{
    // The jump's first falling frame finds the feet at 436.2.
    for (const auto& [top, caught] : {std::pair{397, true}, {395, false}}) {
        startEmpty();
        lay(R"(<place symbol="platform_wood" x="-50" w="1000" y=")" + std::to_string(top - 560) + "\"/>");
        play.press(JUMP, 30);
        EXPECT_EQ(hero().y(), caught ? top + 1 : GROUND) << top;
    }
}

TEST_F(Elements, ARoofStopsARiseAndCannotBeDroppedThrough)
{
    startEmpty();
    lay(R"(<place symbol="roof_thick" x="-50" y="-150" w="1000"/>)");
    const auto bumps = make<EventCounter>(hero(), CharacterEvent::UP_BLOCKED);
    play.press(JUMP, 30);
    EXPECT_EQ(bumps->count, 1);
    EXPECT_EQ(hero().y(), GROUND);

    // This time he is put above the roof in mid-jump. He lands on its top at 410, so y is 411, and
    // holding to that after DOWN shows that a roof is not a soft floor.
    play.press(JUMP);
    hero().setY(350);
    play.step(30);
    play.press(DOWN, 20);
    EXPECT_EQ(hero().y(), 411);
}

TEST_F(Elements, ABounceDoesNotBreakThroughARoofAtAnyHeight)
{
    for (int height = 104; height < 140; height += 2) {
        startEmpty();
        lay(R"(<place symbol="roof_thick" x="-50" w="1000" y="-)" + std::to_string(height) + R"("/>)");
        play.step();
        hero().bounce(nullptr, 40, 1);
        // His feet have to stay more than 40 below the roof's top: at height 104 the top is at
        // 456, so the peak must be below 496 on screen. Stepping the height by 2 varies where a
        // frame of the fast rise meets the roof.
        EXPECT_GT(peakWithin(30), 560 - height + 40) << height;
    }
}

TEST_F(Elements, AWallCarriesTheHeroLeftUntilHeStandsOnIt)
{
    startEmpty();
    const auto chunk =
        lay(R"(<place symbol="BlockBox" x="350" y="-50" width="600" height="80" wall="true"/>)");
    play.step(20);
    // The box is centred on x 350 and 600 wide, so its left side is at 50 in the chunk, and the
    // hero's right side is held against it.
    EXPECT_NEAR(hero().x() + hero().hitBox().width() / 2, chunk->x() + 50, 0.01);

    play.key(39, true);
    play.press(JUMP, 25);
    play.key(39, false);
    const double x = hero().x();
    play.step(10);
    // The box is also centred on y -50 and 80 high, which puts its top at 470. Once he stands
    // there the wall no longer pushes him, so x stays the same.
    EXPECT_EQ(hero().y(), 471);
    EXPECT_EQ(hero().x(), x);
}

TEST_F(Elements, EveryBouncyPropThrowsTheHeroUpEvenWithDropHeld)
{
    for (const std::string prop : {R"(symbol="Champi" y="-10")", R"(symbol="Stall" y="-10")",
                                   R"(symbol="StallEmpty" y="-10")", R"(symbol="Sign" y="-70")"}) {
        SCOPED_TRACE(prop);
        startEmpty(10, 0);
        lay("<place " + prop + "/>");
        const auto bounces = make<EventCounter>(Global::stage(), AwardEvent::BOUNCE);
        const auto steps = make<EventCounter>(hero(), CharacterEvent::STEP);
        play.press(JUMP, 9);
        // DOWN goes down before the landing, because it would let him fall through a soft floor
        // and must not do so here. The step count stays at zero, which tells a bounce from a
        // landing.
        play.key(DOWN, true);
        ASSERT_GE(framesUntil([&] { return bounces->count == 1; }, 20), 0);
        play.key(DOWN, false);
        const double top = hero().y();
        EXPECT_GT(top - peakWithin(15), 115);
        EXPECT_EQ(steps->count, 0);
    }
}

TEST_F(Elements, WhatLeavesAHolderOffTheDisplayTakesNoPartInTheRun)
{
    // Off the display, leaving a holder sends nothing, so the frame handlers go on with no parent.
    const std::string placements[] = {
        R"(<place symbol="Ruby" x="200" y="520"/>)",
        R"(<place symbol="Chest" x="200" y="540"/>)",
        R"(<place symbol="EnemyBox" x="600" y="540" popRate="100" soldierAllowed="true"/>)",
        R"(<place symbol="BlockBox" x="200" y="420" width="400" height="40" boucing="true"/>)",
    };
    std::string holders;
    for (std::size_t index = 0; index < std::size(placements); ++index)
        holders += "<clip name='Holder" + std::to_string(index) + "'>" + placements[index] + "</clip>";
    Library::addClips("<library>" + holders + "</library>", "holders");

    for (std::size_t index = 0; index < std::size(placements); ++index) {
        SCOPED_TRACE(placements[index]);
        startEmpty(10, 0);
        const auto bounces = make<EventCounter>(Global::stage(), AwardEvent::BOUNCE);
        const Ref<Clip> holder = create("Holder" + std::to_string(index));
        // The Ref keeps the prop alive once the holder has dropped it, so it can still take part
        // if its handlers do not check for a parent.
        const Ref<Node> loose = holder->children().front();
        holder->removeChildren();
        play.press(JUMP, 40);
        EXPECT_EQ(loose->parent(), nullptr);
        EXPECT_EQ(GlimonsManager::loot(), 0);
        EXPECT_EQ(stat("chestGot"), 0);
        EXPECT_EQ(bounces->count, 0);
        EXPECT_EQ(hero().y(), GROUND);
    }
}

TEST_F(Elements, ARopeCarriesAFallingHeroToItsEndAndHeKnocksDownTheLaundry)
{
    startEmpty();
    // The laundry follows the rope's slope: 4 degrees drop about 4.2 over 60 px, close to stepY.
    // The three pieces hang at x 250, 310 and 370; the one at 900 is beyond the 500 px rope and
    // must stay out of the count of 3.
    lay(R"(<place symbol="Rope" y="-180" w="500" rotation="4"/>
           <place symbol="ClothesBox" x="250" y="-162" repeat="3" stepX="60" stepY="4"/>
           <place symbol="ClothesBox" x="900" y="-60"/>)");
    play.press(JUMP, 8);
    EXPECT_FALSE(hero().onRope()) << "caught while rising";
    play.step(12);
    EXPECT_TRUE(hero().onRope());
    EXPECT_GT(ScrollingManager::speed(), 5);

    play.step(200);
    EXPECT_EQ(hero().y(), GROUND);
    EXPECT_EQ(StatsManager::general().get("clothGot"), 3);
}

TEST_F(Elements, APitSwallowsOverItsGapOnly)
{
    const std::string pit = R"(<place symbol="Hole" x="300" y="-10" w="80"/>)";
    startEmpty(10, 8);
    lay(pit);
    // He has to be still on solid ground here, so that the jump carries him over the narrow gap.
    play.step(31);
    ASSERT_TRUE(hero().onGround());
    play.press(JUMP, 60);
    EXPECT_EQ(hero().y(), GROUND);

    // The wider hole is laid in the same run. Dying only after more than 25 frames shows that he
    // falls at the gap and not as soon as the hole appears.
    lay(R"(<place symbol="Hole" x="300" y="-10" w="200"/>)");
    EXPECT_GT(framesUntil([] { return hero().dead(); }, 80), 25);
}

TEST_F(Elements, AnInvincibleHeroCrossesAPitUntilThePowerUpEnds)
{
    startEmpty();
    BonusManager::invincible().start(10);
    lay(R"(<place symbol="Hole" x="500" y="-10" w="900"/>)");
    play.step(60);
    EXPECT_EQ(hero().y(), GROUND);
    // The power-up is ended while he is over the gap, so the ground that held him for 60 steps
    // gives way.
    BonusManager::stop();
    play.step(30);
    EXPECT_TRUE(hero().dead());
}

TEST_F(Elements, AGateClosesWithTheScrollSpeedUnlessItIsLeftOpen)
{
    startEmpty(10, 9);
    const auto chunk = lay(R"(<place name="closing" symbol="Gate" x="1500" openingHeight="150"/>
                              <place symbol="Gate" x="200" openingHeight="150" closing="false"/>)");
    const Node& grid = chunk->child<Clip>("closing").childAt(1);
    play.step(41);
    // The grid starts 150 up and comes down 1.75 a frame at speed 9. It moves in 40 of the 41
    // steps, from -150 to -80.
    EXPECT_NEAR(grid.y(), -150 + 40 * 1.75, 0.01);
    EXPECT_EQ(hero().x(), HERO_X) << "the open gate stopped him";
    // The remaining 80 take 46 frames, so the grid has long been down after 130 and rests at
    // exactly 0. The closed gate has by then pushed the hero back.
    play.step(130);
    EXPECT_EQ(grid.y(), 0);
    EXPECT_LT(hero().x(), HERO_X - 40);
}

TEST_F(Elements, ABearTrapTripsOnceAndOnlyOnTheGround)
{
    startEmpty();
    const auto stumbles = make<EventCounter>(hero(), CharacterEvent::STUMBLE);
    lay(R"(<place symbol="BearTrap" x="50" y="-10"/><place symbol="BearTrap" x="200" y="-10"/>)");
    // The jump takes him over the first trap, and he runs into the second on the ground. The
    // further steps would show a second stumble if a trap could trip again.
    play.press(JUMP, 30);
    EXPECT_EQ(stumbles->count, 0);
    play.step(60);
    EXPECT_EQ(stumbles->count, 1);
}

TEST_F(Elements, AFragileBridgeHoldsTheShorterTheFasterTheWorld)
{
    for (const auto& [speed, held] : {std::pair{4.0, 22}, {11.0, 4}}) {
        startEmpty(10, speed);
        lay(R"(<place symbol="BridgeFragile" y="-110" w="1000"/>)");
        play.press(JUMP);
        ASSERT_GT(framesUntil([] { return hero().onGround(); }), 0);
        ASSERT_EQ(hero().y(), 451);
        // Counted from the landing, the bridge holds for about 22 frames at speed 4 and about 4 at
        // speed 11, give or take one.
        EXPECT_NEAR(framesUntil([] { return !hero().onGround(); }), held, 1) << speed;
    }
}

TEST_F(Elements, AWallIsRunUpToItsTopWhileJumpIsHeld)
{
    startEmpty();
    lay(R"(<place symbol="WallRunable" x="400" y="-200" w="800" h="260"/>)");
    play.key(JUMP, true);
    play.step(55);
    EXPECT_TRUE(hero().onWall());
    // Centred on -200 and 260 high, the wall has its top at screen y 230. The run ends with his
    // feet about 20 below that.
    EXPECT_NEAR(hero().y(), 250, 5.5);

    play.key(JUMP, false);
    play.step(2);
    play.press(JUMP, 3);
    EXPECT_FALSE(hero().onWall()) << "caught again before a landing";
}

TEST_F(Elements, AWallCatchesOnlyAHeroWithRoomAheadAndFeetNearItsBottom)
{
    // Its right side beyond the hero's by 30 and half his body, and its bottom less than 20 above his feet.
    struct Case {
        // How far the wall's right side lies past the room he needs; 0 is already too little.
        double beyondRoom;
        // How far the wall's bottom lies below the highest point that still counts as within
        // reach.
        double belowReach;
        bool caught;
    };
    // A jump lifts his feet to 435.8 on screen, 124.2 above the ground line, where the chunk's y is 0.
    constexpr double REACH = -124.2 - 20;
    for (const auto& [beyondRoom, belowReach, caught] : std::vector<Case>{
             {1, 150, true},
             {0, 150, false},
             {100, 3, true},
             {100, -3, false},
         }) {
        SCOPED_TRACE(testing::Message()
                     << beyondRoom << " px beyond his room, " << belowReach << " below his reach");
        startEmpty(10, 0);
        const auto catches = make<EventCounter>(hero(), CharacterEvent::RUN_WALL);
        const double right = 30 + hero().hitBox().width() / 2 + beyondRoom;
        // The limit of -10 keeps the bottom just above the ground line: REACH + 150 would be 5.8.
        // The cases of 3 and -3 give -141.2 and -147.2, one on each side of REACH at -144.2.
        const double bottom = std::min(REACH + belowReach, -10.0);
        // A wall is placed by its centre, so half of its 300 by 200 is taken off the right side
        // and the bottom.
        lay(R"(<place symbol="WallRunable" w="300" h="200" x=")" + std::to_string(right - 150) + R"(" y=")" +
            std::to_string(bottom - 100) + R"("/>)");
        play.key(JUMP, true);
        play.step(30);
        EXPECT_EQ(catches->count, caught ? 1 : 0);
    }
}

TEST_F(Elements, ABearTrapSnapsOnlyWhenTheHeroIsBetweenItsJaws)
{
    // The hero's x less the trap's, strictly between -20 and 5.
    for (const auto& [offset, trips] : {std::pair{-20, false}, {-19, true}, {4, true}, {5, false}}) {
        SCOPED_TRACE(offset);
        startEmpty(10, 0);
        const auto stumbles = make<EventCounter>(hero(), CharacterEvent::STUMBLE);
        // The trap is placed at minus the offset from the hero. For -19 it lies 19 px ahead of him
        // and trips; at 20 px it no longer does. Speed 0 keeps that distance fixed.
        lay(R"(<place symbol="BearTrap" y="-10" x=")" + std::to_string(-offset) + R"("/>)");
        play.step(5);
        EXPECT_EQ(stumbles->count, trips ? 1 : 0);
    }
}

TEST_F(Elements, ASwingPointCatchesOnceAndFlingsTheHeroUp)
{
    startEmpty();
    const auto swings = make<EventCounter>(hero(), CharacterEvent::SWING);
    lay(R"(<place symbol="SwingPoint" x="60" y="-170"/>)");
    play.press(JUMP);
    ASSERT_GT(framesUntil([&] { return swings->count == 1; }, 20), 0);
    // The point is at screen y 390 and he hangs 75 below it, at 465. The fling then takes him 144
    // higher, to about 321, without the point catching him again.
    EXPECT_EQ(hero().y(), 390 + 75);
    EXPECT_NEAR(peakWithin(60), 465 - 144, 1);
    EXPECT_EQ(swings->count, 1);
}

TEST_F(Elements, AFanLiftsOnlyAGlidingHero)
{
    startEmpty(10, 0);
    lay(R"(<place symbol="Fan" y="-10"/>)");
    play.press(JUMP, 9);
    // A second short press in the air is a double jump, and the fan must add nothing to it. Only
    // when JUMP stays held, as below, does he glide and get carried above 250.
    play.press(JUMP);
    const double doubleJump = peakWithin(50);
    EXPECT_GT(doubleJump, 330);

    play.press(JUMP, 9);
    play.key(JUMP, true);
    EXPECT_LT(peakWithin(60), 250);
}

TEST_F(Elements, AFanReachesSixTenthsOfItsWidthEachWay)
{
    for (const int side : {-1, 1}) {
        for (const bool within : {true, false}) {
            SCOPED_TRACE(testing::Message() << "side " << side << (within ? ", within" : ", beyond"));
            startEmpty(10, 0);
            const auto chunk = lay(R"(<place symbol="Fan" y="-10"/>)");
            const int reach = static_cast<int>(0.62 * Service::findChild<Fan>(*chunk)->width());
            // The fan is moved instead of the hero. With a width of 100 the reach is 62, so he is
            // lifted at a distance of 61 and not at 62, on either side.
            chunk->setX(chunk->x() + side * (within ? reach - 1 : reach));
            play.press(JUMP, 9);
            play.key(JUMP, true);
            EXPECT_EQ(peakWithin(60) < 250, within);
        }
    }
}

TEST_F(Elements, ABirdFliesOffWhenTheHeroIsNear)
{
    startEmpty();
    const auto chunk = lay(
        R"(<place name="low" symbol="Bird" x="400" y="-10"/><place name="high" symbol="Bird" x="400" y="-160"/>)");
    // The low bird is still on its first frame after 32 steps and has started by 34, which pins
    // down the distance. The high one has the same x but stays put, so height counts as well.
    play.step(32);
    EXPECT_EQ(chunk->child<Clip>("low").currentFrame(), 1);
    play.step(2);
    EXPECT_EQ(chunk->child<Clip>("low").currentFrame(), 2);
    play.step(60);
    EXPECT_EQ(chunk->find("low"), nullptr);
    EXPECT_EQ(chunk->child<Clip>("high").currentFrame(), 1);
}

TEST_F(Elements, APrisonerCallsUntilHeIsInSightAndIsFreedByATouch)
{
    startEmpty(1);
    lay(R"(<place symbol="Prisoner" x="800" y="-10"/>)");
    play.step(30);
    EXPECT_TRUE(play.showsText("HELP!"));
    play.step(10);
    EXPECT_FALSE(play.showsText("HELP!"));
    // Zone 1 has index 0 here. Coming into sight ends the calls but does not free him; that takes
    // the touch some 130 frames later.
    EXPECT_FALSE(ZonesStats::isFree(0));
    play.step(130);
    EXPECT_TRUE(ZonesStats::isFree(0));
}

TEST_F(Elements, AProjectileHitsOneTargetAndTheOtherCostsALife)
{
    startEmpty(Harness::Mode::challenge, 16);
    HudManager::setNbProj(5);
    // With repeat and no step, both targets stand in the same place. One projectile would strike
    // both if it were not used up by the first, and the target left over counts as a miss.
    lay(R"(<place symbol="Target" x="300" y="-45" repeat="2"/>)");
    play.press(THROW, 200);
    EXPECT_EQ(Challenge::got(), 1);
    EXPECT_EQ(Challenge::miss(), 1);
    EXPECT_EQ(Challenge::life(), 2);
}

TEST_F(Elements, ATargetTravelsUpOrDownFromItsPlace)
{
    startEmpty(Harness::Mode::challenge, 10, 0);
    for (const int range : {100, -100}) {
        const auto chunk =
            lay(R"(<place symbol="Target" x="300" y="-300" moveHeight=")" + std::to_string(range) + "\"/>");
        // A trip takes 26 frames each way. For a range of 100 the target goes from -300 to -200
        // and back, and for -100 it goes to -400 and back.
        play.step(26);
        EXPECT_EQ(chunk->childAt(0).y(), -300 + range);
        play.step(26);
        EXPECT_EQ(chunk->childAt(0).y(), -300);
    }
}

TEST_F(Elements, ForegroundDecorLeavesItsChunkAndKeepsPaceWithIt)
{
    startEmpty();
    const auto chunk = lay(R"(<clip x="400" class="ForeElement" bounds="0 0 300 10"/>)");
    play.step(5);
    ASSERT_EQ(game().foreground().numChildren(), 1);
    takeABreak();
    play.step(5);
    // The decor now has another parent than its chunk, so its place is compared with the chunk's
    // own x after the break. It must also remove itself later, since the chunk no longer takes it
    // along.
    EXPECT_EQ(game().foreground().childAt(0).x(), chunk->x() + 400 - 5);
    play.step(220);
    EXPECT_EQ(game().foreground().numChildren(), 0);
}

} // namespace

} // namespace thornvale

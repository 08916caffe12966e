/*
 * Checks the hero's moves against exact numbers: keys or events go in, play.step advances the
 * frames, and his position, speed, current move and flags are read back. As y grows downwards, a
 * climb is the starting y minus the present one, and an upward speed is negative. A run begins
 * with startAfresh at the given world speed, with the hero at x 150. Several tests look at both
 * sides of a limit, one frame before it and on it.
 */
#include "support/LevelFixture.h"

#include "module/events/CharacterEvent.h"
#include "module/game/Bonus.h"
#include "module/game/BonusManager.h"
#include "module/game/ScrollingManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/HudManager.h"
#include "module/system/ShopItems.h"
#include "module/system/Upgrades.h"

#include <set>

namespace thornvale {
namespace {

class Hero : public LevelFixture {
protected:
    // The climb is measured from where fly was called, not from the ground, so a test that calls
    // it in mid-air adds the height gained before.
    struct Arc {
        double rise = 0;
        int frames = 0;
    };

    /// Follows the hero from here to his landing.
    Arc fly()
    {
        Arc arc;
        const double start = hero().y();
        // A hero already on the ground gives an arc of zeros. The cap of 400 frames ends the loop
        // for one who does not land.
        for (; !hero().onGround() && arc.frames < 400; ++arc.frames) {
            play.step();
            arc.rise = std::max(arc.rise, start - hero().y());
        }
        return arc;
    }

    /// Drops him onto a short ledge, 200 px up.
    void standOnLedge()
    {
        place("<place symbol='BlockBox' x='200' y='-200' width='200'/>");
        hero().setY(330);
        play.step();
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // carries on with a hero who is not on the ledge.
        ASSERT_GE(framesUntil([] { return hero().onGround(); }), 0);
        ASSERT_EQ(hero().y(), 351);
    }

    /// Double-jumps so high that no glide reaches the ground, and keeps the key down.
    void openGlide()
    {
        tap(JUMP);
        play.step(3);
        hero().setY(-400);
        // The key stays down because letting it go closes the glide.
        play.key(JUMP, true);
    }
};

TEST_F(Hero, jumpsAlongHisArcOnceForEachPress)
{
    startAfresh(5);
    ASSERT_EQ(hero().y(), GROUND);
    play.key(JUMP, true);
    // The steps are 24, 21.2, 18.4 and 15.6, each 2.8 less than the one before. The next five,
    // 12.8, 10, 7.2, 4.4 and 1.6, add 36 and bring the top to 115.2 after nine frames.
    for (const double rise : {24.0, 45.2, 63.6, 79.2}) {
        play.step();
        EXPECT_NEAR(GROUND - hero().y(), rise, 1e-9);
    }
    const Arc rest = fly();
    EXPECT_NEAR(79.2 + rest.rise, 115.2, 1e-9);
    EXPECT_EQ(4 + rest.frames, 19);

    play.key(JUMP, true); // The keyboard's repeat.
    play.step(10);
    EXPECT_TRUE(hero().onGround());
    EXPECT_TRUE(hero().moveIs("runSlow"));
}

TEST_F(Hero, doubleJumpsOnceAndOnlyWithTheSkill)
{
    startAfresh(5);
    tap(JUMP);
    play.step(9);
    tap(JUMP);
    play.step();
    tap(JUMP);
    // The second jump comes at the top of the first, 115.2. Its first frame adds 21.6 and the
    // rest, falling by 2.8 a frame from 18.8 to 2, adds 72.8, together 209.6. The third press must
    // change nothing.
    EXPECT_NEAR(115.2 + 21.6 + fly().rise, 209.6, 1e-9);

    Prowler::initSkills();
    tap(JUMP);
    play.step(9);
    tap(JUMP);
    // Without the skill the second press is lost, and the 10 frames are what remains of a plain
    // jump: 19 less the 9 already played.
    EXPECT_EQ(fly().frames, 10);
}

TEST_F(Hero, stepsForwardsAndBackWithinTheScreen)
{
    startAfresh(5);
    play.press(RIGHT, 10);
    EXPECT_NEAR(hero().x(), 150 + 10 * (2.15 + 5 / 2.1), 1e-9);
    play.press(RIGHT, 200);
    // He stops at a bound that he reaches in whole steps. The tolerance makes a band of 4.6 px,
    // just over his step of 4.53, so any starting offset fits. The left side below works alike,
    // with 7.4 px for steps of 7.25.
    EXPECT_NEAR(hero().x(), 732.3, 2.3);

    const double from = hero().x();
    play.key(LEFT, true);
    play.step(10);
    EXPECT_NEAR(hero().x(), from - 72.5, 1e-9);
    EXPECT_TRUE(hero().moveIs("walk"));
    play.step(200);
    EXPECT_NEAR(hero().x(), 26.4, 3.7);
    EXPECT_TRUE(hero().moveIs("runSlow"));
}

TEST_F(Hero, mayStillJumpForFiveFramesAfterALedge)
{
    // On the fifth frame the press is still a full jump from the ground, -24. One frame later it
    // counts as the second jump in the air, which starts at -21.6.
    for (const auto& [wait, speed] : {std::pair{5, -24.0}, {6, -21.6}}) {
        startAfresh(5);
        standOnLedge();
        ASSERT_GT(framesUntil([] { return !hero().onGround(); }), 0);
        play.step(wait);
        tap(JUMP);
        EXPECT_DOUBLE_EQ(hero().speedY(), speed) << wait;
    }
}

TEST_F(Hero, dropsThroughALedgeButNotThroughTheGround)
{
    startAfresh(1);
    standOnLedge();
    tap(DOWN);
    fly();
    EXPECT_EQ(hero().y(), GROUND);
    tap(DOWN);
    EXPECT_TRUE(hero().onGround());
}

TEST_F(Hero, slidesLowAndFastThenStandsUp)
{
    startAfresh(5);
    const Rect standing = hero().hitBox().stageBounds();
    EXPECT_NEAR(standing.height, 53.76, 1e-9);

    tap(SLIDE);
    const int length = hero().currentMove().totalFrames();
    EXPECT_NEAR(hero().hitBox().stageBounds().height, 22.4, 1e-9);
    EXPECT_NEAR(hero().hitBox().stageBounds().bottom(), GROUND, 1e-9);
    EXPECT_EQ(ScrollingManager::speed(), 9);
    play.step(10);
    tap(SLIDE); // A second press adds nothing.
    // The slide adds 4 to the speed of 5, and the extra fades evenly over the length of the move.
    // A second press that restarted it would bring the speed back to 9.
    EXPECT_NEAR(ScrollingManager::speed(), 9 - 10 * 4.0 / length, 1e-9);
    play.step(length - 10);
    EXPECT_EQ(ScrollingManager::speed(), 5);
    EXPECT_EQ(hero().hitBox().stageBounds().y, standing.y);

    tap(JUMP);
    tap(SLIDE);
    // In the air the slide key must leave the jump as it is.
    EXPECT_TRUE(hero().moveIs("jump"));
}

TEST_F(Hero, glidesForAsLongAsHisStaminaLasts)
{
    for (const auto& [level, length] : {std::pair{0, 51}, {5, 198}}) {
        Upgrades::setLevel(Upgrades::PARACHUTE, level);
        startAfresh(5);
        openGlide();
        EXPECT_EQ(framesUntil([] { return hero().gliding(); }), 14);
        EXPECT_NEAR(hero().speedY(), 0.6, 1e-9);
        play.step(20);
        EXPECT_EQ(hero().speedY(), 2.5);
        // The 20 frames already stepped belong to the glide, so they are added to those that the
        // wait still counts.
        EXPECT_EQ(20 + framesUntil([] { return !hero().gliding(); }), length);
        // Tired, he does not open it again before he lands.
        EXPECT_EQ(framesUntil([] { return hero().gliding(); }, 60), -1);
    }
}

TEST_F(Hero, reopensAGlideThatHeClosedHimself)
{
    Prowler::setParachute("jet");
    startAfresh(5);
    openGlide();
    play.step(30);
    EXPECT_TRUE(hero().moveIs("glideJet"));
    play.key(JUMP, false);
    play.step();
    EXPECT_TRUE(hero().moveIs("stopGlideJet"));
    play.key(JUMP, true);
    // He had glided for only part of his stamina, so he may open it again, though not at once: the
    // closing move takes more than one frame.
    EXPECT_GT(framesUntil([] { return hero().gliding(); }, 10), 1);
}

TEST_F(Hero, bouncesHigherOffAStomp)
{
    for (const auto& [stomp, speed] : {std::pair{false, -32.0}, {true, -40.0}}) {
        startAfresh(0);
        place("<place symbol='Champi' x='150' y='-10'/>");
        hero().setY(100);
        play.step(2);
        if (stomp)
            tap(DOWN);
        // The first negative speed is that of the bounce itself, before gravity takes anything
        // from it.
        ASSERT_GT(framesUntil([] { return hero().speedY() < 0; }), 0);
        EXPECT_EQ(hero().speedY(), speed);
        tap(DOWN);
        EXPECT_FALSE(hero().moveIs("stomp"));
    }
}

TEST_F(Hero, throwsSoonerAndFasterWithDexterity)
{
    // From level 0 to 4 the wait falls from 5 frames to 1 and the speed grows from 18 to 26 px a
    // frame. After ten frames the projectile is thus at 400 or at 480.
    for (const auto& [level, wait, speed] : {std::tuple{0, 5, 18}, {4, 1, 26}}) {
        Upgrades::setLevel(Upgrades::DEXTERITY, level);
        startAfresh(5);
        HudManager::setNbProj(1);
        const Container& layer = Main::game().projectiles();
        tap(THROW);
        ASSERT_EQ(framesUntil([&] { return layer.numChildren() == 1; }), wait);
        play.step(10);
        EXPECT_EQ(layer.childAt(0).x(), 220 + 10 * speed);
        EXPECT_EQ(layer.childAt(0).y(), GROUND - 34);

        // The stock is used up, so this press must neither throw nor count, and 100 frames later
        // the first projectile has gone.
        tap(THROW);
        play.step(100);
        EXPECT_EQ(stat("projThrown"), 1);
        EXPECT_EQ(HudManager::nbProj(), 0);
        EXPECT_EQ(layer.numChildren(), 0);
    }
}

TEST_F(Hero, losesHisArmorRecoversFor46FramesAndThenDies)
{
    startAfresh(5);
    hero().send(CharacterEvent::HIT);
    EXPECT_EQ(HudManager::nbArmor(), 0);
    EXPECT_TRUE(hero().moveIs("hit"));
    play.step(45);
    // Comes on the last protected frame, the 45th after the first hit. One step later he can be
    // hit again.
    hero().send(CharacterEvent::HIT);
    EXPECT_FALSE(hero().dead());
    EXPECT_FALSE(hero().canHit());

    play.step();
    EXPECT_TRUE(hero().canHit());
    EXPECT_EQ(hero().alpha(), 1);
    tap(JUMP);
    play.step(5);
    hero().send(CharacterEvent::HIT);
    EXPECT_FALSE(Main::game().running());
    // He was struck in mid-air, so he needs these frames to fall to the ground.
    play.step(20);
    EXPECT_TRUE(hero().moveIs("die"));
    EXPECT_EQ(hero().y(), GROUND);
}

TEST_F(Hero, takesNoHitWhileInvincibleOrFor26FramesAfterADodge)
{
    startAfresh(5);
    BonusManager::invincible().start(5);
    hero().send(CharacterEvent::HIT);
    BonusManager::invincible().stop();

    Upgrades::data()["Dodge"].level = 50; // Every time.
    hero().send(CharacterEvent::HIT);
    // The chance to dodge is taken away again, so that what spares him below is the time after the
    // dodge and not another dodge.
    Upgrades::data()["Dodge"].level = 0;
    // Stays true although he is spared for 26 frames, so canHit alone does not tell whether a hit
    // will count.
    EXPECT_TRUE(hero().canHit());
    play.step(25);
    hero().send(CharacterEvent::HIT);
    EXPECT_EQ(stat("nbHitTaken"), 0);
    play.step();
    hero().send(CharacterEvent::HIT);
    EXPECT_EQ(stat("nbHitTaken"), 1);
}

TEST_F(Hero, usesEachOfHisAttacksOnceBeforeAnyComesAgain)
{
    ShopItems::setBought(ShopItems::MOVE_FLIP, true);
    startAfresh(5);
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> used;
        for (int blow = 0; blow < 5; ++blow) {
            hero().attack();
            // "ProwlerAttack" has 13 letters, so what remains is the number of the attack. Five
            // blows that fill a set of five mean that none came twice.
            used.insert(hero().currentMove().className().substr(13));
            play.step(20);
        }
        EXPECT_EQ(used, (std::set<std::string>{"1", "2", "3", "4", "8"}));
    }
}

TEST_F(Hero, isKnockedBackNoFurtherThanTheSideOfTheScreen)
{
    startAfresh(5);
    hero().startMove(18, 0);
    play.step(30);
    EXPECT_NEAR(hero().x(), 150 + 240.5, 1e-9);
    hero().startMove(-45, 0);
    play.step(30);
    EXPECT_NEAR(hero().x(), 10, 20);
}

TEST_F(Hero, isSavedFromOnePitByTheSprings)
{
    ShopItems::setBought(ShopItems::SPRINGS, true);
    startAfresh(5);
    place("<place symbol='Hole' x='1000' y='-10' w='1600'/>");
    ASSERT_GT(framesUntil([] { return hero().hasUsedSprings(); }), 0);
    EXPECT_EQ(hero().y(), 550 - 40);
    // The pit is 1600 px wide, 320 frames at speed 5, so the springs throw him up over the same
    // pit and he falls into it again.
    EXPECT_GT(framesUntil([] { return hero().dead(); }), 30);
}

TEST_F(Hero, ridesARopeRunsUpAWallAndFlipsOffASwing)
{
    startAfresh(5);
    const Sequence& chunk = place("<place symbol='Rope' x='100' y='-170' w='500' rotation='5'/>");
    tap(JUMP);
    ASSERT_GT(framesUntil([] { return hero().onRope(); }, 20), 0);
    play.step(10);
    // The hero at 150 is 50 px beyond the rope's x of 100. As the chunk scrolls left, 50 -
    // chunk.x() grows, and he glides 0.089 px down for each px along.
    EXPECT_NEAR(hero().y(), 390 + 75 + 0.089 * (50 - chunk.x()), 1.5);
    EXPECT_GT(ScrollingManager::speed(), 6);
    tap(DOWN);
    fly();
    EXPECT_EQ(hero().y(), GROUND);

    startAfresh(5);
    place("<place symbol='WallRunable' x='450' y='-200' w='600' h='200'/>");
    play.key(JUMP, true);
    ASSERT_GT(framesUntil([] { return hero().onWall(); }, 20), 0);
    const double from = hero().y();
    play.step(10);
    // He climbs 5.5 px a frame while the key is held; letting it go turns the climb into a jump.
    EXPECT_NEAR(hero().y(), from - 55, 1e-9);
    play.key(JUMP, false);
    play.step();
    EXPECT_TRUE(hero().moveIs("jump"));

    startAfresh(5);
    place("<place symbol='SwingPoint' x='200' y='-170'/>");
    tap(JUMP);
    ASSERT_GT(framesUntil([] { return hero().moveIs("jumpBackFlip"); }, 40), 0);
    EXPECT_NEAR(fly().rise, 144, 1e-9);
}

TEST_F(Hero, getsHisControlsBackWhenAStumbleOrASwingIsCutShort)
{
    Upgrades::data()["Dodge"].level = 50;
    for (const EventName trouble : {CharacterEvent::STUMBLE, CharacterEvent::SWING}) {
        startAfresh(5);
        // The swing is sent to a hero in the air, the stumble to one on the ground.
        if (trouble == CharacterEvent::SWING)
            tap(JUMP);
        play.step(6);
        hero().send(trouble);
        play.step(3);
        // With the dodge certain, this hit does no harm but cuts into the move under way.
        hero().send(CharacterEvent::HIT);
        play.step(30);
        EXPECT_EQ(hero().y(), GROUND);
        tap(JUMP);
        // The full -24 shows that he is on the ground and obeys the keys again.
        EXPECT_EQ(hero().speedY(), -24);
    }
}

TEST_F(Hero, divesFromTheRuinsInSlowMotionUntilHisClipSaysOtherwise)
{
    startAfresh(5, 1);
    hero().setY(154);
    hero().send(CharacterEvent::DIVE);
    EXPECT_TRUE(hero().moveIs("dive3"));
    EXPECT_EQ(hero().speedY(), -5);

    int slow = 0;
    while (hero().currentMove().currentLabel() != "endSlowMotion" && slow < 200) {
        const double before = hero().speedY();
        play.step();
        // The frame that brings the label is left out, as it need no longer follow the slow rule.
        if (hero().currentMove().currentLabel() == "endSlowMotion")
            break;
        ++slow;
        // Gravity is 2.8 / 22 here, about 0.127 a frame, and the fall is held to 40 / 5.5, about
        // 7.27. Starting from -5 he would need 97 frames to reach that.
        ASSERT_NEAR(hero().speedY(), std::min(before + 2.8 / 22, 40 / 5.5), 1e-9) << slow;
    }
    EXPECT_GT(slow, 30);
    const double before = hero().speedY();
    play.step();
    EXPECT_NEAR(hero().speedY(), before + 2.8, 1e-9);
}

TEST_F(Hero, staysInTheHayAfterADiveButClimbsOutInSurvival)
{
    struct Case {
        bool survival;
        /// A move that cuts in: during the dive, or while he climbs out.
        std::string_view struckIn;
    };
    for (const auto& [survival, struckIn] :
         {Case{false, ""}, {true, ""}, {true, "dive3"}, {true, "leaveHay"}}) {
        SCOPED_TRACE(struckIn);
        startAfresh(5);
        Survival::setRunning(survival);
        hero().setY(154);
        hero().send(CharacterEvent::DIVE);
        // Locked by hand, so the check at the end shows whether climbing out gives the controls
        // back, even when a hit cuts in.
        hero().lock();
        // A move that does not come within 100 frames gives -1, and then no hit is sent.
        if (framesUntil([&] { return hero().moveIs(struckIn); }, 100) >= 0)
            hero().send(CharacterEvent::HIT);
        play.step(100);
        EXPECT_EQ(hero().alpha(), survival ? 1 : 0);
        EXPECT_EQ(hero().locked(), !survival);
    }
}

} // namespace
} // namespace thornvale
